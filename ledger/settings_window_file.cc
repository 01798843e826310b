#include "ledger/settings_window_file.h"

#include "common/files.h"
#include "common/ini.h"
#include "common/text.h"

namespace {

constexpr char kSection[] = "用户设置";

}  // namespace

std::string ReadUserSetting(const std::string& key) {
  return ReadIniItem(SettingsFilePath(), kSection, key);
}

Replacement WriteUserSettings(const std::vector<std::pair<std::string, std::string>>& items) {
  return WriteIniItems(SettingsFilePath(), kSection, items);
}

std::string NotYetOnDiskText(const std::string& what) {
  return what + "已保存，但未能确认写入磁盘，断电后可能丢失。";
}

bool StoresAsWritten(const std::string& value) { return FromGbk(ToGbk(value)) == value; }
