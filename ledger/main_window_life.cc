// The main window's creation (start-up, once the login has closed) and its destruction (the
// backup at exit, after which the program ends).
#include "common/files.h"
#include "common/ini.h"
#include "common/program_texts.h"
#include "ledger/backup_at_exit.h"
#include "ledger/login_window.h"
#include "ledger/main_window.h"
#include "ledger/startup.h"

void MainWindow_OnCreated() {
  ui::LoadWindow(LoginWindow::Decl(), true);
  CompanyName = ReadIniItem(SettingsFilePath(), "用户设置", "单位名称");
  WriteMissingTableFiles();
  OpenContractTable();
}

void MainWindow_OnDestroy() { MakeExitBackup(); }
