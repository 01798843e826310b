// The operations the programs call, on the current table of the open-table list.
#include "common/table/table.h"

#include <utility>

#include "common/table/field_codec.h"
#include "common/table/open_tables.h"
#include "common/table/table_sort.h"
#include "common/text.h"

using table_internal::CurrentTable;
using table_internal::SetStatus;
using table_internal::TableFile;
using table_internal::TableStatus;

namespace {

constexpr char kNoTableText[] = "未指定当前数据库或者指定数据库未打开";
constexpr char kNoFieldText[] = "指定字段不存在";

// Index of the field a key names in table t, or -1.
int FieldIndex(TableFile& t, const FieldKey& key) {
  // A number key is 1-based and checked against the field count: with 3 fields, 3 gives index 2,
  // while 0 or 4 give -1. A name key goes through FindFieldUtf8, which remembers names already
  // looked up.
  if (const int* n = std::get_if<int>(&key))
    return *n >= 1 && *n <= static_cast<int>(t.fields().size()) ? *n - 1 : -1;
  return t.FindFieldUtf8(std::get<std::string>(key));
}

// The current table; when there is none, records the failure.
TableFile* Current() {
  // Record operations go through here so that a missing table leaves kNoTable as the last status.
  // The count getters call CurrentTable directly and record nothing.
  TableFile* t = CurrentTable();
  if (!t) SetStatus(TableStatus::kNoTable);
  return t;
}

}  // namespace

bool OpenTable(const std::string& path, const std::string& alias, Durability durability) {
  // Checked before anything is opened, so a second handle on the same file is refused and the
  // table already open is left untouched.
  if (table_internal::IsFileOpen(path)) return SetStatus(TableStatus::kAlreadyOpen);
  TableStatus st;
  auto table = TableFile::Open(path, durability, &st);
  if (!table) return SetStatus(st);
  table_internal::AddOpenTable(std::move(table), alias);
  return SetStatus(TableStatus::kOk);
}

bool SelectTable(const std::string& alias) {
  return SetStatus(table_internal::SelectOpenTable(alias) ? TableStatus::kOk
                                                          : TableStatus::kNoTable);
}

bool CloseTable(const std::string& alias) {
  return SetStatus(table_internal::CloseOpenTable(alias) ? TableStatus::kOk
                                                         : TableStatus::kNoTable);
}

void CloseAllTables() { table_internal::CloseEveryTable(); }

int GetRecordCount() {
  TableFile* t = CurrentTable();
  return t ? t->count() : 0;
}

int GetFieldCount() {
  TableFile* t = CurrentTable();
  return t ? static_cast<int>(t->fields().size()) : 0;
}

bool GoToRecord(int n) {
  TableFile* t = Current();
  if (!t) return false;
  // Clamps into the records. With count 5, n = 9 gives position 4 (the last record). With n = 0 or
  // an empty table, it gives position 0.
  t->position = std::max(std::min(n, t->count()) - 1, 0);
  return SetStatus(TableStatus::kOk);
}

bool SkipRecords(int k) {
  TableFile* t = Current();
  if (!t) return false;
  int32_t count = t->count(), pos = t->position;
  // A zero step succeeds even on an empty table or at either end.
  if (k == 0) return SetStatus(TableStatus::kOk);
  // Stepping forward from after the last record, or back from before the first, reports kNoRecord
  // and leaves the position as it was.
  if (count == 0 || (k > 0 && pos >= count) || (k < 0 && pos < 0))
    return SetStatus(TableStatus::kNoRecord);
  // Summed in 64 bits so a huge k cannot overflow, then clamped to -1..count. With pos 3, count 5
  // and k 10, the position becomes 5, after the last record.
  int64_t to = int64_t{pos} + k;
  t->position =
      static_cast<int32_t>(k > 0 ? std::min<int64_t>(count, to) : std::max<int64_t>(-1, to));
  return SetStatus(TableStatus::kOk);
}

bool ReadFieldChecked(const FieldKey& field, Value* out) {
  *out = std::monostate{};
  TableFile* t = CurrentTable();
  // Unlike Current(), this path passes a status text along with each failure status.
  if (!t) return SetStatus(TableStatus::kNoTable, kNoTableText);
  int i = FieldIndex(*t, field);
  if (i < 0) return SetStatus(TableStatus::kNoField, kNoFieldText);
  return SetStatus(t->Read(i, out));
}

Value ReadField(const FieldKey& field) {
  Value v;
  (void)ReadFieldChecked(field, &v);  // v stays the zero value on failure
  return v;
}

bool WriteField(const FieldKey& field, Value value) {
  TableFile* t = Current();
  if (!t) return false;
  int i = FieldIndex(*t, field);
  if (i < 0) return SetStatus(TableStatus::kNoField);
  return SetStatus(t->WriteOne(i, std::move(value)));
}

bool AppendRecord(const std::vector<Value>& values) {
  TableFile* t = Current();
  return t && SetStatus(t->Append(values));
}

bool ModifyRecord(const std::vector<Value>& values) {
  TableFile* t = Current();
  return t && SetStatus(t->Modify(values));
}

bool ModifyRecords(int rows, const RowValues& row, std::vector<int>* failed) {
  // ModifyRun always needs somewhere to put failed rows, so a local list stands in when the caller
  // gives none.
  std::vector<int> mine;
  TableFile* t = Current();
  if (!t) {
    // With no table, every row 0..rows-1 counts as not written.
    for (int k = 0; failed && k < rows; ++k) failed->push_back(k);
    return false;
  }
  return SetStatus(t->ModifyRun(rows, row, failed ? failed : &mine));
}

bool DeleteRecord() {
  TableFile* t = Current();
  return t && SetStatus(t->Delete());
}

bool PurgeDeletedRecords() {
  TableFile* t = Current();
  return t && SetStatus(t->Purge());
}

bool ClearTable() {
  TableFile* t = Current();
  return t && SetStatus(t->Clear());
}

bool LastOutcomeUnknown() {
  return table_internal::LastStatus() == static_cast<int>(TableStatus::kUnknown);
}

bool SortTableToFile(const std::string& target, const std::vector<std::string>& keys,
                     const std::vector<bool>& ascending, Durability durability) {
  TableFile* t = Current();
  if (!t) return false;
  if (table_internal::IsFileOpen(target)) return SetStatus(TableStatus::kAlreadyOpen);
  std::vector<std::string> gbk;
  // Stored field names are GBK bytes, so the UTF-8 key names are converted before the sort looks
  // them up.
  for (const auto& k : keys) gbk.push_back(ToGbk(k));
  return SetStatus(table_internal::SortToFile(*t, target, gbk, ascending, durability));
}
