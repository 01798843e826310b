#pragma once
// Checks a table file and its companion as stored, without the engine: every counted record
// and every counted block lies inside its file, every byte set's chain is whole, no block is
// named twice (by two records, or twice in one chain), and no named block is on the free chain.
#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>
#include <string>

#include "common/env.h"

namespace table_check {

inline int32_t Word(const ByteSet& b, size_t at) {
  int32_t v = 0;
  if (at + 4 <= b.size()) std::memcpy(&v, b.data() + at, 4);
  return v;
}

// The problems found in the table at rdb_path (and its companion), one per line; "" when none.
inline std::string Problems(const std::string& rdb_path) {
  std::ostringstream out;
  ByteSet t;
  if (!ReadWholeFile(rdb_path, &t) || t.size() < 116) return "table file unreadable\n";
  const int32_t count = Word(t, 16), size = Word(t, 24), fields = Word(t, 112);
  const size_t start = 116 + 72 * static_cast<size_t>(fields);
  if (count < 0 || size <= 0 || start + static_cast<size_t>(count) * size > t.size())
    return "records counted past the end of the table file\n";
  std::map<int32_t, int32_t> chains;  // byte-set field: its offset in the record
  for (int32_t i = 0; i < fields; ++i) {
    const int32_t type = Word(t, 116 + 72 * static_cast<size_t>(i) + 20);
    if (type == 11 || type == 12) chains[i] = Word(t, 116 + 72 * static_cast<size_t>(i) + 24);
  }
  if (chains.empty()) return "";
  const std::string stem = rdb_path.substr(0, rdb_path.rfind('.'));
  ByteSet c;
  if (!ReadWholeFile(stem + ".rdt", &c) && !ReadWholeFile(stem + ".RDT", &c))
    return "companion file unreadable\n";
  const int32_t blocks = Word(c, 16), free_count = Word(c, 20), first_free = Word(c, 24);
  if (blocks < 1 || static_cast<size_t>(blocks) * 512 > c.size())
    out << "blocks counted past the end of the companion: " << blocks << " counted, "
        << c.size() / 512 << " in the file\n";
  const int32_t inside = static_cast<int32_t>(std::min<size_t>(blocks, c.size() / 512));
  std::map<int32_t, std::string> owner;
  for (int32_t r = 0; r < count; ++r) {
    for (const auto& [field, offset] : chains) {
      const std::string who =
          "record " + std::to_string(r + 1) + " field " + std::to_string(field + 1);
      int32_t cur = Word(t, start + static_cast<size_t>(r) * size + offset);
      for (int steps = 0; cur != 0; ++steps) {
        if (cur < 1 || cur >= inside) {
          out << who << " names block " << cur << " outside the counted blocks\n";
          break;
        }
        auto [it, fresh] = owner.emplace(cur, who);
        if (!fresh) {
          out << "block " << cur << " named by " << it->second << " and by " << who << "\n";
          break;
        }
        const int32_t used = Word(c, static_cast<size_t>(cur) * 512 + 8);
        if (used < 1 || used > 500) out << who << ": block " << cur << " holds " << used << "\n";
        cur = Word(c, static_cast<size_t>(cur) * 512 + 4);
      }
    }
  }
  int32_t cur = first_free;
  for (int32_t walked = 0; walked < free_count && cur != 0; ++walked) {
    if (cur < 1 || cur >= inside) {
      out << "free chain leaves the counted blocks at " << cur << "\n";
      break;
    }
    auto [it, fresh] = owner.emplace(cur, "the free chain");
    if (!fresh) {
      out << "free block " << cur << " is named by " << it->second << "\n";
      break;
    }
    cur = Word(c, static_cast<size_t>(cur) * 512 + 4);
  }
  return out.str();
}

}  // namespace table_check
