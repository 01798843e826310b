// The tally computation of both layouts.
#include "tally/tally_compute.h"

#include "common/dates.h"
#include "common/text.h"
#include "common/ui/grid_ops.h"
#include "tally/tally_grid_layout.h"
#include "tally/tally_window.h"

namespace {

using W = TallyWindow;
constexpr ui::GridRef G = W::高级表格1;

// Divisors that turn amounts into tonnes: 520 metres of pipe make 520 / 260 = 2 tonnes, and 500
// fasteners make 500 / 1000 = 0.5 tonnes.
constexpr double kPipeMetresPerTonne = 260;
constexpr double kFastenersPerTonne = 1000;

double CellNumber(int row, int col) { return ToNumber(GetGridCellData(G, row, col)); }

std::string CellText(TallyCell cell) { return GetGridCellData(G, cell.row, cell.col); }

void SetCellNumber(int row, int col, double v) { SetGridCellData(G, row, col, v); }

// Writes the labels and the program-wide values from the total, the 6 m metres cell and the
// fastener mirror (already filled from the grid).
void WriteResults(double total, TallyCell six_metres) {
  ui::SetText(W::标签1, "钢管总米数 " + ToText(total) + "米");
  // The 6 m metres are read back as the cell's text; the odd-length metres are whatever of the
  // total is not in that cell.
  const std::string six = CellText(six_metres);
  ui::SetText(W::标签2, "其中6米钢管" + ToText(six) + "米");
  ui::SetText(W::标签3, "不定尺钢管" + ToText(total - ToNumber(six)) + "米");
  const double pipe_tonnes = total / kPipeMetresPerTonne;
  const double fastener_tonnes = ToNumber(ui::GetText(W::编辑框2)) / kFastenersPerTonne;
  // Only the shown tonnage is rounded, to 2 decimals; the fee below uses the unrounded tonnes.
  ui::SetText(W::标签4, "一共" + ToText(RoundNumber(pipe_tonnes + fastener_tonnes, 2)) + "吨");
  const double price = ToNumber(ui::GetText(W::编辑框1));
  // One price per tonne applies to pipe and fasteners alike: 2.5 tonnes at 40 gives a fee of 100,
  // shown rounded to 1 decimal.
  const double fee = pipe_tonnes * price + fastener_tonnes * price;
  ui::SetText(W::标签5, "搬运费" + ToText(RoundNumber(fee, 1)) + "元");
  // These keep the figures of the latest recompute; the fastener count is read from the mirror,
  // which the caller has just filled from the grid.
  LastTotalMetres = total;
  LastFastenerCount = ToNumber(ui::GetText(W::编辑框2));
}

}  // namespace

// The two checks are independent: with neither option checked nothing is computed. In the double
// layout, a cursor left on row 1 of the computed metres column is moved to row 1 of the right
// group's count column.
void RecomputeTally() {
  if (ui::GetChecked(W::单选框2)) {
    ComputeDoubleLayoutTotals();
    if (GetGridCursorColumn(G) == 2 && GetGridCursorRow(G) == 1) SetGridCursor(G, 1, 4);
  }
  if (ui::GetChecked(W::单选框1)) ComputeSingleLayoutTotals();
}

void ComputeDoubleLayoutTotals() {
  // The length grows by repeated addition, the same sums the layout builder wrote as labels, so
  // row i uses 0.8 + (i - 1) × 0.1.
  double length = kFirstLength;
  for (int i = 1; i <= kDoubleLastRow; ++i) {
    SetCellNumber(i, 2, CellNumber(i, 1) * length);
    length += kLengthStep;
    // The right group's metres multiply its count by the length label in column 3, not by a
    // running length. Row 27 is skipped because it holds the fastener count.
    if (i <= kDoubleLastRightLengthRow) SetCellNumber(i, 5, CellNumber(i, 3) * CellNumber(i, 4));
  }
  // Summing runs as a second pass, after every metres cell of the pass above has been written.
  double total = 0;
  for (int i = 1; i <= kDoubleLastRow; ++i) {
    total += CellNumber(i, 2);
    if (i <= kDoubleLastRightLengthRow) total += CellNumber(i, 5);
  }
  // The mirror is filled before WriteResults, because WriteResults reads the fastener count from
  // it.
  ui::SetText(W::编辑框2, ToText(CellText(kDoubleFastenerCell)));
  WriteResults(total, kDoubleSixMetreCell);
  // The total goes into the grid last, as prefixed text in the cell beside the fastener count.
  SetGridCellData(G, kDoubleTotalCell.row, kDoubleTotalCell.col, "钢管合计：" + ToText(total));
}

void ComputeSingleLayoutTotals() {
  double length = kFirstLength;
  for (int i = 1; i <= kSingleLastLengthRow; ++i) {
    SetCellNumber(i, 2, CellNumber(i, 1) * length);
    length += kLengthStep;
  }
  double total = 0;
  // Only rows 1-53 are summed; the fastener row 54 never counts as metres.
  for (int i = 1; i <= kSingleLastLengthRow; ++i) total += CellNumber(i, 2);
  ui::SetText(W::编辑框2, ToText(CellText(kSingleFastenerCell)));
  WriteResults(total, kSingleSixMetreCell);
  // Every recompute overwrites the date cell with today's date.
  SetGridCellData(G, kSingleDateCell.row, kSingleDateCell.col,
                  ToText(GetDatePart(GetCurrentDateTime())));
}
