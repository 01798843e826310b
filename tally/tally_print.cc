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
  SetGridPrintTitle(W::高级表格1, TallyPrintTitle(), "微软雅黑", 25, true, Alignment::kCentred);
  const std::string unit = ui::GetText(W::编辑框4);
  SetGridPrintFileName(W::高级表格1, "钢管出入库码单" + (unit.empty() ? "" : "-" + unit));
}

}  // namespace

std::string TallyPrintTitle() {
  const DateTime date = GetDatePart(ui::GetDate(W::日期框1));
  return "钢管出入库码单（" + ui::GetText(W::编辑框4) + ToText(date) + ")";
}

void PrintTallySheet(bool preview) {
  SetTallyPrintTitle();
  if (preview) {
    PrintPreviewGrid(W::高级表格1);
  } else {
    PrintGrid(W::高级表格1);
  }
}
