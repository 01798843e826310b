// Saved tallies: the closing check (save on OK, nothing on Cancel, no question for a saved or
// empty tally), the stored record, the list window, reloading, deleting one and all.
#include <functional>

#include "common/grid/grid_file.h"
#include "tests/tally/tally_test_base.h"

namespace {

class TallyRecordsTest : public TallyTest {
 protected:
  // Ten 6 m pipes and 13 fasteners in the double layout, for unit 北区.
  void TypeTally() {
    script_.Type(W::编辑框4, "北区").TypeCell(G, 26, 4, "10").TypeCell(G, 27, 4, "13");
  }
  // A first run that saves the typed tally.
  void SaveTypedTally() {
    TypeTally();
    CloseAnswering(MessageBoxAnswer::kOk);
    RunTallybench();
  }
  ScriptedPlatform& OpenRecords() { return script_.Click(W::按钮4); }
  static std::vector<std::vector<std::string>> ListItems() {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : ui::FindUnit(R::超级列表框1)->rows) out.push_back(row.cells);
    return out;
  }
  static std::vector<std::string> Dates(const std::vector<StoredTally>& tallies) {
    std::vector<std::string> out;
    for (const auto& t : tallies) out.push_back(t.date);
    return out;
  }
  ScriptedPlatform& AskDelete(MessageBoxAnswer answer) {
    return script_.ExpectMessageBox("是否要删除这条记录！", kYesNoQuestion, "询问：", answer);
  }
  ScriptedPlatform& AskClearAll(MessageBoxAnswer answer) {
    return script_.ExpectMessageBox("你确定要清空所有数据！", kYesNoQuestion, "询问：", answer);
  }
};

TEST_F(TallyRecordsTest, ClosingAnEmptySheetAsksNothingButStoresThePrice) {
  script_.Type(W::编辑框1, "25");
  CloseQuietly();
  RunTallybench();
  EXPECT_EQ(Setting("config", "价格"), "25");
  EXPECT_EQ(Tallies().size(), 3u);
}

TEST_F(TallyRecordsTest, OkSavesTheTallyOnScreen) {
  SaveTypedTally();
  const auto tallies = Tallies();
  ASSERT_EQ(tallies.size(), 4u);
  const StoredTally& t = tallies[3];
  EXPECT_EQ(t.date, Today());
  EXPECT_EQ(t.fasteners, 13);
  EXPECT_DOUBLE_EQ(t.metres, 60);
  EXPECT_FALSE(t.single);
  EXPECT_EQ(t.unit, "北区");
  EXPECT_EQ(ReadFileToBinary(TempPath("1.tmp")), t.grid);
  GridModel loaded;
  ASSERT_TRUE(ImportGrid(&loaded, t.grid));
  EXPECT_EQ(loaded.rows(), 28);
  EXPECT_EQ(loaded.CellText(26, 4), "10");
  EXPECT_EQ(loaded.CellText(27, 5), "钢管合计：60");
  EXPECT_EQ(Setting("config", "价格"), "");
}

TEST_F(TallyRecordsTest, CancelSavesNothing) {
  TypeTally();
  CloseAnswering(MessageBoxAnswer::kCancel);
  RunTallybench();
  EXPECT_EQ(Tallies().size(), 3u);
  EXPECT_FALSE(FileExists(TempPath("1.tmp")));
}

TEST_F(TallyRecordsTest, AFastenerCountAloneIsOfferedForSaving) {
  script_.TypeCell(G, 27, 4, "7");
  CloseAnswering(MessageBoxAnswer::kOk);
  RunTallybench();
  const auto tallies = Tallies();
  ASSERT_EQ(tallies.size(), 4u);
  EXPECT_EQ(tallies[3].fasteners, 7);
  EXPECT_DOUBLE_EQ(tallies[3].metres, 0);
}

// A saved tally (date text, metres, fasteners) against the sheet on screen: 60 m and 13
// fasteners today; the closing check asks only when they differ.
struct MatchCase {
  const char* name;
  std::string date;
  double metres;
  int fasteners;
  bool asks;
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.name; }

const char* const kToday = "2024年5月6日";  // the scripted clock's day

const MatchCase kMatchCases[] = {
    {"same", kToday, 60, 13, false},
    {"metres within 1e-7", kToday, 60 + 5e-8, 13, false},
    {"metres beyond 1e-7", kToday, 60 + 1e-6, 13, true},
    {"other fasteners", kToday, 60, 12, true},
    {"other date", "2024年5月5日", 60, 13, true},
};

class SavedMatchTest : public TallyRecordsTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(SavedMatchTest, ATallyCountsAsSavedOnlyWithinTheToleranceOnTheSameDateText) {
  const MatchCase& c = GetParam();
  AppendTally({c.date, {}, c.fasteners, c.metres, false, ""});
  script_.TypeCell(G, 26, 4, "10").TypeCell(G, 27, 4, "13");
  if (c.asks) {
    CloseAnswering(MessageBoxAnswer::kCancel);
  } else {
    CloseQuietly();
  }
  RunTallybench();
}

INSTANTIATE_TEST_SUITE_P(Cases, SavedMatchTest, ::testing::ValuesIn(kMatchCases));

TEST_F(TallyRecordsTest, TheSheetDateDecidesWhetherASavedTallyMatches) {
  AppendTally({Today(), {}, 13, 60, false, ""});
  script_.ChooseDay(W::日期框1, MakeDateTime(2024, 5, 7))
      .TypeCell(G, 26, 4, "10")
      .TypeCell(G, 27, 4, "13");
  CloseAnswering(MessageBoxAnswer::kCancel);
  RunTallybench();
}

TEST_F(TallyRecordsTest, TheListShowsEverySavedTally) {
  SaveTypedTally();
  OpenRecords().Do([] {
    const std::vector<std::vector<std::string>> items = {
        {"2014年1月5日", "", "123", "1048"},
        {"2014年1月27日", "", "123", "1048"},
        {"2014年3月30日", "", "123", "1048"},
        {Today(), "北区", "13", "60"},
    };
    EXPECT_EQ(ListItems(), items);
    EXPECT_EQ(ui::GetTitle(R::self), "");
    EXPECT_EQ(ui::GetWindowWidth(R::self), 414);
  });
  script_.Close(R::self);
  CloseQuietly();
  RunTallybench();
}

TEST_F(TallyRecordsTest, ADoubleClickReloadsTheTallyAndClosingThenAsksNothing) {
  SaveTypedTally();
  script_.TypeCell(G, 1, 1, "4").Type(W::编辑框4, "别处");
  OpenRecords().ChooseListItem(R::超级列表框1, 3, true).Do([] {
    EXPECT_EQ(Rows(), 28);
    EXPECT_EQ(Cell(26, 4), "10");
    EXPECT_EQ(Cell(1, 1), "");
    EXPECT_EQ(ui::GetText(W::编辑框4), "北区");
    EXPECT_EQ(ui::GetText(W::标签1), "钢管总米数 60米");
    EXPECT_EQ(ui::GetText(W::编辑框2), "13");
    EXPECT_TRUE(ui::GetChecked(W::单选框2));
  });
  script_.Close(R::self);
  CloseQuietly();
  RunTallybench();
  EXPECT_EQ(Tallies().size(), 4u);
  EXPECT_EQ(ReadFileToBinary(TempPath("2.tmp")), Tallies()[3].grid);
}

TEST_F(TallyRecordsTest, ReloadingSelectsTheSavedLayout) {
  CloseQuietly();
  RunTallybench();                                     // the program writes its table
  AppendTally({"2024年5月1日", {}, 0, 12, true, ""});  // start in the single layout
  script_.TypeCell(G, 53, 1, "2").TypeCell(G, 54, 1, "9");
  CloseAnswering(MessageBoxAnswer::kOk);
  RunTallybench();
  ASSERT_EQ(Tallies().size(), 5u);
  EXPECT_TRUE(Tallies()[4].single);
  EXPECT_EQ(Tallies()[4].date, Today());
  // The next start is single; a sample (double, no grid file) and then the single tally.
  OpenRecords()
      .ChooseListItem(R::超级列表框1, 0, true)
      .Do([] {
        EXPECT_TRUE(ui::GetChecked(W::单选框2));
        EXPECT_FALSE(ui::GetChecked(W::单选框1));
        EXPECT_FALSE(LayoutIsSingle);
        EXPECT_EQ(Rows(), 1);  // the sample's empty grid file is refused
        EXPECT_EQ(Columns(), 1);
      })
      .ChooseListItem(R::超级列表框1, 4, true)
      .Do([] {
        EXPECT_TRUE(ui::GetChecked(W::单选框1));
        EXPECT_TRUE(LayoutIsSingle);
        EXPECT_EQ(Rows(), 55);
        EXPECT_EQ(Cell(53, 1), "2");
        EXPECT_EQ(ui::GetText(W::标签1), "钢管总米数 12米");
      });
  script_.Close(R::self);
  CloseQuietly();
  RunTallybench();
}

// The template's samples name blocks 1, 17 and 33, the first that saved tallies take. Whether
// tallybench wrote the table files at this start or found them (copied from an earlier install,
// so that no start-up wrote them), a sample never shows a saved tally's grid, and deleting one
// never frees that grid.
TEST_F(TallyRecordsTest, SampleTalliesNeverShowOrFreeASavedTallysGrid) {
  struct Case {
    const char* folder;
    std::function<void()> before;
  } cases[] = {
      {"empty", [] {}},
      {"copied from an earlier install", [this] { WriteTemplates(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directory(dir_);
    c.before();
    SaveTypedTally();
    const ByteSet saved = Tallies().back().grid;
    ASSERT_FALSE(saved.empty());
    OpenRecords()
        .ChooseListItem(R::超级列表框1, 0, true)
        .Do([] { EXPECT_EQ(Rows(), 1); })
        .ChooseListItem(R::超级列表框1, 0, false)
        .ChooseMenu(R::删除本条);
    AskDelete(MessageBoxAnswer::kYes).Close(R::self);
    CloseQuietly();
    RunTallybench();
    script_.TypeCell(G, 1, 1, "7");  // a second tally, saved after the delete
    CloseAnswering(MessageBoxAnswer::kOk);
    RunTallybench();
    const auto tallies = Tallies();
    ASSERT_GE(tallies.size(), 4u);
    for (size_t i = 0; i + 2 < tallies.size(); ++i) EXPECT_TRUE(tallies[i].grid.empty()) << i;
    EXPECT_EQ(tallies[tallies.size() - 2].grid, saved);
    GridModel second;
    ASSERT_TRUE(ImportGrid(&second, tallies.back().grid));
    EXPECT_EQ(second.CellText(1, 1), "7");
  }
}

TEST_F(TallyRecordsTest, ADoubleClickHandlerWithoutASelectionLoadsNothing) {
  OpenRecords().Do([] {
    TallyRecordsWindow_OnListDoubleClick();
    EXPECT_EQ(Rows(), 28);
  });
  script_.Close(R::self);
  CloseQuietly();
  RunTallybench();
}

TEST_F(TallyRecordsTest, DeletingOneTallyAsksFirst) {
  OpenRecords()
      .ChooseMenu(R::删除本条)  // nothing selected: nothing asked
      .ChooseListItem(R::超级列表框1, 1, false)
      .Do([this] {
        ASSERT_EQ(script_.popups().size(), 1u);
        EXPECT_EQ(script_.popups()[0].menu, "删除");
      })
      .ChooseMenu(R::删除本条);
  AskDelete(MessageBoxAnswer::kNo)
      .Do([] { EXPECT_EQ(ListItems().size(), 3u); })
      .ChooseMenu(R::删除本条);
  AskDelete(MessageBoxAnswer::kYes).Do([] {
    ASSERT_EQ(ListItems().size(), 2u);
    EXPECT_EQ(ListItems()[1][0], "2014年3月30日");
  });
  script_.Close(R::self);
  CloseQuietly();
  RunTallybench();
  const std::vector<std::string> dates = {"2014年1月5日", "2014年3月30日"};
  EXPECT_EQ(Dates(Tallies()), dates);
}

TEST_F(TallyRecordsTest, ClearingAllTalliesAsksFirst) {
  OpenRecords().Click(R::按钮1);
  AskClearAll(MessageBoxAnswer::kNo).Do([] { EXPECT_EQ(ListItems().size(), 3u); }).Click(R::按钮1);
  AskClearAll(MessageBoxAnswer::kYes).Do([] { EXPECT_TRUE(ListItems().empty()); });
  script_.Close(R::self);
  CloseQuietly();
  RunTallybench();
  EXPECT_TRUE(Tallies().empty());
  // With every tally gone the next start builds the double layout.
  script_.Do([] { EXPECT_TRUE(ui::GetChecked(W::单选框2)); });
  CloseQuietly();
  RunTallybench();
}

}  // namespace
