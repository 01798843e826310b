// rentdesk: the rental ledger.
#include "common/platform.h"
#include "ledger/program_entry.h"
#include "ledger/window_openers.h"
#include "platform/qt/qt_platform.h"
#include "settlement/settlement_window.h"

// Installs the stack-held platform for the whole of ProgramEntry and clears it afterwards, before
// `platform` is destroyed at the end of main.
int main(int argc, char** argv) {
  qtp::StartApplication(argc, argv);
  qtp::ShowAsProgram("rentdesk", "rentdesk.png");
  qtp::QtPlatform platform;
  InstallPlatform(&platform);
  RegisterSettlementWindowOpener(settlement::OpenSettlementWindow);
  int code = ProgramEntry();
  InstallPlatform(nullptr);
  return code;
}
