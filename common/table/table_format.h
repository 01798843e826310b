#pragma once
// The two stored formats of a record table and their invariants.
//
// Table file (rdb), all integers little-endian, texts GBK:
//   0   "XRDB"              4   version 0x00010000     8   creation DateTime (double)
//   16  record count        20  next record number     24  record size = 4 + sum of widths
//   28  84 reserved zero    112 field count n >= 1     116 n descriptors of 72 bytes
//   116 + 72 n              the record slots, record size each, in slot order
// Descriptor: 0 name (NUL within the first 17 bytes, zero-padded to 20), 20 type code,
//   24 value offset inside the record, 28 declared width (text only, else 0), 32 40 zero.
// Record: int32 record number (> 0 live, negated when deleted) then the values, unaligned.
//
// Companion file (rdt), blocks of 512 bytes, block k at 512 k:
//   block 0: "XRDT", version (= the table's), creation, block count (block 0 included),
//            free-block count, first free block (0 = none), 484 zero.
//   data block: previous, next (0 = last; free blocks chain through it too), used bytes
//            (1..500), 500 data bytes zero-padded.
// A value of L bytes takes ceil(L/500) blocks, every one full but the last; empty = block 0.
//
// What the engine keeps true when it writes (and so what a crash or a power cut can leave):
//   - a byte set is never written over: its new value goes into blocks no value uses (the free
//     chain first, then new blocks at the end), which are synced with the header words that take
//     them before the record names them; the record is synced before the old chain is freed. A
//     cut leaves the old value or the new one, at worst with blocks that nothing names;
//   - a record is synced before the count that makes it count, and the count after it; a
//     record or block past the count is surplus, cut at the next open;
//   - a whole-file change (purge, sort) is a new file synced, renamed over the old one, and its
//     folder synced (ReplaceFileWith in common/env.h);
//   - the companion's header words are read afresh and written under the range lock, so that
//     several holders of a table (other processes too) never give one block to two values; a
//     store holds it from taking its blocks until they are synced, and gives back the new blocks
//     at the end when it fails (a cut can still leave them counted: the next open mends that);
//   - a failed write or sync leaves its outcome unknown, as a cut at that moment would: the
//     engine writes back what was there (a record's former bytes, the former count) and syncs
//     it before it reports the failure; when that fails too it reports the outcome unknown,
//     takes the count and the records afresh from the disk, and frees no chain that a record on
//     the disk may name (the old chain and the new one both stay taken);
//   - blocks that no record names and that are not free (left by a failed store or a cut) go
//     back on the free chain when the table is next opened writable, with the table's count and
//     the companion's header locked: a store into a kept table holds the count's lock from
//     taking its blocks until its record names them, and a purge holds the header until it has
//     freed the chains of the records it dropped. The block count is then lowered to the last
//     block in use, so every counted block lies inside the file. The next words of a rebuilt
//     free chain are synced before the header words point at it;
//   - a byte set naming a block at or past the companion's block count owns no blocks: it reads
//     empty, and a writable open sets it to 0 before any later value could take that block;
//   - a record left marked deleted in a kept table is a delete cut off before its purge, which
//     the next open makes;
//   - reserved bytes, text padding and the unused data area of a data block are always zero.
//     A freed block keeps its words and data; only its "next" word counts (the free chain).
// A record whose changed bytes straddle a 512-byte sector boundary is written in one call: a
// kill cannot tear it, a power cut can (the format has no room for a journal). In the contract
// table the record number and the 数据 word are aligned words, which never straddle one; a
// tally's byte set is only written with its new record, before the count.
#include <cstdint>
#include <cstring>
#include <string>

namespace table_format {

inline constexpr char kTableSignature[4] = {'X', 'R', 'D', 'B'};
inline constexpr char kCompanionSignature[4] = {'X', 'R', 'D', 'T'};
inline constexpr int32_t kVersion = 0x00010000;

inline constexpr int kHeaderSize = 112;
inline constexpr int kFieldCountOffset = 112;
inline constexpr int kDescriptorsOffset = 116;
inline constexpr int kDescriptorSize = 72;
inline constexpr int kCreationOffset = 8;
inline constexpr int kCountOffset = 16;
inline constexpr int kNextNumberOffset = 20;
inline constexpr int kRecordSizeOffset = 24;
inline constexpr int kNameSize = 20;
inline constexpr int kMaxNameBytes = 16;

inline constexpr int kBlockSize = 512;
inline constexpr int kBlockData = 500;
inline constexpr int kBlockHeader = 12;
inline constexpr int kBlockCountOffset = 16;
inline constexpr int kFreeCountOffset = 20;
inline constexpr int kFirstFreeOffset = 24;

// Records are read in chunks of this many bytes (at least one record per chunk).
inline constexpr int kChunkBytes = 0x28000;
// Guard: a record size above this is not a table this engine opens.
inline constexpr int kMaxRecordSize = 1 << 20;
// How long a range lock is waited for.
inline constexpr int kLockWaitMs = 2000;

enum FieldType : int32_t {
  kByte = 1,
  kShort = 2,
  kInt = 3,
  kLong = 4,
  kFloat = 5,
  kDouble = 6,
  kBool = 7,
  kDate = 8,
  kRoutine = 9,
  kText = 10,
  kBytes = 11,
  kLongText = 12,
};

// Bytes a value of the type takes in the record (text: its declared width); 0 = unknown type.
inline int TypeWidth(int32_t type, int32_t declared) {
  static constexpr int kWidths[] = {0, 1, 2, 4, 8, 4, 8, 1, 8, 4, 0, 4, 4};
  if (type == kText) return declared;
  return type >= 1 && type <= 12 ? kWidths[type] : 0;
}
inline bool IsChainType(int32_t type) { return type == kBytes || type == kLongText; }

inline int32_t GetI32(const uint8_t* p) {
  int32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void PutI32(uint8_t* p, int32_t v) { std::memcpy(p, &v, 4); }
inline void PutF64(uint8_t* p, double v) { std::memcpy(p, &v, 8); }

// One field descriptor as the engine keeps it.
struct Field {
  std::string name;  // GBK bytes as stored
  int32_t type = 0;
  int32_t offset = 0;
  int32_t declared = 0;
  int width = 0;
};

}  // namespace table_format
