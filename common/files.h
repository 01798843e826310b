#pragma once
// Files and folders of the programs, through the file seam (common/env.h).
#include <string>

#include "common/env.h"
#include "common/value.h"

// The folder of the running program, without a trailing '/' (or the one a test set).
[[nodiscard]] std::string GetRunDirectory();
// Points GetRunDirectory at folder ("" = the executable's folder again).
void SetRunDirectoryForTests(const std::string& folder);
// The run directory joined with a file name: RunPath("合同.rdb").
[[nodiscard]] std::string RunPath(const std::string& name);
// The settings file 配置.ini of the run directory.
[[nodiscard]] std::string SettingsFilePath();
// Takes the lock of the lock file of that name in the run directory, without waiting. Each
// program holds its own for its whole run, so that a second copy started in the same folder
// finds it busy and ends before it touches a file; the kernel lets go of it when the program
// ends in any way.
[[nodiscard]] LockAttempt LockRunDirectory(const std::string& lock_name);
// The user's home folder (HOME), without a trailing '/'.
[[nodiscard]] std::string GetHomeDirectory();
// The user's documents folder, without a trailing '/': the desktop's (XDG_DOCUMENTS_DIR in
// user-dirs.dirs of the configuration folder XDG_CONFIG_HOME, else ~/.config; else the variable
// XDG_DOCUMENTS_DIR) when that is a folder, else the home folder; "" when neither is one.
[[nodiscard]] std::string GetDocumentsDirectory();
[[nodiscard]] bool FileExists(const std::string& path);
// Makes one folder level, durably (its parent folder is synced).
[[nodiscard]] bool MakeDirectory(const std::string& path);
// Copies the file in pieces (memory does not grow with its size) and replaces to with the copy
// in one step, durably.
Replacement CopyDiskFile(const std::string& from, const std::string& to);
[[nodiscard]] bool DeleteDiskFile(const std::string& path);
// The whole file; empty when it cannot be read.
[[nodiscard]] ByteSet ReadFileToBinary(const std::string& path);
// Replaces the file with bytes in one step (durably unless the caller rebuilds it at every use).
Replacement WriteBinaryToFile(const std::string& path, const ByteSet& bytes,
                              Durability durability = Durability::kDurable);
// Kind 11: this user's own temporary folder, with a trailing '/': "rentdesk" in the session's
// runtime folder (XDG_RUNTIME_DIR), else "rentdesk-<USER>" in the shared one (TMPDIR, else
// /tmp), made mode 0700 when missing; "" when neither is a folder of the user's own that no
// one else may enter, and for other kinds.
[[nodiscard]] std::string GetSpecialFolder(int kind);
// The folder dialog: the chosen path or "" when cancelled.
[[nodiscard]] std::string BrowseForFolder(const std::string& title, bool list_files = false);
