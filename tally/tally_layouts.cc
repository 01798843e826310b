// Building the two layouts of the tally grid (tally_grid_layout.h): two groups of length
// classes side by side, or one column of them; the fastener count has a row of its own in both.
#include "common/dates.h"
#include "common/text.h"
#include "common/ui/grid_ops.h"
#include "tally/tally_grid_layout.h"
#include "tally/tally_window.h"

namespace {

using W = TallyWindow;
constexpr ui::GridRef G = W::高级表格1;

// Count columns take numbers only.
constexpr ColumnType kCountType = ColumnType::kNumeric;

// Places the hint 150 to the right and 30 below the tally window's top-left corner. Nothing is
// shown when the window cannot be found.
void ShowHintBalloon() {
  const ui::Window* w = ui::FindWindow(W::self);
  if (!w) return;
  const int x = static_cast<int>(static_cast<double>(w->rect.left) + 150);
  const int y = static_cast<int>(static_cast<double>(w->rect.top) + 30);
  ui::AddBalloonTip(W::气球提示框1, x, y, "在这里输入钢管数量即可\r\n\r\n鼠标右键弹出帮助。", -1);
}

std::string TodayText() { return ToText(GetDatePart(GetCurrentDateTime())); }

}  // namespace

void BuildTallyGrid() {
  // The grid is cut back to its header cell before either layout inserts its rows and columns.
  SetGridRowCount(G, 1);
  SetGridColumnCount(G, 1);
  // Any state but the double option checked builds the single layout, including neither option
  // being checked, and LayoutIsSingle follows what was built.
  if (ui::GetChecked(W::单选框2)) {
    BuildDoubleLayoutGrid();
    LayoutIsSingle = false;
  } else {
    BuildSingleLayoutGrid();
    LayoutIsSingle = true;
  }
}

void BuildDoubleLayoutGrid() {
  // Row i gets left label 0.8 + (i - 1) × 0.1 and right label 3.5 + (i - 1) × 0.1, so row 26 ends
  // the right group at 6 m. Row 27's right label is overwritten by 扣件.
  double left = kFirstLength, right = kRightGroupFirstLength;
  const char* titles[] = {"钢管根数", "钢管米数", "钢管型号", "钢管根数", "钢管米数"};
  for (int c = 1; c <= 5; ++c) InsertGridColumn(G, titles[c - 1], c);
  SetGridCellData(G, 0, 0, std::string("钢管型号"));
  for (int i = 1; i <= kDoubleLastRow; ++i) {
    InsertGridRow(G, ToText(left), i);
    left += kLengthStep;
    SetGridCellData(G, i, 3, ToText(right));
    right += kLengthStep;
  }
  SetGridCellData(G, kDoubleLastRow, 3, std::string("扣件"));
  SetGridColumnType(G, 1, kCountType);
  SetGridColumnType(G, 4, kCountType);
  SetGridColumnWidth(G, 1, 90);
  SetGridColumnWidth(G, 2, 120);
  SetGridColumnWidth(G, 5, 150);
  SetGridColumnWidth(G, 4, 90);
  // The flag is set on rows 1-27 of the metres column 2, the right labels in column 3, and the
  // right metres in column 5.
  SetGridCellFlag(G, 1, 2, kDoubleLastRow, 3, true);
  SetGridCellFlag(G, 1, 5, kDoubleLastRow, 5, true);
  SetGridCellAttribute(G, 1, 3, kDoubleLastRow, 3, GetGridBackColour(G));
  SetGridAlignment(G, 1, 1, kDoubleLastRow, 5, Alignment::kCentred);
  ShowHintBalloon();
}

void BuildSingleLayoutGrid() {
  double length = kFirstLength;
  // Row 53 reaches 0.8 + 52 × 0.1 = 6 m.
  for (int i = 1; i <= kSingleLastLengthRow; ++i) {
    InsertGridRow(G, ToText(length), i);
    length += kLengthStep;
  }
  InsertGridColumn(G, "钢管根数", 1);
  InsertGridColumn(G, "钢管米数", 2);
  SetGridCellFlag(G, 1, 2, kSingleLastLengthRow, 2, true);
  SetGridColumnType(G, 1, kCountType);
  SetGridAlignment(G, 1, 1, kSingleLastLengthRow, 2, Alignment::kCentred);
  SetGridCellData(G, 0, 0, std::string("钢管型号"));
  // The fastener row is inserted only after the 53 length rows, so it lands directly below the 6 m
  // row.
  InsertGridRow(G, "扣件", kSingleFastenerRow);
  SetGridColumnWidth(G, 2, 100);
  SetGridColumnWidth(G, 1, 90);
  // The date is written when the grid is built; each single-layout recompute writes it again.
  SetGridCellData(G, kSingleDateCell.row, kSingleDateCell.col, TodayText());
  ShowHintBalloon();
}
