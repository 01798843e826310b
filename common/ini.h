#pragma once
// The settings file: sections of key=value lines, GBK on disk, names matched without regard
// to letter case, read and written at every use. A file that an editor saved as UTF-8 reads
// as well; the next write stores it as GBK. The lines' rules are in common/ini_lines.h.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/env.h"

// The value of key in section, or def ("" when none) when the file, section or key is missing
// (a name that is not UTF-8 names none).
[[nodiscard]] std::string ReadIniItem(const std::string& path, const std::string& section,
                                      const std::string& key, const std::string& def = "");
// Writes key=value (a value that begins or ends with a blank between double quotes); key
// nullopt deletes the section, value nullopt deletes the key.
// The file is read and replaced whole under the lock of IniLockPath, so a failed write leaves
// the old file as it was and two programs writing it at once keep each other's items. Refused
// (old file kept) also for a name or value with a line break, a section with ']', a key with
// '=' or starting with '[', a name that is not UTF-8, and when another writer holds the lock
// for seconds.
Replacement WriteIniItem(const std::string& path, const std::string& section,
                         const std::optional<std::string>& key,
                         const std::optional<std::string>& value);
// Writes the items key=value into section in one replacement, in this order: all of them or
// none. Refused as a whole when WriteIniItem would refuse one of them.
Replacement WriteIniItems(const std::string& path, const std::string& section,
                          const std::vector<std::pair<std::string, std::string>>& items);
// The lock file of the settings file at path: "." + its name + ".lock", beside it.
std::string IniLockPath(const std::string& path);
