// Giving back the blocks of a companion file that nothing names and that are not free: what a
// failed store or a cut leaves behind. Runs when a table is opened writable.
#include <algorithm>

#include "common/table/companion_file.h"
#include "common/table/table_format.h"

namespace table_internal {
namespace tf = table_format;

std::vector<bool> CompanionFile::Named(const std::vector<int32_t>& firsts, int32_t limit,
                                       int32_t* last) {
  std::vector<bool> named(static_cast<size_t>(limit), false);
  *last = 0;
  for (int32_t first : firsts) {
    // A chain that loops or runs into another one stops at the first block already seen.
    for (int32_t cur = first; cur > 0 && cur < limit && !named[static_cast<size_t>(cur)];) {
      named[static_cast<size_t>(cur)] = true;
      *last = std::max(*last, cur);
      if (!ReadNext(cur, &cur)) break;
    }
  }
  return named;
}

bool CompanionFile::FreeChainSound(const std::vector<bool>& named, int32_t limit,
                                   std::vector<bool>* free) {
  if ((free_count_ == 0) != (first_free_ == 0)) return false;
  int32_t cur = first_free_;
  for (int32_t walked = 0; walked < free_count_; ++walked) {
    if (cur < 1 || cur >= limit || named[static_cast<size_t>(cur)] ||
        (*free)[static_cast<size_t>(cur)])
      return false;
    (*free)[static_cast<size_t>(cur)] = true;
    if (!ReadNext(cur, &cur)) return false;
  }
  return true;
}

// Every next word is durable before the header points at the chain: a cut in between leaves the
// old header, whose chain now runs through unnamed blocks only.
bool CompanionFile::Relink(const std::vector<int32_t>& free, int32_t count) {
  window_blocks_ = 0;
  for (size_t i = 0; i < free.size(); ++i) {
    uint8_t w[4];
    tf::PutI32(w, i + 1 < free.size() ? free[i + 1] : 0);
    if (!file_->WriteAt(static_cast<uint64_t>(free[i]) * tf::kBlockSize + 4, w, sizeof w))
      return false;
  }
  if (!free.empty() && !Sync()) return false;
  blocks_ = count;
  free_count_ = static_cast<int32_t>(free.size());
  first_free_ = free.empty() ? 0 : free[0];
  return WriteHeaderWords() && Sync();
}

bool CompanionFile::Reclaim(const std::vector<int32_t>& named_firsts) {
  if (!writable_) return true;
  HeaderLock lock(this);
  if (!lock.held()) return false;
  const int64_t size = file_->Size();
  if (size < 0) return false;
  // Only blocks inside the file can hold a value; the rest of the count is given up.
  const int32_t limit =
      static_cast<int32_t>(std::min<int64_t>(blocks_, std::max<int64_t>(1, size / tf::kBlockSize)));
  int32_t last = 0;
  const std::vector<bool> named = Named(named_firsts, limit, &last);
  std::vector<bool> on_chain(static_cast<size_t>(limit), false);
  bool sound = limit == blocks_ && FreeChainSound(named, limit, &on_chain);
  for (int32_t b = 1; sound && b < limit; ++b)
    sound = named[static_cast<size_t>(b)] || on_chain[static_cast<size_t>(b)];
  if (sound) return true;
  const int32_t count = last + 1;
  std::vector<int32_t> unnamed;
  for (int32_t b = 1; b < count; ++b)
    if (!named[static_cast<size_t>(b)]) unnamed.push_back(b);
  if (!Relink(unnamed, count)) return false;
  const uint64_t end = static_cast<uint64_t>(count) * tf::kBlockSize;
  return static_cast<uint64_t>(size) <= end || (file_->Truncate(end) && Sync());
}

}  // namespace table_internal
