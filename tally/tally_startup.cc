// Start-up of tallybench: the files checked before the window, and what the tally window's
// creation does.
#include "common/files.h"
#include "common/ini.h"
#include "common/message_box.h"
#include "common/record_fields.h"
#include "common/table/table.h"
#include "common/table/templates.h"
#include "common/text.h"
#include "common/ui/grid_ops.h"
#include "tally/tally_window.h"

namespace {

using W = TallyWindow;

// True when the last saved tally used the single layout (false when there is none).
bool LastSavedLayout() {
  (void)GoToRecord(GetRecordCount());  // none: the field reads as false
  const Value single = ReadField(kTallySingleLayout.name);
  const bool* flag = std::get_if<bool>(&single);
  return flag && *flag;
}

void SelectLayoutOption(bool single) {
  ui::SetChecked(W::单选框1, single);
  ui::SetChecked(W::单选框2, !single);
}

}  // namespace

bool LayoutIsSingle = false;
double LastTotalMetres = 0;
double LastFastenerCount = 0;

bool TallyFilesMayBeCompleted() {
  const std::string missing =
      MissingHalfOfTablePair(RunPath(kTallyTableFile), RunPath(kTallyCompanionFile));
  if (missing.empty()) return true;
  ShowMessageBox(MissingTableFileText(missing));
  return false;
}

// No step of the start-up reports a failure: the version is read by nothing, and without the
// tally table the window still shows and computes tallies (none is stored).
void RunTallyStartUp() {
  (void)WriteIniItem(SettingsFilePath(), kVersionSection, kVersionKey, "3.0");
  (void)WriteTemplateIfMissing(RunPath(kTallyTableFile), kTallyTableFile);
  (void)WriteTemplateIfMissing(RunPath(kTallyCompanionFile), kTallyCompanionFile);
  // The template's sample tallies name blocks past the end of the empty companion; opening
  // the table sets such numbers to 0, so no saved tally's blocks are ever taken for theirs.
  (void)OpenTable(RunPath(kTallyTableFile), "");
  ui::SetText(W::编辑框1,
              ReadIniItem(SettingsFilePath(), kTallyConfigSection, kHandlingFeePriceKey));
  // No recompute has run yet on this sheet.
  LastTotalMetres = 0;
  LastFastenerCount = 0;
  LayoutIsSingle = LastSavedLayout();
  SelectLayoutOption(LayoutIsSingle);
  BuildTallyGrid();
  ui::SetWindowVisible(W::self, true);
  SetGridPrintDatePosition(W::高级表格1, PrintPosition::kCentred);
}
