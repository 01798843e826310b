// tallybench's entry.
#include "tally/tally_program.h"

#include "common/files.h"
#include "common/message_box.h"
#include "common/table/table.h"
#include "tally/tally_window.h"

namespace {
constexpr char kTallybenchLockFile[] = ".tallybench.lock";
}  // namespace

int TallybenchEntry() {
  if (!TallyFilesMayBeCompleted()) return 1;
  // One tallybench per folder, held to the end of the run: two would save and reload their
  // tallies through the same temporary grid files.
  const LockAttempt run = LockRunDirectory(kTallybenchLockFile);
  if (run.state == LockAttempt::kBusy) {
    ShowMessageBox("tallybench已经在运行。");
    return 1;
  }
  if (!ui::LoadStartWindow(TallyWindowDecl())) return 1;
  ui::RunMessageLoop();
  CloseAllTables();
  return 0;
}
