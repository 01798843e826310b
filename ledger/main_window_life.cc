// The main window's creation (start-up, once the login has closed) and its destruction (the
// backup at exit, after which the program ends).
#include "ledger/backup_at_exit.h"
#include "ledger/main_window.h"

void MainWindow_OnDestroy() { MakeExitBackup(); }
