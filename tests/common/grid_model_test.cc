/*
 * Exercises GridModel directly, without a window, through its public setters and readers. Each
 * test builds its own grid through MakeGrid, so no state is shared between tests. The cases cover
 * several areas: how written values become cell text, and how out-of-range calls return false and
 * leave the model equal to a copy taken before. They also cover sparse cell storage, clamping of
 * ranges, merges, Clear and count changes, inserts and row drops. The rest covers the user-edit
 * rules per column kind and the print settings.
 */
#include "common/grid/grid_model.h"

#include <gtest/gtest.h>

namespace {

// A default GridFont throughout, so only the tests that set fonts or widths see anything other
// than the defaults.
GridModel MakeGrid(int rows, int cols) { return GridModel(rows, cols, GridFont{}); }

TEST(GridCellData, FormatsNumbersAsTheGridShowsThem) {
  GridModel g = MakeGrid(3, 3);
  struct Case {
    Value v;
    std::string text;
  } cases[] = {
      {0.1 + 0.2, "0.3"},
      {0.1f, "0.1"},
      {int32_t{-42}, "-42"},
      {std::string("钢管"), "钢管"},
      {12.5, "12.5"},
      {30.0, "30"},
      {1.0 / 3.0, "0.3333333333333"},
      {3.14159265f, "3.14159"},
      {int64_t{1} << 40, "1099511627776"},
      {-30 * 0.0, "0"},  // the amount of a return at a rent of 0
      {-0.0f, "0"},
  };
  // Every case writes the same cell (1,1) in turn, so each one also checks that a new value
  // replaces the previous text whole.
  for (const Case& c : cases) {
    // Doubles show at most 13 significant digits, so 1.0 / 3.0 gives thirteen threes and 0.1 + 0.2
    // loses its binary error to read "0.3". Floats keep six digits, so 3.14159265f reads
    // "3.14159".
    EXPECT_TRUE(g.SetCellData(1, 1, c.v));
    EXPECT_EQ(g.CellText(1, 1), c.text);
  }
}

TEST(GridCellData, OutsideTheGridFailsAndChangesNothing) {
  GridModel g = MakeGrid(2, 2);
  // Comparing with this copy after all the calls catches any refused call that still changed
  // something.
  GridModel before = g;
  EXPECT_FALSE(g.SetCellData(2, 0, 1.5));
  EXPECT_FALSE(g.SetCellData(0, -1, 1.5));
  EXPECT_FALSE(g.SetText(0, 2, "x"));
  EXPECT_FALSE(g.SetColumnWidth(2, 50));
  EXPECT_FALSE(g.SetColumnType(5, ColumnType::kNumeric));
  // Column type values 0 and 9 lie outside the accepted kinds; the ops tests accept 1 to 8.
  EXPECT_FALSE(g.SetColumnType(0, static_cast<ColumnType>(9)));
  EXPECT_FALSE(g.SetColumnType(0, static_cast<ColumnType>(0)));
  EXPECT_FALSE(g.SetCursor(-1, 0));
  // A range wholly outside the grid is refused, though ranges partly inside are clamped (see
  // ClampedToTheGrid).
  EXPECT_FALSE(g.SetAlignment(GridModel::MakeRange(5, 5, 6, 6), Alignment::kCentred));
  EXPECT_FALSE(g.Join(GridModel::MakeRange(2, 0, 3, 1)));
  EXPECT_FALSE(g.ClearCells(GridModel::MakeRange(-5, 0, -1, 1)));
  EXPECT_FALSE(g.DropRow(2));
  // Page option 8 is refused here; GridPrintSettings shows option 1 accepted and option 0 refused.
  EXPECT_FALSE(g.SetPageOption(8, 1));
  EXPECT_FALSE(g.SetAlignment(GridModel::MakeRange(0, 0), static_cast<Alignment>(4)));
  EXPECT_EQ(g, before);
}

TEST(GridCellData, EmptyCellsCostNothing) {
  // 60000 x 10 gives 600000 cells, but only written cells are stored: one in every 20th row gives
  // 60000 / 20 = 3000.
  GridModel g = MakeGrid(60000, 10);
  for (int r = 0; r < 60000; r += 20) g.SetText(r, r % 10, "x");
  EXPECT_EQ(g.cells().size(), 3000u);
  // Writing an empty text into a cell with no other attribute removes its entry, so the count
  // falls to 2999.
  g.SetText(20, 0, "");
  EXPECT_EQ(g.cells().size(), 2999u);
}

TEST(GridRanges, ClampedToTheGrid) {
  GridModel g = MakeGrid(4, 3);
  for (int r = 0; r < 4; ++r) g.SetText(r, 2, "v");
  // The range (2,1)-(99,99) is clamped to rows 2-3 and columns 1-2, so row 1 keeps its text.
  EXPECT_TRUE(g.ClearCells(GridModel::MakeRange(2, 1, 99, 99)));
  EXPECT_EQ(g.CellText(1, 2), "v");
  EXPECT_EQ(g.CellText(2, 2), "");
  EXPECT_EQ(g.CellText(3, 2), "");
  // a range one beyond the last row (as the windows pass it) still centres the grid
  EXPECT_TRUE(g.SetAlignment(GridModel::MakeRange(0, 0, 4, 3), Alignment::kCentred));
  // The expected values for centred and right differ by one.
  EXPECT_EQ(g.Cell(3, 2)->format, 0x825);
  EXPECT_TRUE(g.SetAlignment(GridModel::MakeRange(3, 2), Alignment::kRight));
  EXPECT_EQ(g.Cell(3, 2)->format, 0x826);
  EXPECT_TRUE(g.SetAlignment(GridModel::MakeRange(3, 2), Alignment::kLeft));
  // Cell yields nullopt for a cell with no text and left alignment, so setting left on an
  // otherwise empty cell drops it from storage.
  EXPECT_EQ(g.Cell(3, 2), std::nullopt);  // left-aligned and empty: blank again
}

TEST(GridRanges, ClearCellsResetsEveryAttributeButTheAlignment) {
  GridModel g = MakeGrid(3, 3);
  CellRange all = GridModel::MakeRange(0, 0, 2, 2);
  g.SetText(1, 1, "a");
  g.SetFontStyle(all, FontStyle::kBold);
  g.SetReadOnly(all, true);
  g.SetBackground(all, 0xFF);
  // After clearing, the bold, read-only and background attributes are gone, and with no alignment
  // set no cell remains stored.
  EXPECT_TRUE(g.ClearCells(all));
  EXPECT_TRUE(g.cells().empty());
  // A centred cell stays centred for the next text.
  g.SetText(1, 1, "-400");
  // The centred alignment is recorded across the whole range, empty cells included, which is why
  // (2,2) is stored below.
  EXPECT_TRUE(g.SetAlignment(all, Alignment::kCentred));
  const int32_t centred = g.Cell(1, 1)->format;
  EXPECT_TRUE(g.ClearCells(all));
  EXPECT_EQ(g.CellText(1, 1), "");
  // After the second clear, the text is gone but the cells stay stored with the centred format,
  // even (2,2), which never held text.
  ASSERT_NE(g.Cell(2, 2), std::nullopt);
  EXPECT_EQ(g.Cell(2, 2)->format, centred);
  EXPECT_EQ(g.Cell(1, 1)->format, centred);
}

TEST(GridRanges, FontsAndStyles) {
  GridModel g = MakeGrid(3, 3);
  CellRange r = GridModel::MakeRange(1, 0, 1, 2);
  EXPECT_TRUE(g.SetFontFace(r, "微软雅黑"));
  EXPECT_TRUE(g.SetFontSize(r, 23));
  EXPECT_TRUE(g.SetFontStyle(r, FontStyle::kBoldItalic));
  // Cell (1,2) lies inside the range, which is row 1, columns 0-2.
  const GridFont f = g.Cell(1, 2)->font;
  EXPECT_EQ(f.face, "微软雅黑");
  EXPECT_EQ(f.height, 23);
  EXPECT_EQ(f.weight, 700);
  EXPECT_TRUE(f.italic);
  // A style replaces the previous one rather than adding to it: underline sets the weight back to
  // 400.
  EXPECT_TRUE(g.SetFontStyle(r, FontStyle::kUnderline));
  EXPECT_EQ(g.Cell(1, 2)->font.weight, 400);
  EXPECT_TRUE(g.Cell(1, 2)->font.underline);
  EXPECT_FALSE(g.SetFontStyle(r, static_cast<FontStyle>(5)));
  EXPECT_EQ(g.Cell(0, 0), std::nullopt);
}

TEST(GridMerges, JoinReplacesOverlappingMerges) {
  GridModel g = MakeGrid(5, 10);
  EXPECT_TRUE(g.Join(GridModel::MakeRange(0, 0, 0, 4)));
  EXPECT_TRUE(g.Join(GridModel::MakeRange(0, 5, 0, 9)));
  EXPECT_TRUE(g.Join(GridModel::MakeRange(1, 0, 2, 0)));
  ASSERT_EQ(g.merges().size(), 3u);
  // The range (0,3)-(0,6) overlaps (0,0)-(0,4) and (0,5)-(0,9). Both are removed and the new merge
  // is added, so 3 merges become 2 with (1,0)-(2,0) kept.
  EXPECT_TRUE(g.Join(GridModel::MakeRange(0, 3, 0, 6)));  // overlaps the first two
  ASSERT_EQ(g.merges().size(), 2u);
  EXPECT_EQ(g.MergeAt(0, 4)->range, GridModel::MakeRange(0, 3, 0, 6));
  // The earlier merge is removed whole, not trimmed, so (0,0) belongs to no merge.
  EXPECT_EQ(g.MergeAt(0, 0), nullptr);
  g.SetCursor(0, 5);
  // The cursor set inside a merged cell moves to its anchor: (0,5) lies in (0,3)-(0,6), so the
  // column becomes 3.
  EXPECT_EQ(g.cursor_col(), 3);  // the anchor of the merged cell
}

TEST(GridClear, KeepsCountsAndFixedRows) {
  GridModel g = MakeGrid(10, 4);
  g.SetFixedRows(3);
  g.SetText(5, 2, "x");
  g.Join(GridModel::MakeRange(0, 0, 0, 3));
  g.SetColumnType(1, ColumnType::kNumeric);
  g.AddChoiceItem(1, "出库");
  g.SetColumnWidth(2, 150);
  // Clear keeps the counts and fixed rows, drops cells, merges and column kinds with their choice
  // lists, and sets column widths back to the default.
  g.Clear();
  EXPECT_EQ(g.rows(), 10);
  EXPECT_EQ(g.cols(), 4);
  EXPECT_EQ(g.fixed_rows(), 3);
  EXPECT_TRUE(g.cells().empty());
  EXPECT_TRUE(g.merges().empty());
  EXPECT_TRUE(g.kinds().empty());
  EXPECT_EQ(g.ColumnWidth(2), kDefaultColumnWidth);
}

// A grid cleared and filled again (a statement settled anew) shows the new texts only, each
// whole, whatever the texts written there before: shorter, longer, the same, none; as a grid
// filled once with them shows them.
TEST(GridClear, FilledAgainShowsOnlyTheNewTexts) {
  // Three texts of different lengths, so each case either overwrites a longer text, a shorter one
  // or the same one.
  const std::string kShort = "14", kDate = "2019年10月14日", kLong = "滨江路桥梁加固工程二期项目部";
  struct Case {
    std::string before, after;
  };
  // Case r goes into row r: its before-text is written first, then its after-text once the grid is
  // cleared.
  const Case cases[] = {
      {kDate, kShort}, {kShort, kDate}, {kDate, kLong}, {kLong, kDate}, {kLong, kLong},
      {kDate, ""},     {"", kLong},     {kLong, "x"},   {kDate, kDate},
  };
  const int n = static_cast<int>(std::size(cases));
  // Both grids are the same size, so == compares only what the writes leave behind.
  GridModel again = MakeGrid(n + 1, 3), once = MakeGrid(n + 1, 3);
  for (int r = 0; r < n; ++r) {
    again.SetText(r, 1, cases[r].before);
    // Column 2 is filled too, so the clear must also remove cells that are never written again.
    again.SetText(r, 2, kLong);  // more room left over than taken again
  }
  again.Clear();
  for (int r = 0; r < n; ++r) {
    again.SetText(r, 1, cases[r].after);
    once.SetText(r, 1, cases[r].after);
    EXPECT_EQ(again.TextAt(r, 1), cases[r].after) << r;
  }
  // Equality with a grid filled once shows that nothing of the before-texts or column 2 remains.
  // This includes the "" case, which must leave no stored cell.
  EXPECT_TRUE(again == once);
  // Cleared once more, with nothing written between.
  again.Clear();
  EXPECT_TRUE(again.cells().empty());
}

TEST(GridCounts, ShrinkingDropsWhatFallsOff) {
  GridModel g = MakeGrid(28, 6);
  g.SetText(0, 0, "钢管型号");
  g.SetText(5, 5, "x");
  g.SetColumnType(4, ColumnType::kNumeric);
  g.Join(GridModel::MakeRange(0, 0, 3, 3));
  g.SetCursor(5, 5);
  // Shrinking to 1 x 1 keeps only (0,0). The merge (0,0)-(3,3) now reaches past the grid and is
  // dropped rather than trimmed, the kind on column 4 goes, and the cursor at (5,5) falls off to
  // -1.
  EXPECT_TRUE(g.SetRowCount(1));
  EXPECT_TRUE(g.SetColumnCount(1));
  EXPECT_EQ(g.CellText(0, 0), "钢管型号");
  EXPECT_EQ(g.cells().size(), 1u);
  EXPECT_TRUE(g.kinds().empty());
  EXPECT_TRUE(g.merges().empty());
  EXPECT_EQ(g.cursor_row(), -1);
  EXPECT_FALSE(g.SetRowCount(-1));
}

TEST(GridInsert, EmptyGridFirstGetsAHeaderRowAndColumn) {
  GridModel g = MakeGrid(0, 0);
  // Inserting into a 0 x 0 grid first makes header row 0 and header column 0, then adds the row.
  // This gives 2 rows and 1 column, with the text in column 0 of the new row.
  EXPECT_TRUE(g.InsertRow("0.8"));
  EXPECT_EQ(g.rows(), 2);
  EXPECT_EQ(g.cols(), 1);
  EXPECT_EQ(g.CellText(1, 0), "0.8");
  GridModel h = MakeGrid(0, 0);
  // A column insert likewise adds a header row and column first; the new column is 1 and its text
  // goes into row 0.
  EXPECT_TRUE(h.InsertColumn("钢管根数", 1));
  EXPECT_EQ(h.rows(), 1);
  EXPECT_EQ(h.cols(), 2);
  EXPECT_EQ(h.CellText(0, 1), "钢管根数");
}

TEST(GridInsert, PositionsInsideInsertOutsideAppend) {
  GridModel g = MakeGrid(1, 1);
  // Each position i equals the current column count, one past the end, so every insert appends.
  for (int i = 1; i <= 5; ++i) g.InsertColumn("c" + std::to_string(i), i);
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(g.CellText(0, c), "c" + std::to_string(c));
  g.SetColumnWidth(2, 120);
  g.SetColumnType(2, ColumnType::kNumeric);
  // Inserting at 2 shifts the old column 2, with its width 120 and numeric kind, to column 3. The
  // new column gets the default width and no kind.
  EXPECT_TRUE(g.InsertColumn("new", 2));
  EXPECT_EQ(g.cols(), 7);
  EXPECT_EQ(g.CellText(0, 2), "new");
  EXPECT_EQ(g.CellText(0, 3), "c2");
  EXPECT_EQ(g.ColumnWidth(3), 120);
  EXPECT_EQ(g.ColumnWidth(2), kDefaultColumnWidth);
  EXPECT_NE(g.Kind(3), nullptr);
  EXPECT_EQ(g.Kind(2), nullptr);
  // Position 0, like 100 for rows below, is no insert position, so the line is appended at the
  // end.
  EXPECT_TRUE(g.InsertColumn("end", 0));  // the header column is no insert position
  EXPECT_EQ(g.CellText(0, 7), "end");
  EXPECT_TRUE(g.InsertRow("r", 100));
  EXPECT_EQ(g.rows(), 2);
}

TEST(GridDropRow, LaterRowsMoveUp) {
  GridModel g = MakeGrid(6, 3);
  for (int r = 0; r < 6; ++r) g.SetText(r, 1, "row" + std::to_string(r));
  g.SetRowHeight(4, 40);
  g.Join(GridModel::MakeRange(3, 0, 5, 0));
  g.Join(GridModel::MakeRange(2, 1, 2, 2));
  g.SetCursor(4, 2);
  // Dropping row 2 moves rows 3-5 up to 2-4, with row 4's height 40 going to row 3. The merge
  // lying wholly in row 2 goes; (3,0)-(5,0) becomes (2,0)-(4,0), and cursor row 4 becomes 3.
  EXPECT_TRUE(g.DropRow(2));
  EXPECT_EQ(g.rows(), 5);
  for (int r = 2; r < 5; ++r) EXPECT_EQ(g.CellText(r, 1), "row" + std::to_string(r + 1));
  EXPECT_EQ(g.RowHeight(3), 40);
  ASSERT_EQ(g.merges().size(), 1u);  // the merge of row 2 went with it
  EXPECT_EQ(g.merges()[0].range, GridModel::MakeRange(2, 0, 4, 0));
  EXPECT_EQ(g.cursor_row(), 3);
  // Dropping row 4, the last row of the merge, shrinks it by one row rather than removing it.
  EXPECT_TRUE(g.DropRow(4));
  EXPECT_EQ(g.merges()[0].range, GridModel::MakeRange(2, 0, 3, 0));
}

// The user's edits, per column kind, flag and grid state.
TEST(GridUserEdit, RulesPerColumnKind) {
  GridModel g = MakeGrid(5, 6);
  g.SetColumnType(1, ColumnType::kNumeric);
  g.SetColumnType(2, ColumnType::kDate);
  // Column 3 takes only picked items, column 4 items or typed text. Column 5 has no kind, so any
  // text is allowed there.
  g.SetColumnType(3, ColumnType::kChoiceOnly);
  g.SetColumnType(4, ColumnType::kChoiceOrTyped);
  for (int c : {3, 4}) {
    g.AddChoiceItem(c, "出库");
    g.AddChoiceItem(c, "入库");
  }
  struct Case {
    int col;
    std::string text;
    bool allowed;
  } cases[] = {
      {1, "123", true},       {1, "-5.50", true}, {1, "1.2.3", false},    {1, "12a", false},
      {1, "5-", false},       {1, "", true},      {2, "2015-10-9", true}, {2, "2015/10/09", true},
      {2, "2015年", false},   {3, "出库", false}, {4, "出库", true},      {4, "别的", true},
      {5, "任意 text", true},
  };
  // Numeric text allows one leading minus, one decimal point and empty text. Dates take dash and
  // slash forms. A choice-only column refuses even a listed item when typed.
  for (const Case& c : cases) {
    EXPECT_EQ(g.UserEditAllowed(1, c.col, c.text), c.allowed) << c.col << " " << c.text;
  }
  // Picking is allowed only in choice columns, and only for listed items.
  EXPECT_TRUE(g.UserChoiceAllowed(1, 3, "入库"));
  EXPECT_TRUE(g.UserChoiceAllowed(1, 4, "出库"));
  EXPECT_FALSE(g.UserChoiceAllowed(1, 3, "别的"));
  EXPECT_FALSE(g.UserChoiceAllowed(1, 1, "出库"));
  g.ClearChoiceLists();
  // With the lists emptied, a former item can no longer be picked.
  EXPECT_FALSE(g.UserChoiceAllowed(1, 3, "入库"));
}

TEST(GridUserEdit, ReadOnlyHeaderAndNotEditable) {
  GridModel g = MakeGrid(5, 4);
  g.SetReadOnly(GridModel::MakeRange(1, 2, 4, 2), true);
  EXPECT_FALSE(g.UserEditAllowed(1, 2, "5"));
  EXPECT_TRUE(g.UserEditAllowed(1, 3, "5"));
  // Read-only limits the user's edits only; the program's own SetText still succeeds.
  EXPECT_TRUE(g.SetText(1, 2, "program writes still go in"));
  // Row 0 and column 0 are headers and never take a user edit.
  EXPECT_FALSE(g.UserEditAllowed(0, 3, "5"));  // header row
  EXPECT_FALSE(g.UserEditAllowed(1, 0, "5"));  // header column
  EXPECT_FALSE(g.UserEditAllowed(5, 3, "5"));  // outside
  g.SetReadOnly(GridModel::MakeRange(1, 2, 4, 2), false);
  EXPECT_TRUE(g.UserEditAllowed(1, 2, "5"));
  // With editable off, every user edit is refused, even in a cell that was allowed above.
  g.settings.editable = false;
  EXPECT_FALSE(g.UserEditAllowed(1, 3, "5"));
}

TEST(GridPrintSettings, TitleOptionsAndPositions) {
  GridModel g = MakeGrid(2, 2);
  EXPECT_EQ(g.settings.page_options, kDefaultPageOptions);
  // Option numbers count from 1, so option 1 is stored at page_options[0] and option 0 is refused.
  EXPECT_TRUE(g.SetPageOption(1, 100));
  EXPECT_EQ(g.settings.page_options[0], 100);
  EXPECT_FALSE(g.SetPageOption(0, 1));
  EXPECT_TRUE(g.SetPrintTitle({"租金计算清单", "黑体字", 30, true, Alignment::kCentred}));
  // An invalid alignment refuses the whole title, so the size read back is still the 30 of the
  // accepted title.
  EXPECT_FALSE(g.SetPrintTitle({"x", "黑体字", 30, true, static_cast<Alignment>(4)}));
  EXPECT_EQ(g.settings.title.size, 30);
  EXPECT_TRUE(g.SetPrintDatePosition(PrintPosition::kCentred));
  EXPECT_FALSE(g.SetPageNumberPosition(static_cast<PrintPosition>(4)));
}

}  // namespace

// Columns take the widths declared with the grid unit when they are made, inserted or cleared;
// columns beyond the declared ones take the grid's default.
TEST(GridColumnWidths, DeclaredWidthsAreTheColumnsDefaults) {
  GridModel g(2, 2, GridFont{});
  // Three widths are declared for two columns; the third applies once a third column exists.
  g.DeclareColumnWidths({40, 140, 100});
  EXPECT_EQ(g.ColumnWidth(0), 40);
  EXPECT_EQ(g.ColumnWidth(1), 140);
  // Column 2 takes the declared 100, and column 3, beyond the declared widths, takes
  // kDefaultColumnWidth.
  g.SetColumnCount(4);
  EXPECT_EQ(g.ColumnWidth(2), 100);
  EXPECT_EQ(g.ColumnWidth(3), kDefaultColumnWidth);
  g.SetColumnWidth(1, 300);
  // Clear restores the declared 140 rather than kDefaultColumnWidth, unlike a grid with no
  // declared widths.
  g.Clear();
  EXPECT_EQ(g.ColumnWidth(1), 140);
}
