// Start-up: what the main window's creation does, after the login has closed.
#include "ledger/startup.h"

#include "common/files.h"
#include "common/message_box.h"
#include "common/record_fields.h"
#include "common/table/table.h"
#include "common/table/templates.h"
#include "ledger/main_window.h"

namespace {

// The table files the run directory must hold, written from the stored templates in this
// order when missing.
constexpr const char* kTableFiles[] = {kContractTableFile, kDocketTemplateFile,
                                       kContractCompanionFile};

// Writes the stored template of that name unless the file is there already; a write that
// fails is reported and start-up goes on.
void WriteMissingTemplate(const char* name) {
  if (!WriteTemplateIfMissing(RunPath(name), name)) ShowMessageBox("写入失败，");
}

}  // namespace

void WriteMissingTableFiles() {
  for (const char* name : kTableFiles) WriteMissingTemplate(name);
}

// The main window may already be gone (the clerk left at the login): then the contract table
// is not opened, as nothing would close it again.
void OpenContractTable() {
  ui::Window* main = ui::FindWindow(MainWindow::kWindow);
  if (!main || main->destroyed || main->destroy_pending) return;
  if (!OpenTable(RunPath(kContractTableFile), kContractAlias)) ShowMessageBox("打开合同失败");
}

bool ContractFilesMayBeCompleted() {
  const std::string missing =
      MissingHalfOfTablePair(RunPath(kContractTableFile), RunPath(kContractCompanionFile));
  if (missing.empty()) return true;
  ShowMessageBox(MissingTableFileText(missing));
  return false;
}
