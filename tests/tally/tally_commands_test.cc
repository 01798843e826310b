// The smaller commands: print and preview with the sheet's title, the help window on a right
// click, clearing the sheet, the read-out, the calculator and the grid's typed characters.
#include <filesystem>
#include <fstream>

#include "tests/common/scoped_variable.h"
#include "tests/tally/tally_test_base.h"

namespace {

using H = HelpWindow;

class TallyCommandsTest : public TallyTest {
 protected:
  // The text items printed on a page, in order.
  static std::vector<std::string> Texts(const Page& page) {
    // Keeps only the text items, in page order. Holds then looks for an exact match among them.
    std::vector<std::string> out;
    for (const PageItem& item : page.items) {
      if (item.type == PageItem::Type::kText) out.push_back(item.text);
    }
    return out;
  }
  static bool Holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // The help window opens; 25 ms later it has grown once and stopped growing.
  void CheckHelpWindowAndCloseIt() {
    // The help window opens modal at 397 by 264 with a 25 ms timer. One tick grows it to 274 and
    // sets the interval to 0. A further 100 ms leaves the height unchanged, so it grows once, by
    // 10.
    script_
        .Do([] {
          EXPECT_EQ(ui::GetTitle(H::self), "帮助");
          EXPECT_TRUE(ui::FindWindow(H::self)->modal);
          EXPECT_EQ(ui::GetWindowWidth(H::self), 397);
          EXPECT_EQ(ui::GetWindowHeight(H::self), 264);
          EXPECT_EQ(ui::GetText(H::编辑框1), HelpText());
          EXPECT_EQ(ui::GetInterval(H::时钟1), 25);
        })
        .Wait(25)
        .Do([] {
          EXPECT_EQ(ui::GetWindowHeight(H::self), 274);
          EXPECT_EQ(ui::GetInterval(H::时钟1), 0);
        })
        .Wait(100)
        .Do([] { EXPECT_EQ(ui::GetWindowHeight(H::self), 274); })
        .Close(H::self);
  }
};

TEST_F(TallyCommandsTest, PrintAndPreviewCarryTheSheetsTitle) {
  // The title joins the text of 编辑框4 and the chosen date inside 钢管出入库码单（…). It is set when 按钮3 is
  // pressed, with 微软雅黑 at 25, bold and centred.
  script_.Type(W::编辑框4, "北区")
      .ChooseDay(W::日期框1, MakeDateTime(2015, 10, 9))
      .TypeCell(G, 26, 4, "10")
      .Click(W::按钮3)
      .Do([] {
        EXPECT_EQ(TallyPrintTitle(), "钢管出入库码单（北区2015年10月9日)");
        const PrintTitle& t = Grid(G).settings.title;
        EXPECT_EQ(t.text, "钢管出入库码单（北区2015年10月9日)");
        EXPECT_EQ(t.face, "微软雅黑");
        EXPECT_EQ(t.size, 25);
        EXPECT_TRUE(t.bold);
        EXPECT_EQ(t.alignment, Alignment::kCentred);
      })
      .Type(W::编辑框4, "")
      .Click(W::按钮6);
  // The sheet holds a count, so closing asks to save, and Cancel is answered.
  CloseAnswering(MessageBoxAnswer::kCancel);
  RunTallybench();
}

TEST_F(TallyCommandsTest, ThePrintedPagesHoldTheTitleTheDateAndTheGrid) {
  script_.Type(W::编辑框4, "北区")
      .ChooseDay(W::日期框1, MakeDateTime(2015, 10, 9))
      .TypeCell(G, 26, 4, "10")
      .Click(W::按钮3)
      .Type(W::编辑框4, "")
      .Click(W::按钮6);
  // The print calls are copied in a script step while the tally window still runs, and checked
  // after the run.
  ScriptedPlatform* script = &script_;
  std::vector<ScriptedPlatform::PrintCall> prints;
  script_.Do([script, &prints] { prints = script->prints(); });
  CloseAnswering(MessageBoxAnswer::kCancel);
  RunTallybench();
  // 按钮3 prints and 按钮6 previews. The first page holds the title, the date of printing and the
  // total cell: 10 six-metre pipes make 60.
  ASSERT_EQ(prints.size(), 2u);
  EXPECT_FALSE(prints[0].preview);
  EXPECT_TRUE(prints[1].preview);
  EXPECT_EQ(prints[0].grid, "高级表格1");
  ASSERT_FALSE(prints[0].pages.empty());
  const auto first = Texts(prints[0].pages[0]);
  EXPECT_TRUE(Holds(first, "钢管出入库码单（北区2015年10月9日)"));
  EXPECT_TRUE(Holds(first, "2024-5-6"));  // the date of printing
  EXPECT_TRUE(Holds(first, "钢管合计：60"));
  // 编辑框4 was emptied before 按钮6, so the preview's title has no 北区. Each press builds the title
  // again.
  EXPECT_TRUE(Holds(Texts(prints[1].pages[0]), "钢管出入库码单（2015年10月9日)"));
}

TEST_F(TallyCommandsTest, ARightButtonReleasedOverTheGridOpensTheHelpWindow) {
  // The right button is released over count cell (3, 1) of the grid.
  script_.GridRightUp(G, 3, 1);
  CheckHelpWindowAndCloseIt();
  // After the help window closes, it is gone from the window list.
  script_.Do([] { EXPECT_EQ(ui::FindWindow(H::self), nullptr); });
  CloseQuietly();
  RunTallybench();
}

TEST_F(TallyCommandsTest, ARightButtonPressedOnTheWindowOpensTheHelpWindow) {
  // Button 2 is the right button here, and its press lands on the window itself rather than on the
  // grid.
  script_.WindowMouseDown(W::self, 2);
  CheckHelpWindowAndCloseIt();
  script_.Do([] { EXPECT_EQ(ui::FindWindow(H::self), nullptr); });
  CloseQuietly();
  RunTallybench();
}

// Left and middle presses on the window open nothing: the tally window keeps the input.
TEST_F(TallyCommandsTest, OtherButtonsPressedOnTheWindowOpenNothing) {
  // Buttons 1 and 3 open nothing, and the tally window stays active. A press numbered 4 is
  // expected to be turned down altogether.
  script_.WindowMouseDown(W::self, 1)
      .WindowMouseDown(W::self, 3)
      .Do([] {
        EXPECT_EQ(ui::FindWindow(H::self), nullptr);
        EXPECT_EQ(ui::ActiveWindow(), ui::FindWindow(W::self));
      })
      .WindowMouseDown(W::self, 4)
      .Refused();
  CloseQuietly();
  RunTallybench();
}

// The help text can be read but not typed over; the tally window is blocked meanwhile.
TEST_F(TallyCommandsTest, TheHelpTextIsReadOnly) {
  // The help box is read-only, so typing into it is refused and the text is unchanged. While help
  // is open, the modal window makes a right press on the tally window return false.
  script_.WindowMouseDown(W::self, 2)
      .Do([] { EXPECT_EQ(ui::FindUnit(H::编辑框1)->mode, ui::InputMode::kMultiLineReadOnly); })
      .Type(H::编辑框1, "改过的")
      .Refused()
      .Do([] {
        EXPECT_EQ(ui::GetText(H::编辑框1), HelpText());
        EXPECT_FALSE(ui::user::WindowMouseDown(*ui::FindWindow(W::self), 2));
      })
      .Close(H::self);
  CloseQuietly();
  RunTallybench();
}

TEST_F(TallyCommandsTest, TheTallyWindowCarriesItsIcon) {
  EXPECT_EQ(TallyWindowDecl().icon, "icon_tallybench.jpg");
  // The named icon must be found among the assets, not only declared.
  EXPECT_FALSE(FindAsset(TallyWindowDecl().icon).empty());
}

TEST_F(TallyCommandsTest, ClearingTheSheetKeepsTheLayoutAndTheBoxes) {
  // The sheet starts in the single layout of 55 rows.
  AppendTally({"2024年5月1日", {}, 0, 12, true, ""});
  script_.Type(W::编辑框1, "30")
      .Type(W::编辑框4, "北区")
      .TypeCell(G, 53, 1, "10")
      .TypeCell(G, 54, 1, "50")
      .Click(W::按钮2)
      .Do([this] {
        // Clearing keeps the layout of 55 rows and empties the counts. The date cell (54, 2) is
        // set to today.
        EXPECT_EQ(Rows(), 55);
        EXPECT_EQ(Cell(53, 1), "");
        EXPECT_EQ(Cell(54, 2), Today());
        const std::vector<std::string> zero = {"钢管总米数 0米", "其中6米钢管0米", "不定尺钢管0米",
                                               "一共0吨", "搬运费0元"};
        // All labels, the fastener mirror, the read-out and both stored totals are back at zero or
        // empty. Focus goes to count cell (1, 1).
        EXPECT_EQ(Labels(), zero);
        EXPECT_EQ(ui::GetText(W::编辑框2), "");
        EXPECT_DOUBLE_EQ(LastTotalMetres, 0);
        EXPECT_DOUBLE_EQ(LastFastenerCount, 0);
        EXPECT_EQ(ui::GetText(W::编辑框3), "");
        EXPECT_EQ(script_.focused(), "TallyWindow.高级表格1");  // the first count cell
        EXPECT_EQ(GetGridCursorRow(G), 1);
        EXPECT_EQ(GetGridCursorColumn(G), 1);
        // The price and the area boxes keep what was typed.
        EXPECT_EQ(ui::GetText(W::编辑框1), "30");
        EXPECT_EQ(ui::GetText(W::编辑框4), "北区");
      });
  CloseQuietly();
  RunTallybench();
}

TEST_F(TallyCommandsTest, TheReadOutListsTheFilledRowsGroupByGroup) {
  // Counts are typed out of order on purpose.
  script_.TypeCell(G, 8, 1, "3")
      .TypeCell(G, 1, 4, "2")
      .TypeCell(G, 3, 1, "5")
      .TypeCell(G, 26, 4, "7")
      .TypeCell(G, 27, 4, "40")
      .Do([this] {
        TallyWindow_OnReadOutClick();
        // The read-out goes through the left group top to bottom, then the right group. Each entry
        // has the form class米count根 followed by a comma. Row 27 of the right group is listed as
        // 扣件.
        EXPECT_EQ(ui::GetText(W::编辑框3), "1米5根,1.5米3根,3.5米2根,6米7根,扣件米40根,");
        EXPECT_EQ(script_.focused(), "");  // the fastener mirror is filled
      });
  CloseAnswering(MessageBoxAnswer::kCancel);
  RunTallybench();
}

TEST_F(TallyCommandsTest, TheCalculatorStartsWithoutWaiting) {
  // PATH is narrowed to a folder holding only an xcalc file, so 按钮5 must find the calculator
  // there.
  const std::string bin = dir_ + "/bin";
  std::filesystem::create_directory(bin);
  std::ofstream(bin + "/xcalc") << "#!/bin/sh\n";
  const ScopedVariable path("PATH", bin);
  script_.Click(W::按钮5);
  ScriptedPlatform* script = &script_;
  std::vector<ScriptedPlatform::ProgramCall> programs;
  script_.Do([script, &programs] { programs = script->programs(); });
  CloseQuietly();
  RunTallybench();
  ASSERT_EQ(programs.size(), 1u);
  EXPECT_EQ(programs[0].command_line, bin + "/xcalc");
  // The calculator is launched by its full path and is not waited on.
  EXPECT_FALSE(programs[0].wait);
}

TEST_F(TallyCommandsTest, AMissingCalculatorIsIgnored) {
  // The run folder holds no xcalc. Clicking 按钮5 must still let the run end with only the quiet
  // close queued.
  const ScopedVariable path("PATH", dir_);
  script_.Click(W::按钮5);
  CloseQuietly();
  RunTallybench();
}

TEST_F(TallyCommandsTest, TypedCharactersPlayNothing) {
  script_.GridChar(G, '5').GridChar(G, '.').GridChar(G, '+').GridKey(G, 13);
  ScriptedPlatform* script = &script_;
  // The count starts at -1, so a script step that never ran fails the check instead of passing as
  // 0.
  int sounds = -1;
  script_.Do([script, &sounds] { sounds = script->sounds_played(); });
  CloseQuietly();
  RunTallybench();
  EXPECT_EQ(sounds, 0);
}

}  // namespace
