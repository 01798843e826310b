// Closing the tally window: the check whether the tally on screen is saved, saving it, and
// storing the handling-fee price for the next start.
#include <cmath>

#include "common/dates.h"
#include "common/files.h"
#include "common/grid/grid_file.h"
#include "common/ini.h"
#include "common/message_box.h"
#include "common/quantities.h"
#include "common/record_fields.h"
#include "common/table/table.h"
#include "common/text.h"
#include "common/ui/grid_ops.h"
#include "tally/tally_compute.h"
#include "tally/tally_grid_layout.h"
#include "tally/tally_records.h"
#include "tally/tally_window.h"

namespace {

using W = TallyWindow;
constexpr ui::GridRef G = W::高级表格1;

Value Field(const RecordField& field) { return ReadField(field.name); }

// The current record holds the tally on screen: same date text, metres and fasteners.
bool CurrentRecordMatches(const std::string& sheet_date) {
  return ToText(Field(kTallyDate)) == sheet_date &&
         std::fabs(LastTotalMetres - ToNumber(Field(kTallyMetres))) <= kTolerance &&
         std::fabs(LastFastenerCount - ToNumber(Field(kTallyFasteners))) <= kTolerance;
}

bool TallyIsSaved() {
  const std::string sheet_date = ToText(GetDatePart(ui::GetDate(W::日期框1)));
  bool saved = false;
  const int n = GetRecordCount();
  for (int i = 0; i < n; ++i) {
    if (CurrentRecordMatches(sheet_date)) saved = true;
    (void)SkipRecords();  // n records: never past the end
  }
  return saved;
}

// The grid's save file as bytes. It is written to the temporary file "1.tmp" too (when there is
// a temporary folder of the user's own), but the bytes stored are the ones made from the grid:
// that folder serves every tallybench the user runs, in any folder, so by the time the file
// were read back it could be another one's tally, or an earlier one left behind.
ByteSet ExportedGridBytes() {
  const std::string folder = GetSpecialFolder(11);
  if (!folder.empty()) ExportGridToFile(G, folder + "1.tmp");
  ByteSet bytes;
  (void)ExportGrid(ui::Grid(G), &bytes);  // takes any grid whole
  return bytes;
}

// Nothing is said when the tally cannot be stored: tallybench reports no failure of its table.
void AppendTally(const std::string& date, const ByteSet& grid, TallyCell fasteners, bool single) {
  (void)AppendRecord({date, grid, ToNumber(GetGridCellData(G, fasteners.row, fasteners.col)),
                      LastTotalMetres, single, ui::GetText(W::编辑框4)});
}

}  // namespace

void RunTallyClosingCheck() {
  (void)GoToRecord(1);  // the tally table is current
  RecomputeTally();
  const bool saved = TallyIsSaved();
  const bool anything = LastTotalMetres > kTolerance || !ui::GetText(W::编辑框2).empty();
  if (!saved && anything &&
      ShowMessageBox("是否需要保存码单。", MessageBoxFlags::kOkCancel) == MessageBoxAnswer::kOk) {
    SaveTallyRecord();
  }
  // Not reported either: tallybench is ending, and the next start shows the price it finds.
  (void)WriteIniItem(SettingsFilePath(), kTallyConfigSection, kHandlingFeePriceKey,
                     ui::GetText(W::编辑框1));
}

void SaveTallyRecord() {
  RecomputeTally();
  const ByteSet grid = ExportedGridBytes();
  if (ui::GetChecked(W::单选框2)) {
    AppendTally(ToText(GetDatePart(GetCurrentDateTime())), grid, kDoubleFastenerCell, false);
  }
  if (ui::GetChecked(W::单选框1)) {
    const std::string date = GetGridCellData(G, kSingleDateCell.row, kSingleDateCell.col);
    AppendTally(ToText(date), grid, kSingleFastenerCell, true);
  }
}
