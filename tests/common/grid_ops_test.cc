// The grid operations through a grid unit of an open window: their results, their refusals
// outside the grid, and that the program's own writes raise no events.
#include <gtest/gtest.h>

#include <functional>

#include "common/grid/grid_model.h"
#include "tests/common/grid_window.h"

namespace {

using GridOpsTest = GridWindowTest;
// Every test addresses this one grid reference. The grid it names is 5 rows by 4 columns, as
// kOutside and the counts in ClearGridKeepsTheCountsAndDropsTheRest assume.
constexpr ui::GridRef kGrid = 表格窗口::高级表格1;

TEST_F(GridOpsTest, CellDataIsStoredAsItsText) {
  struct Case {
    Value value;
    std::string text;
  };
  const Case cases[] = {
      {Value(0.1 + 0.2), "0.3"},
      {Value(0.1f), "0.1"},
      {Value(int32_t{42}), "42"},
      {Value(int64_t{-7}), "-7"},
      {Value(1234.5), "1234.5"},
      {Value(1e20), "1e+20"},
      {Value(std::string("钢管")), "钢管"},
      {Value(2.0 / 3.0), "0.6666666666667"},
  };
  // RunGrid runs the lambda with the grid's window open, unlike Run in
  // AGridWhoseWindowIsNotOpenReadsEmptyAndRefuses. A false result is reported with failure_.
  ASSERT_TRUE(RunGrid([&] {
    for (const Case& c : cases) {
      EXPECT_TRUE(SetGridCellData(kGrid, 2, 3, c.value)) << c.text;
      // The value is stored as text, so numbers read back formatted: 2.0 / 3.0 to 13 significant
      // digits, and 1e20 as "1e+20".
      EXPECT_EQ(GetGridCellData(kGrid, 2, 3), c.text);
    }
  })) << failure_;
  // An empty log after the run shows that the program's own writes raised no events.
  EXPECT_TRUE(Log().empty());
}

// Each operation aimed at cells outside the 5 x 4 grid.
const std::pair<const char*, std::function<bool()>> kOutside[] = {
    {"cell data row", [] { return SetGridCellData(kGrid, 5, 0, Value(1.0)); }},
    {"cell data col", [] { return SetGridCellData(kGrid, 0, 4, Value(1.0)); }},
    {"cell data neg", [] { return SetGridCellData(kGrid, -1, 0, Value(1.0)); }},
    {"cursor", [] { return SetGridCursor(kGrid, 1, 4); }},
    {"font name", [] { return SetGridFontName(kGrid, 5, 0, 9, 3, "黑体"); }},
    {"font size", [] { return SetGridFontSize(kGrid, 0, 4, 4, 9, 20); }},
    {"font style", [] { return SetGridFontStyle(kGrid, -3, 0, -2, 3, FontStyle::kBold); }},
    {"alignment", [] { return SetGridAlignment(kGrid, 0, -5, 4, -2, Alignment::kCentred); }},
    {"join", [] { return JoinGridCells(kGrid, 5, 0, 6, 1); }},
    {"clear cells", [] { return ClearGridCells(kGrid, 5, 0); }},
    {"drop row", [] { return DropGridRow(kGrid, 5); }},
    {"drop row neg", [] { return DropGridRow(kGrid, -1); }},
    {"column type", [] { return SetGridColumnType(kGrid, 4, ColumnType::kNumeric); }},
    {"choice item", [] { return AddGridChoiceItem(kGrid, 4, "出库"); }},
    {"column width", [] { return SetGridColumnWidth(kGrid, 4, 50); }},
    {"column width neg", [] { return SetGridColumnWidth(kGrid, -1, 50); }},
    {"cell flag", [] { return SetGridCellFlag(kGrid, 5, 0, 5, 3, true); }},
    {"cell attribute", [] { return SetGridCellAttribute(kGrid, 0, 4, 0, 4, 0xFF); }},
    {"type 0", [] { return SetGridColumnType(kGrid, 1, static_cast<ColumnType>(0)); }},
    {"type 9", [] { return SetGridColumnType(kGrid, 1, static_cast<ColumnType>(9)); }},
    {"style 5", [] { return SetGridFontStyle(kGrid, 1, 1, 1, 1, static_cast<FontStyle>(5)); }},
    {"alignment 4", [] { return SetGridAlignment(kGrid, 1, 1, 1, 1, static_cast<Alignment>(4)); }},
    {"date position 4",
     [] { return SetGridPrintDatePosition(kGrid, static_cast<PrintPosition>(4)); }},
    {"page number -1",
     [] { return SetGridPageNumberPosition(kGrid, static_cast<PrintPosition>(-1)); }},
    {"print option 8", [] { return SetGridPrintOption(kGrid, 8, 1); }},
    {"print option 0", [] { return SetGridPrintOption(kGrid, 0, 1); }},
    {"row count", [] { return SetGridRowCount(kGrid, -1); }},
};

TEST_F(GridOpsTest, OperationsOutsideTheGridFailAndChangeNothing) {
  ASSERT_TRUE(RunGrid([] {
    // A text and a cursor are set first, so the snapshot holds state that a refused operation
    // could disturb.
    SetGridCellData(kGrid, 1, 1, Value(std::string("甲")));
    SetGridCursor(kGrid, 2, 2);
    const GridModel before = ui::Grid(kGrid);
    for (const auto& [name, op] : kOutside) {
      EXPECT_FALSE(op()) << name;
      // The grid is compared after each operation in turn, so a change is pinned to the operation
      // named.
      EXPECT_TRUE(ui::Grid(kGrid) == before) << name;
    }
  })) << failure_;
}

TEST_F(GridOpsTest, AGridWhoseWindowIsNotOpenReadsEmptyAndRefuses) {
  // Run leaves the window closed: every setter returns false, and the readers give "", 0 and -1.
  ASSERT_TRUE(Run([] {
    EXPECT_FALSE(SetGridCellData(kGrid, 0, 0, Value(1.0)));
    EXPECT_EQ(GetGridCellData(kGrid, 0, 0), "");
    EXPECT_EQ(GetGridRowCount(kGrid), 0);
    EXPECT_EQ(GetGridCursorRow(kGrid), -1);
    EXPECT_FALSE(ClearGrid(kGrid));
    EXPECT_FALSE(InsertGridRow(kGrid, "甲"));
    EXPECT_FALSE(PrintGrid(kGrid));
  })) << failure_;
}

TEST_F(GridOpsTest, CursorStartsNowhereAndFollowsTheProgram) {
  ASSERT_TRUE(RunGrid([] {
    // Before any move the cursor is at -1, -1.
    EXPECT_EQ(GetGridCursorRow(kGrid), -1);
    EXPECT_EQ(GetGridCursorColumn(kGrid), -1);
    EXPECT_TRUE(SetGridCursor(kGrid, 3, 2));
    EXPECT_EQ(GetGridCursorRow(kGrid), 3);
    EXPECT_EQ(GetGridCursorColumn(kGrid), 2);
  })) << failure_;
  EXPECT_TRUE(Log().empty()) << "a program's cursor move raises no event";
}

TEST_F(GridOpsTest, FontsAndAlignmentCoverTheRangeOnly) {
  ASSERT_TRUE(RunGrid([] {
    // The range (1,1)-(2,2) is inclusive, giving four cells.
    EXPECT_TRUE(SetGridFontName(kGrid, 1, 1, 2, 2, "黑体"));
    EXPECT_TRUE(SetGridFontSize(kGrid, 1, 1, 2, 2, 18));
    EXPECT_TRUE(SetGridFontStyle(kGrid, 1, 1, 2, 2, FontStyle::kBoldItalic));
    EXPECT_TRUE(SetGridAlignment(kGrid, 1, 1, 2, 2, Alignment::kRight));
    const GridModel& m = ui::Grid(kGrid);
    for (auto [r, c] : {std::pair{1, 1}, {1, 2}, {2, 1}, {2, 2}}) {
      ASSERT_NE(m.Cell(r, c), std::nullopt);
      const GridCell cell = *m.Cell(r, c);
      // has_font is set once a font attribute is applied to the cell.
      EXPECT_TRUE(cell.has_font);
      EXPECT_EQ(cell.font.face, "黑体");
      EXPECT_EQ(cell.font.height, 18);
      EXPECT_EQ(cell.font.weight, 700);
      EXPECT_TRUE(cell.font.italic);
      EXPECT_EQ(cell.format & kTextAlignMask, 2);  // right
    }
    // Cells just outside the range, diagonally and above, stay unstored.
    EXPECT_EQ(m.Cell(3, 3), std::nullopt);
    EXPECT_EQ(m.Cell(0, 1), std::nullopt);
  })) << failure_;
}

TEST_F(GridOpsTest, FontStylesAndAlignments) {
  struct Style {
    FontStyle style;
    int weight;
    bool italic, underline;
  };
  using F = FontStyle;
  const Style styles[] = {
      {F::kNormal, 400, false, false},   {F::kBold, 700, false, false},
      {F::kItalic, 400, true, false},    {F::kBoldItalic, 700, true, false},
      {F::kUnderline, 400, false, true},
  };
  ASSERT_TRUE(RunGrid([&] {
    SetGridCellData(kGrid, 1, 1, Value(std::string("甲")));  // keeps the cell stored
    for (const Style& s : styles) {
      // With -1 as the end row and column the call succeeds, and the checks read cell (1,1).
      ASSERT_TRUE(SetGridFontStyle(kGrid, 1, 1, -1, -1, s.style));
      const GridFont f = ui::Grid(kGrid).Cell(1, 1)->font;
      EXPECT_EQ(f.weight, s.weight) << static_cast<int>(s.style);
      EXPECT_EQ(f.italic, s.italic) << static_cast<int>(s.style);
      EXPECT_EQ(f.underline, s.underline) << static_cast<int>(s.style);
    }
    // Alignment codes 1-3 are stored as 0-2 under kTextAlignMask.
    for (int a = 1; a <= 3; ++a) {  // left, centred, right
      ASSERT_TRUE(SetGridAlignment(kGrid, 1, 1, -1, -1, static_cast<Alignment>(a)));
      EXPECT_EQ(ui::Grid(kGrid).Cell(1, 1)->format & kTextAlignMask, a - 1);
    }
  })) << failure_;
}

TEST_F(GridOpsTest, ClearGridCellsIsClampedToTheGrid) {
  ASSERT_TRUE(RunGrid([] {
    for (int r = 0; r < 5; ++r) SetGridCellData(kGrid, r, 1, Value(int32_t{r}));
    // A font size on rows 2-4 makes those cells carry an attribute besides text, so the nullopt
    // checks show the clear removes them whole.
    SetGridFontSize(kGrid, 2, 1, 4, 1, 30);
    EXPECT_TRUE(ClearGridCells(kGrid, 2, 1, 99, 99));
    EXPECT_EQ(GetGridCellData(kGrid, 1, 1), "1");
    for (int r = 2; r < 5; ++r) EXPECT_EQ(ui::Grid(kGrid).Cell(r, 1), std::nullopt) << r;
    // Start row -4 is clamped to row 0, so the range is just (0,1).
    EXPECT_TRUE(ClearGridCells(kGrid, -4, 1, 0, 1));  // clamped to row 0
    EXPECT_EQ(GetGridCellData(kGrid, 0, 1), "");
    // The two-coordinate form clears one cell; (1,1) was the last stored cell, so none remain.
    EXPECT_TRUE(ClearGridCells(kGrid, 1, 1));  // one cell
    EXPECT_TRUE(ui::Grid(kGrid).cells().empty());
  })) << failure_;
}

TEST_F(GridOpsTest, ClearGridKeepsTheCountsAndDropsTheRest) {
  ASSERT_TRUE(RunGrid([] {
    SetGridFixedRows(kGrid, 2);
    SetGridCellData(kGrid, 3, 3, Value(1.5));
    SetGridColumnWidth(kGrid, 2, 150);
    SetGridColumnType(kGrid, 1, ColumnType::kChoiceOrTyped);
    AddGridChoiceItem(kGrid, 1, "出库");
    JoinGridCells(kGrid, 0, 0, 0, 3);
    EXPECT_TRUE(ClearGrid(kGrid));
    const GridModel& m = ui::Grid(kGrid);
    EXPECT_EQ(GetGridRowCount(kGrid), 5);
    EXPECT_EQ(GetGridColumnCount(kGrid), 4);
    EXPECT_EQ(GetGridFixedRows(kGrid), 2);
    EXPECT_TRUE(m.cells().empty());
    EXPECT_TRUE(m.merges().empty());
    EXPECT_TRUE(m.kinds().empty());
    EXPECT_EQ(m.ColumnWidth(2), kDefaultColumnWidth);
  })) << failure_;
}

TEST_F(GridOpsTest, InsertingIntoAnEmptyGridAddsTheHeaderRowAndColumnFirst) {
  ASSERT_TRUE(RunGrid([] {
    // Both counts go back to 0 before each insert, so each insert starts from an empty grid.
    SetGridRowCount(kGrid, 0);
    SetGridColumnCount(kGrid, 0);
    EXPECT_TRUE(InsertGridRow(kGrid, "甲"));
    EXPECT_EQ(GetGridRowCount(kGrid), 2);
    EXPECT_EQ(GetGridColumnCount(kGrid), 1);
    EXPECT_EQ(GetGridCellData(kGrid, 1, 0), "甲");
    SetGridRowCount(kGrid, 0);
    SetGridColumnCount(kGrid, 0);
    EXPECT_TRUE(InsertGridColumn(kGrid, "乙"));
    EXPECT_EQ(GetGridRowCount(kGrid), 1);
    EXPECT_EQ(GetGridColumnCount(kGrid), 2);
    EXPECT_EQ(GetGridCellData(kGrid, 0, 1), "乙");
  })) << failure_;
}

TEST_F(GridOpsTest, InsertedLinesGoInsideOrAtTheEnd) {
  // position -> where the new row lands in the 5-row grid
  const std::pair<int, int> rows[] = {{-1, 5}, {0, 5}, {1, 1}, {4, 4}, {5, 5}, {99, 5}};
  // Positions -1, 0, 5 and 99 all append at row 5; 1 and 4 insert there. Row 0 is the header row,
  // so it is no insert position.
  ASSERT_TRUE(RunGrid([&] {
    for (auto [position, at] : rows) {
      SetGridRowCount(kGrid, 5);
      for (int r = 0; r < 5; ++r) SetGridCellData(kGrid, r, 1, Value(int32_t{r}));
      ASSERT_TRUE(InsertGridRow(kGrid, "新", position));
      EXPECT_EQ(GetGridRowCount(kGrid), 6);
      EXPECT_EQ(GetGridCellData(kGrid, at, 0), "新") << position;
      // The new row gets its text in column 0 only. Inserted inside, it pushes old row 4, holding
      // "4", down to row 5.
      EXPECT_EQ(GetGridCellData(kGrid, at, 1), "") << position;
      EXPECT_EQ(GetGridCellData(kGrid, 5, 1), at == 5 ? "" : "4") << position;
      // ClearGrid keeps the 6 rows; the next pass sets 5 again.
      ClearGrid(kGrid);
    }
    // After the last ClearGrid the grid still has 4 columns, so inserting at 2 gives 5.
    EXPECT_TRUE(InsertGridColumn(kGrid, "列", 2));
    EXPECT_EQ(GetGridColumnCount(kGrid), 5);
    EXPECT_EQ(GetGridCellData(kGrid, 0, 2), "列");
  })) << failure_;
}

TEST_F(GridOpsTest, JoinedCellsShowAsTheirFirstCell) {
  ASSERT_TRUE(RunGrid([] {
    // The merge covers rows 1-2 and columns 1-3.
    EXPECT_TRUE(JoinGridCells(kGrid, 1, 1, 2, 3));
    const GridModel& m = ui::Grid(kGrid);
    ASSERT_EQ(m.merges().size(), 1u);
    EXPECT_EQ(m.merges()[0].range, (CellRange{1, 1, 2, 3}));
    EXPECT_TRUE(SetGridCursor(kGrid, 2, 3));
    // The cursor set at (2,3) lands on the anchor (1,1).
    EXPECT_EQ(GetGridCursorRow(kGrid), 1);
    EXPECT_EQ(GetGridCursorColumn(kGrid), 1);
    // The range (2,2)-(9,9) is clamped to (2,2)-(4,3). It overlaps the first merge at (2,2)-(2,3),
    // so that merge is removed.
    EXPECT_TRUE(JoinGridCells(kGrid, 2, 2, 9, 9));  // overlaps: the first merge is undone
    ASSERT_EQ(m.merges().size(), 1u);
    EXPECT_EQ(m.merges()[0].range, (CellRange{2, 2, 4, 3}));
  })) << failure_;
}

TEST_F(GridOpsTest, DroppedRowsMoveTheRowsBelowUp) {
  ASSERT_TRUE(RunGrid([] {
    for (int r = 0; r < 5; ++r) SetGridCellData(kGrid, r, 1, Value(int32_t{r * 10}));
    EXPECT_TRUE(DropGridRow(kGrid, 2));
    EXPECT_EQ(GetGridRowCount(kGrid), 4);
    const char* expected[] = {"0", "10", "30", "40"};
    for (int r = 0; r < 4; ++r) EXPECT_EQ(GetGridCellData(kGrid, r, 1), expected[r]);
  })) << failure_;
}

TEST_F(GridOpsTest, ColumnsTypesChoicesAndWidths) {
  ASSERT_TRUE(RunGrid([] {
    const GridModel& m = ui::Grid(kGrid);
    // Types 1 to 8 are all accepted and read back as the same number.
    for (int type = 1; type <= 8; ++type) {
      EXPECT_TRUE(SetGridColumnType(kGrid, 2, static_cast<ColumnType>(type)));
      EXPECT_EQ(static_cast<int>(m.Kind(2)->type), type);
    }
    EXPECT_TRUE(AddGridChoiceItem(kGrid, 2, "出库"));
    EXPECT_TRUE(AddGridChoiceItem(kGrid, 2, "入库"));
    EXPECT_EQ(m.Kind(2)->choices, (std::vector<std::string>{"出库", "入库"}));
    // The lists are emptied, but the column keeps its kind, since Kind(2) is still read through.
    EXPECT_TRUE(ClearGridChoiceList(kGrid));
    EXPECT_TRUE(m.Kind(2)->choices.empty());
    EXPECT_TRUE(SetGridColumnWidth(kGrid, 3, 120));
    EXPECT_EQ(m.ColumnWidth(3), 120);
  })) << failure_;
}

TEST_F(GridOpsTest, GridProperties) {
  ASSERT_TRUE(RunGrid([] {
    EXPECT_TRUE(SetGridFixedRows(kGrid, 3));
    EXPECT_EQ(GetGridFixedRows(kGrid), 3);
    EXPECT_TRUE(GetGridEditable(kGrid));
    EXPECT_TRUE(SetGridEditable(kGrid, false));
    EXPECT_FALSE(GetGridEditable(kGrid));
    EXPECT_TRUE(SetGridBackColour(kGrid, 0x123456));
    EXPECT_EQ(GetGridBackColour(kGrid), 0x123456);
    // The range runs from (1,1) to (2,1), so cell (2,1) takes the colour value.
    EXPECT_TRUE(SetGridCellAttribute(kGrid, 1, 1, 2, 1, 0xFF));
    EXPECT_EQ(ui::Grid(kGrid).Cell(2, 1)->colour_a, 0xFFu);
    // Print option 1 is stored at page_options[0], as in GridPrintSettings.
    EXPECT_TRUE(SetGridPrintOption(kGrid, 1, 100));
    EXPECT_EQ(ui::Grid(kGrid).settings.page_options[0], 100);
    EXPECT_TRUE(SetGridPrintDatePosition(kGrid, PrintPosition::kRight));
    EXPECT_TRUE(SetGridPageNumberPosition(kGrid, PrintPosition::kNone));
    EXPECT_EQ(ui::Grid(kGrid).settings.print_date_position, PrintPosition::kRight);
  })) << failure_;
}

}  // namespace
