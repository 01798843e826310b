#pragma once
// rentdesk's own settings: the section "用户设置" of the settings file of the run directory,
// read and written afresh at every use.
#include <string>
#include <utility>
#include <vector>

#include "common/env.h"

// The value of key in "用户设置" (def when the file or the key is missing).
std::string ReadUserSetting(const std::string& key, const std::string& def = "");
// Stores the items key=value in "用户设置", all in one write of the settings file: all of them
// or none; what the write left in the file.
Replacement WriteUserSettings(const std::vector<std::pair<std::string, std::string>>& items);
// The message for settings in the file but not yet sure to be on the disk (its folder could
// not be synced): what + "已保存，但未能确认写入磁盘，断电后可能丢失。". No message may then claim
// that the old settings are still in effect: every later read gets the new ones.
std::string NotYetOnDiskText(const std::string& what);
// True when value reads back from the settings file exactly as written: values are kept as
// GBK, so a text holding characters GBK lacks would come back changed.
bool StoresAsWritten(const std::string& value);
