// Printing and previewing the tally sheet under its title.
#include "common/dates.h"
#include "common/text.h"
#include "common/ui/grid_ops.h"
#include "tally/tally_commands.h"
#include "tally/tally_window.h"

namespace {

using W = TallyWindow;

// The title; and, for a print without a printer, the file's name: the sheet and the unit.
void SetTallyPrintTitle() {
  SetGridPrintTitle(W::TallyGrid, TallyPrintTitle(), "微软雅黑", 25, true, Alignment::kCentred);
  const std::string unit = ui::GetText(W::UnitNameBox);
  SetGridPrintFileName(W::TallyGrid, "钢管出入库码单" + (unit.empty() ? "" : "-" + unit));
}

}  // namespace

std::string TallyPrintTitle() {
  const DateTime date = GetDatePart(ui::GetDate(W::SheetDatePicker));
  return "钢管出入库码单（" + ui::GetText(W::UnitNameBox) + ToText(date) + ")";
}

void TallyWindow_OnPrintClick() {
  SetTallyPrintTitle();
  PrintGrid(W::TallyGrid);
}

void TallyWindow_OnPrintPreviewClick() {
  SetTallyPrintTitle();
  PrintPreviewGrid(W::TallyGrid);
}
