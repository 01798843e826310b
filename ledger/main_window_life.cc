// The main window's creation (start-up, once the login has closed) and its destruction (the
// backup at exit, after which the program ends).
#include "common/program_texts.h"
#include "common/record_fields.h"
#include "ledger/backup_at_exit.h"
#include "ledger/login_window.h"
#include "ledger/main_window.h"
#include "ledger/settings_window_file.h"
#include "ledger/startup.h"

void MainWindow_OnCreated() {
  ui::LoadWindow(LoginWindow::Decl(), true);
  CompanyName = ReadUserSetting(kCompanyNameKey);
  WriteMissingTableFiles();
  OpenContractTable();
}

void MainWindow_OnDestroy() { MakeExitBackup(); }
