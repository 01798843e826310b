#include "ledger/program_entry.h"

#include <cstdlib>

#include "common/files.h"
#include "common/message_box.h"
#include "common/platform.h"
#include "common/ui/ui.h"
#include "ledger/main_window.h"
#include "ledger/program_state.h"
#include "ledger/startup.h"

namespace {
constexpr char kRentdeskLockFile[] = ".rentdesk.lock";

// The exit clean-up also runs when the program ends by exit() from anywhere.
void RegisterExitCleanUp() {
  static const bool registered = std::atexit(ReleaseGlobalsAtExit) == 0;
  (void)registered;
}
}  // namespace

int ProgramEntry() {
  ui::SetBackend(&CurrentPlatform().Windows());
  RegisterExitCleanUp();
  if (!ContractFilesMayBeCompleted()) return 1;
  // One rentdesk per folder, held to the end of the run: a second one would write the working
  // docket files under the first one's feet.
  const LockAttempt run = LockRunDirectory(kRentdeskLockFile);
  if (run.state == LockAttempt::kBusy) {
    ShowMessageBox("租赁软件已经在运行。");
    return 1;
  }
  ui::LoadStartWindow(MainWindow::Decl());
  ui::RunMessageLoop();
  ReleaseGlobalsAtExit();
  return 0;
}

void ReleaseGlobalsAtExit() {
  if (CompanyName) CompanyName.reset();
  if (UserName) UserName.reset();
  if (PickedContract.name) PickedContract.name.reset();
}
