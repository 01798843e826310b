#include "ledger/contract_pick_dockets.h"

#include "common/files.h"
#include "common/message_box.h"
#include "common/record_fields.h"
#include "common/table/table.h"
#include "common/text.h"
#include "ledger/program_state.h"

namespace {

// Whether a store since the pick failed without its outcome being known, and no store has
// succeeded since: the contract may hold dockets of the working file that were not reported.
bool g_store_uncertain = false;

// True when the working file opens as a table; it is closed again and no table is current.
bool WorkingFileIsTable() {
  if (!OpenTable(WorkingDocketFile(), kWorkingDocketAlias, Durability::kScratch)) return false;
  (void)CloseTable(kWorkingDocketAlias);  // opened just now
  return true;
}

// The working file's bytes when it is a readable table; false otherwise. While the working
// table is open its file is one (every record is written before the count that makes it
// count); a closed file is opened to see.
bool ReadWorkingFile(ByteSet* bytes) {
  if (!SelectTable(kWorkingDocketAlias) && !WorkingFileIsTable()) return false;
  *bytes = ReadFileToBinary(WorkingDocketFile());
  return !bytes->empty();
}

}  // namespace

std::string WorkingDocketFile() { return RunPath(kWorkingDocketFile); }

bool OpenPickedContractDockets() {
  g_store_uncertain = false;
  (void)SelectTable(kContractAlias);        // open for the whole run
  (void)GoToRecord(PickedContract.record);  // a row of the pick's grid
  PickedContract.name = ToText(ReadField(kContractUnitName.number));
  const Value dockets = ReadField(kContractDockets.number);
  const ByteSet* bytes = std::get_if<ByteSet>(&dockets);
  // The working file is written anew at every pick; the contract's 数据 is what must last.
  if (bytes == nullptr || !WriteBinaryToFile(WorkingDocketFile(), *bytes, Durability::kScratch)) {
    ShowMessageBox("选择合同写出数据库失败");
    return false;
  }
  if (!OpenTable(WorkingDocketFile(), kWorkingDocketAlias, Durability::kScratch)) {
    ShowMessageBox("选择合同打开数据库失败");
    return false;
  }
  return true;
}

DocketStore StoreWorkingDockets() {
  ByteSet bytes;
  const bool readable = ReadWorkingFile(&bytes);
  (void)SelectTable(kContractAlias);        // open for the whole run
  (void)GoToRecord(PickedContract.record);  // a row of the pick's grid
  if (readable && WriteField(kContractDockets.number, bytes)) {
    g_store_uncertain = false;
    return DocketStore::kStored;
  }
  if (readable && LastOutcomeUnknown()) g_store_uncertain = true;
  return g_store_uncertain ? DocketStore::kUncertain : DocketStore::kNotStored;
}
