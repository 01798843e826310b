#include "ledger/backup_at_exit.h"

#include "common/dates.h"
#include "common/files.h"
#include "common/record_fields.h"
#include "common/table/table.h"
#include "ledger/settings_window_file.h"

namespace {
constexpr const char* kBackupFolderName = "租赁数据备份";
constexpr const char* kContractFiles[] = {kContractTableFile, kContractCompanionFile};

// Makes the folder unless it is there. One that cannot be made fails the backup into it, which
// is not reported.
void EnsureFolder(const std::string& path) {
  if (!FileExists(path)) (void)MakeDirectory(path);
}
}  // namespace

std::string DefaultBackupFolder() { return GetHomeDirectory() + "/" + kBackupFolderName; }

std::string BackupStamp(DateTime t) { return DateTimeToText(t); }

std::string BackupFolderOfExit(const std::string& base, const std::string& stamp) {
  if (base.empty()) return DefaultBackupFolder() + "/" + stamp;
  return base + "/" + kBackupFolderName + "/" + stamp;
}

// Nothing is shown: a backup that cannot be made (a 备份目录 that does not exist, no access, a
// full disk) is simply not made, and the program ends. The dated folder appears only with both
// copies complete in it, so no folder of that name ever holds half a backup.
void MakeExitBackup() {
  std::string stamp = BackupStamp(GetCurrentDateTime());
  std::string base = ReadUserSetting(kBackupFolderKey);
  (void)CloseTable(kContractAlias);  // not open when the clerk left at the login
  EnsureFolder(DefaultBackupFolder());
  if (!base.empty()) EnsureFolder(base + "/" + kBackupFolderName);
  // A backup that is not made is not reported (see above).
  (void)ReplaceFolderWith(BackupFolderOfExit(base, stamp), [](const std::string& folder) {
    for (const char* name : kContractFiles) {
      if (!CopyDiskFile(RunPath(name), folder + "/" + name)) return false;
    }
    return true;
  });
}
