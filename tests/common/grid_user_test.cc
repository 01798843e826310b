// The user's actions on a grid unit through the scripted platform: clicks, edits per column
// type, drop-down choices, keys, and the events they raise.
#include <gtest/gtest.h>

#include "common/grid/grid_model.h"
#include "tests/common/grid_window.h"

namespace {

using GridUserTest = GridWindowTest;
using Strings = std::vector<std::string>;
constexpr ui::GridRef kGrid = 表格窗口::高级表格1;

// Only the first two clicks land. The refused clicks at row 5, column 4 and row -1 lie past the
// grid's edges, so they neither move the cursor nor log anything.
TEST_F(GridUserTest, AClickPutsTheCursorOnTheCell) {
  script_.ClickCell(kGrid, 2, 3).ClickCell(kGrid, 0, 0).ClickCell(kGrid, 5, 0).Refused();
  script_.ClickCell(kGrid, 1, 4).Refused().ClickCell(kGrid, -1, 1).Refused();
  // The second lambda runs after every scripted step. The cursor reads 0,0 because the click on
  // (0,0) was the last one taken.
  ASSERT_TRUE(RunGrid([] {},
                      [] {
                        EXPECT_EQ(GetGridCursorRow(kGrid), 0);
                        EXPECT_EQ(GetGridCursorColumn(kGrid), 0);
                      }))
      << failure_;
  EXPECT_EQ(Log(), (Strings{"cursor 2,3 reads 2,3", "cursor 0,0 reads 0,0"}));
}

// (2,3) lies inside the joined block (1,2)-(3,3). The click lands on the block's top-left cell, so
// both the cursor and the log show 1,2.
TEST_F(GridUserTest, AClickOnJoinedCellsPutsTheCursorOnTheirFirstCell) {
  script_.ClickCell(kGrid, 2, 3);
  ASSERT_TRUE(RunGrid([] { JoinGridCells(kGrid, 1, 2, 3, 3); })) << failure_;
  EXPECT_EQ(Log(), (Strings{"cursor 1,2 reads 1,2"}));
}

// Each change event logs the cell, the new text and where the cursor stood while its handler ran.
TEST_F(GridUserTest, AnEditStoresTheTextAndRaisesTheChangeWithTheCursorThere) {
  script_.TypeCell(kGrid, 3, 1, "钢管 6m").TypeCell(kGrid, 2, 2, "12");
  ASSERT_TRUE(RunGrid([] {},
                      [] {
                        EXPECT_EQ(GetGridCellData(kGrid, 3, 1), "钢管 6m");
                        EXPECT_EQ(GetGridCellData(kGrid, 2, 3), "12!");  // the handler's write
                      }))
      << failure_;
  // The handler's own write of (2, 3) raised nothing.
  EXPECT_EQ(Log(), (Strings{"changed 3,1 钢管 6m cursor 3,1", "changed 2,2 12 cursor 2,2"}));
}

// Return moves the cursor on before the edit's handler runs (it sees the cursor on the next
// cell): down the column, from its last row to the top of the next column, not past the
// last cell; text that is no change is not stored again.
TEST_F(GridUserTest, ReturnMovesTheCursorOnThenStoresTheEdit) {
  // In log order, Return in (1,1) with "5" moves the cursor to 2,1 before the change handler runs.
  // The plain Return in (2,1) only moves it to 3,1. Return in (4,1), the last row, goes to 1,2,
  // the next column's first row below the heading. Repeating "5" in (1,1) stores nothing and only
  // moves the cursor to 2,1. Return in (4,3), the last cell, logs nothing. Return in heading (0,1)
  // stores nothing but moves the cursor to 1,1.
  script_.ReturnInCell(kGrid, 1, 1, "5").ReturnInCell(kGrid, 2, 1);
  script_.ReturnInCell(kGrid, 4, 1, "7").ReturnInCell(kGrid, 1, 1, "5");
  script_.ReturnInCell(kGrid, 4, 3).ReturnInCell(kGrid, 0, 1, "甲");
  ASSERT_TRUE(RunGrid([] {},
                      [] {
                        EXPECT_EQ(GetGridCellData(kGrid, 1, 1), "5");
                        EXPECT_EQ(GetGridCellData(kGrid, 4, 1), "7");
                        EXPECT_EQ(GetGridCellData(kGrid, 0, 1), "");  // a heading: refused
                      }))
      << failure_;
  EXPECT_EQ(Log(),
            (Strings{"changed 1,1 5 cursor 2,1", "cursor 2,1 reads 2,1", "cursor 3,1 reads 3,1",
                     "changed 4,1 7 cursor 1,2", "cursor 1,2 reads 1,2", "cursor 2,1 reads 2,1",
                     "cursor 1,1 reads 1,1"}));
}

// A cell whose text goes into a text field keeps no more GBK bytes than it holds.
TEST_F(GridUserTest, TypedTextIsCutToTheCellsByteLimit) {
  // The cuts fall on whole characters within four GBK bytes. "钢管扣件" keeps 钢管, "ab钢管" keeps ab钢 (2
  // + 2 bytes), and "顶托123" keeps 顶托.
  script_.TypeCell(kGrid, 1, 3, "钢管扣件")
      .TypeCell(kGrid, 2, 3, "ab钢管")
      .ReturnInCell(kGrid, 3, 3, "顶托123");
  ASSERT_TRUE(RunGrid([] {},
                      [] {
                        EXPECT_EQ(GetGridCellData(kGrid, 1, 3), "钢管");
                        EXPECT_EQ(GetGridCellData(kGrid, 2, 3), "ab钢");
                        EXPECT_EQ(GetGridCellData(kGrid, 3, 3), "顶托");
                        // The limit applies only to the user's typing; a write from the program is
                        // stored whole.
                        SetGridCellData(kGrid, 3, 3, Value(std::string("程序写的长文字")));
                        EXPECT_EQ(GetGridCellData(kGrid, 3, 3), "程序写的长文字");
                      }))
      << failure_;
}

TEST_F(GridUserTest, AnEditOfJoinedCellsGoesToTheirFirstCell) {
  script_.TypeCell(kGrid, 2, 3, "合并");
  // The first lambda joins (1,1)-(2,3) before any step runs. The text typed at (2,3) is stored in
  // (1,1), and (2,3) stays empty.
  ASSERT_TRUE(RunGrid([] { JoinGridCells(kGrid, 1, 1, 2, 3); },
                      [] {
                        EXPECT_EQ(GetGridCellData(kGrid, 1, 1), "合并");
                        EXPECT_EQ(GetGridCellData(kGrid, 2, 3), "");
                      }))
      << failure_;
  EXPECT_EQ(Log(), (Strings{"changed 1,1 合并 cursor 1,1"}));
}

TEST_F(GridUserTest, HeaderCellsAndCellsOutsideRefuseTheUsersEdit) {
  // Row 0 and column 0 are headings. Row 5 and column 4 are outside the grid, so every one of
  // these edits is refused.
  script_.TypeCell(kGrid, 0, 1, "甲").Refused().TypeCell(kGrid, 1, 0, "乙").Refused();
  script_.TypeCell(kGrid, 5, 1, "丙").Refused().TypeCell(kGrid, 1, 4, "丁").Refused();
  ASSERT_TRUE(RunGrid([] {}, [] { EXPECT_TRUE(ui::Grid(kGrid).cells().empty()); })) << failure_;
  EXPECT_TRUE(Log().empty());
}

TEST_F(GridUserTest, AReadOnlyCellRefusesTheUserButTakesTheProgramsWrite) {
  // The setup marks (1,1)-(3,2) read-only. Both typed edits are refused, but the program's write
  // into (2,1) is still taken.
  script_.TypeCell(kGrid, 2, 1, "改").Refused().TypeCell(kGrid, 3, 2, "改").Refused();
  // A Do step runs between the scripted steps. Clearing the flag on (3,2) here is what lets the
  // next edit there through.
  script_.Do([] {
    EXPECT_TRUE(SetGridCellData(kGrid, 2, 1, Value(std::string("程序"))));
    EXPECT_TRUE(SetGridCellFlag(kGrid, 3, 2, 3, 2, false));
  });
  // (1,2) is still read-only, so the choice is refused even though 出库 is listed for that column.
  script_.TypeCell(kGrid, 3, 2, "可改").ChooseCell(kGrid, 1, 2, "出库").Refused();
  ASSERT_TRUE(RunGrid(
      [] {
        SetGridColumnType(kGrid, 2, ColumnType::kChoiceOrTyped);
        AddGridChoiceItem(kGrid, 2, "出库");
        SetGridCellFlag(kGrid, 1, 1, 3, 2, true);
      },
      [] {
        EXPECT_EQ(GetGridCellData(kGrid, 2, 1), "程序");
        EXPECT_EQ(GetGridCellData(kGrid, 3, 2), "可改");
      }))
      << failure_;
  EXPECT_EQ(Log(), (Strings{"changed 3,2 可改 cursor 3,2"}));
}

TEST_F(GridUserTest, AGridThatIsNotEditableRefusesEveryEdit) {
  script_.TypeCell(kGrid, 1, 1, "甲").Refused().ChooseCell(kGrid, 1, 2, "出库").Refused();
  script_.ClickCell(kGrid, 1, 1);  // the cursor still moves
  // With editing off for the whole grid, both typing and choosing are refused, while the program's
  // write and the cursor move still go through.
  ASSERT_TRUE(RunGrid([] {
    SetGridColumnType(kGrid, 2, ColumnType::kChoiceOnly);
    AddGridChoiceItem(kGrid, 2, "出库");
    SetGridEditable(kGrid, false);
    EXPECT_TRUE(SetGridCellData(kGrid, 1, 1, Value(1.5)));
  })) << failure_;
  EXPECT_EQ(Log(), (Strings{"cursor 1,1 reads 1,1"}));
}

TEST_F(GridUserTest, ADisabledOrHiddenGridTakesNoInput) {
  script_.ClickCell(kGrid, 1, 1).Refused().GridKey(kGrid, 13).Refused();
  // The first steps run while the setup has the grid disabled. This step enables it again but
  // hides it, so the later input is refused for being hidden.
  script_.Do([] { ui::SetDisabled(kGrid, false), ui::SetVisible(kGrid, false); });
  script_.TypeCell(kGrid, 1, 1, "甲").Refused().GridChar(kGrid, 65).Refused();
  script_.GridRightUp(kGrid, 1, 1).Refused();
  ASSERT_TRUE(RunGrid([] { ui::SetDisabled(kGrid, true); })) << failure_;
  EXPECT_TRUE(Log().empty());
}

// Which texts the user may type into a column of each type.
TEST_F(GridUserTest, ColumnTypesDecideWhatMayBeTyped) {
  struct Case {
    ColumnType type;
    std::string text;
    bool taken;
  };
  using T = ColumnType;
  // Numeric columns take digits with at most one leading minus and one dot, and an empty text;
  // they refuse a plus sign, an exponent and spaces. Dates use '-' or '/'. A choice-only column
  // refuses all typing, even a listed text. The unlisted type 5 takes any text.
  const Case cases[] = {
      {T::kNumeric, "123", true},        {T::kNumeric, "-1.5", true},
      {T::kNumeric, ".5", true},         {T::kNumeric, "", true},
      {T::kNumeric, "1.2.3", false},     {T::kNumeric, "1-2", false},
      {T::kNumeric, "--1", false},       {T::kNumeric, "abc", false},
      {T::kNumeric, "1e5", false},       {T::kNumeric, "+1", false},
      {T::kNumeric, "1 ", false},        {T::kDate, "2014-01-05", true},
      {T::kDate, "2014/1/5", true},      {T::kDate, "2014.1.5", false},
      {T::kDate, "一月", false},         {T::kChoiceOrTyped, "随便写", true},
      {T::kChoiceOrTyped, "出库", true}, {T::kChoiceOnly, "出库", false},
      {T::kChoiceOnly, "随便写", false}, {T::kPlain, "任何文字 -./", true},
      {static_cast<T>(5), "abc", true},
  };
  Strings expected;
  // Each case switches column 1 to its type in a Do step before typing. Only taken texts add a
  // change entry to the expected log.
  for (const Case& c : cases) {
    const ColumnType type = c.type;
    script_.Do("column type " + std::to_string(static_cast<int>(type)),
               [type] { ASSERT_TRUE(SetGridColumnType(kGrid, 1, type)); });
    script_.TypeCell(kGrid, 1, 1, c.text);
    if (!c.taken) script_.Refused();
    if (c.taken) expected.push_back("changed 1,1 " + c.text + " cursor 1,1");
  }
  ASSERT_TRUE(RunGrid([] { AddGridChoiceItem(kGrid, 1, "出库"); })) << failure_;
  EXPECT_EQ(Log(), expected);
}

TEST_F(GridUserTest, AChoiceTakesAListedTextOfADropDownColumn) {
  // 退货 is not in the list. Column 3 has items but was never made a drop-down type, and row 0 is
  // the heading, so those three choices are refused.
  script_.ChooseCell(kGrid, 1, 1, "入库").ChooseCell(kGrid, 2, 2, "出库");
  script_.ChooseCell(kGrid, 1, 1, "退货").Refused().ChooseCell(kGrid, 1, 3, "出库").Refused();
  script_.ChooseCell(kGrid, 0, 1, "出库").Refused();
  ASSERT_TRUE(RunGrid(
      [] {
        SetGridColumnType(kGrid, 1, ColumnType::kChoiceOnly);
        SetGridColumnType(kGrid, 2, ColumnType::kChoiceOrTyped);
        for (int c = 1; c <= 3; ++c) {
          AddGridChoiceItem(kGrid, c, "出库");
          AddGridChoiceItem(kGrid, c, "入库");
        }
      },
      [] {
        EXPECT_EQ(GetGridCellData(kGrid, 1, 1), "入库");
        EXPECT_EQ(GetGridCellData(kGrid, 2, 2), "出库");
        // The cursor ends on row 2 because the last choice taken was in (2,2).
        EXPECT_EQ(GetGridCursorRow(kGrid), 2);
      }))
      << failure_;
  EXPECT_EQ(Log(), (Strings{"choice 1,1 入库", "choice 2,2 出库"}));
}

TEST_F(GridUserTest, AfterTheListIsClearedNothingCanBeChosen) {
  script_.ChooseCell(kGrid, 1, 1, "出库").Refused();
  ASSERT_TRUE(RunGrid([] {
    SetGridColumnType(kGrid, 1, ColumnType::kChoiceOnly);
    AddGridChoiceItem(kGrid, 1, "出库");
    // Clearing the list removes 出库, so choosing it afterwards is refused.
    ClearGridChoiceList(kGrid);
  })) << failure_;
}

TEST_F(GridUserTest, CharactersKeysAndTheRightButtonReachTheirHandlers) {
  // Characters are logged as decimal codes, so 0x41 appears as "char 65".
  script_.GridChar(kGrid, 0x41).GridKey(kGrid, 13).GridRightUp(kGrid, 3, 2).GridChar(kGrid, 8);
  ASSERT_TRUE(RunGrid([] {})) << failure_;
  EXPECT_EQ(Log(), (Strings{"char 65", "key 13", "right up 3,2", "char 8"}));
}

TEST_F(GridUserTest, AnUnexpectedRefusalOrEditFailsNamingTheStep) {
  // This step is not marked refused, but the heading row refuses it. The run fails, and its
  // message names the step.
  script_.TypeCell(kGrid, 0, 1, "abc");
  EXPECT_FALSE(RunGrid([] {}));
  EXPECT_NE(failure_.find("type \"abc\" into cell (0, 1) of 表格窗口.高级表格1: refused"),
            std::string::npos)
      << failure_;
  // A separate script keeps this run's single step apart from script_. The click on (1,1) is taken
  // although it is marked refused, which fails the run.
  ScriptedPlatform script;
  script.ClickCell(kGrid, 1, 1).Refused();
  std::string failure;
  EXPECT_FALSE(RunScripted(
      script,
      [&] {
        ui::LoadStartWindow(GridWindowDecl());
        script.PerformSteps();
      },
      &failure));
  EXPECT_NE(failure.find("click cell (1, 1) of 表格窗口.高级表格1: expected to be refused"),
            std::string::npos)
      << failure;
}

}  // namespace
