/*
 * Ties rentdesk's settings to kUserSettingsSection of SettingsFilePath(), with the not-yet-on-disk
 * message.
 */
#include "ledger/settings_window_file.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/record_fields.h"
#include "common/text.h"

std::string ReadUserSetting(const std::string& key, const std::string& def) {
  return ReadIniItem(SettingsFilePath(), kUserSettingsSection, key, def);
}

Replacement WriteUserSettings(const std::vector<std::pair<std::string, std::string>>& items) {
  return WriteIniItems(SettingsFilePath(), kUserSettingsSection, items);
}

std::string NotYetOnDiskText(const std::string& what) {
  return what + "已保存，但未能确认写入磁盘，断电后可能丢失。";
}

// Round-trips through GBK; any character that conversion alters makes the comparison fail.
bool StoresAsWritten(const std::string& value) { return FromGbk(ToGbk(value)) == value; }
