#pragma once
// The engine's status codes; they never reach the user.

namespace table_internal {

enum class [[nodiscard]] TableStatus {
  kOk = 0,
  kNoTable = 1,
  kNoRecord = 2,
  kNoField = 3,
  kMissing = 4,
  kInvalid = 5,
  kAlreadyOpen = 6,
  kIoError = 7,
  kLocked = 8,
  kReadOnly = 9,
  kBadValue = 10,
  kBadKey = 11,
  kBadChain = 12,
  // A write or sync failed after the change could have reached the disk, and the former bytes
  // could not be put back: the table now reads as the disk holds it, the old state or the new.
  kUnknown = 13,
};

}  // namespace table_internal
