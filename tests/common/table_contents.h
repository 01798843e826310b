#pragma once
// What the tables in a folder hold, as one text: what the power-cut tests compare after each
// replayed cut.
#include <sstream>
#include <string>
#include <vector>

#include "common/env.h"
#include "common/table/table.h"
#include "common/text.h"

namespace table_contents {

// A byte set as its size and a hash of its bytes.
inline std::string Digest(const ByteSet& b) {
  uint64_t h = 1469598103934665603ull;
  for (uint8_t c : b) h = (h ^ c) * 1099511628211ull;
  return std::to_string(b.size()) + "#" + std::to_string(h);
}

// The dockets a docket table's bytes hold, one line each with every field.
inline std::string DocketsOf(const ByteSet& bytes, const std::string& scratch) {
  if (bytes.empty()) return "none";
  if (!ReplaceFile(scratch, bytes, Durability::kScratch) ||
      !OpenTable(scratch, "读单据", Durability::kScratch))
    return "unreadable docket table";
  std::ostringstream out;
  for (int r = 1; r <= GetRecordCount(); ++r) {
    EXPECT_TRUE(GoToRecord(r));
    out << "\n    ";
    for (int f = 1; f <= GetFieldCount(); ++f) out << ToText(ReadField(f)) << " ";
  }
  EXPECT_TRUE(CloseTable("读单据"));
  return out.str();
}

// Every record of the table at path, one text each: its fields in order, then its byte sets
// by their dockets (a docket table, read by way of the scratch file) or their bytes. False when
// the table does not open.
inline bool RecordTexts(const std::string& path, bool dockets, const std::string& scratch,
                        std::vector<std::string>* records) {
  records->clear();
  if (!OpenTable(path, "读")) return false;
  std::vector<std::vector<ByteSet>> sets;
  for (int r = 1; r <= GetRecordCount(); ++r) {
    EXPECT_TRUE(GoToRecord(r));
    std::ostringstream out;
    sets.emplace_back();
    for (int f = 1; f <= GetFieldCount(); ++f) {
      Value v;
      if (!ReadFieldChecked(f, &v)) out << "[unreadable] ";
      if (const ByteSet* b = std::get_if<ByteSet>(&v)) {
        sets.back().push_back(*b);
        out << "<set " << b->size() << "> ";
      } else {
        out << ToText(v) << " ";
      }
    }
    records->push_back(out.str());
  }
  EXPECT_TRUE(CloseTable("读"));
  for (size_t r = 0; r < sets.size(); ++r)
    for (const ByteSet& b : sets[r])
      (*records)[r] += "\n  " + (dockets ? DocketsOf(b, scratch) : Digest(b));
  return true;
}

// Every record of the table in folder: its fields in order, byte sets by their dockets (a
// docket table) or their bytes.
inline std::string ReadTable(const std::string& folder, const std::string& name, bool dockets) {
  std::vector<std::string> records;
  if (!RecordTexts(folder + "/" + name, dockets, folder + "/读单据.rdb", &records))
    return name + " does not open";
  std::ostringstream out;
  out << name << ": " << records.size() << " records\n";
  for (const std::string& r : records) out << r << "\n";
  return out.str();
}

}  // namespace table_contents
