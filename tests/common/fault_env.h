#pragma once
// A file system for tests: the real one, except that it can fail the n-th write or stop
// writing altogether after it, as a failing or full disk would. Writes are WriteAt,
// Truncate and Rename calls and the creation of a file; with CountSyncs(true), File::Sync and
// Env::SyncDirectory count as writes too (a failed sync leaves the outcome unknown: the data
// may or may not be on the disk). Reads are never failed. A failed call sets errno: EIO for a
// single failure, ENOSPC for every failure from then on. OnlyFiles narrows the counted calls
// to some files (a temporary file that is to replace one counts as that file, and so does the
// folder sync after it is renamed).
#include <errno.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/env.h"

class FaultEnv : public EnvWrapper {
 public:
  // The n-th write from now (1 = the next one) fails with EIO; the others go through.
  void FailWrite(int n) { Arm(n, false); }
  // The n-th write from now and every later one fail with ENOSPC, as on a full disk.
  void StopWritesFrom(int n) { Arm(n, true); }
  // Every write goes through again.
  void Heal() { fail_at_ = 0; }
  // Syncs count as writes (and can fail) when on; off by default.
  void CountSyncs(bool on) { count_syncs_ = on; }
  // Files can be opened for reading only, as on a read-only disk or file.
  void DenyReadWrite(bool deny) { deny_rw_ = deny; }
  // Only calls on the files for which which(path) holds count (and can fail); all by default.
  void OnlyFiles(std::function<bool(const std::string& path)> which) { which_ = std::move(which); }
  // Writes attempted since the env was made.
  int writes() const { return writes_; }
  // Writes failed since the env was made.
  int failures() const { return failures_; }
  // What each counted call was ("write", "sync", "truncate", "rename", "create", "folder sync"
  // and the file's name), in order.
  const std::vector<std::string>& calls() const { return calls_; }

  // Called for each write; false (with errno set) when it is to fail.
  bool AllowWrite(const std::string& what = "write") {
    ++writes_;
    calls_.push_back(what);
    if (fail_at_ == 0 || writes_ < fail_at_) return true;
    if (!sticky_ && writes_ > fail_at_) return true;
    errno = sticky_ ? ENOSPC : EIO;
    ++failures_;
    return false;
  }
  // Called for each sync: a write when syncs count, else always allowed.
  bool AllowSync(const std::string& what = "sync") { return !count_syncs_ || AllowWrite(what); }
  // Whether calls on path count.
  bool Counts(const std::string& path) const { return !which_ || which_(ReplacedPathOf(path)); }

  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override;
  bool Rename(const std::string& from, const std::string& to) override {
    if (!Counts(to)) return EnvWrapper::Rename(from, to);
    if (!AllowWrite("rename " + Name(to))) return false;
    renamed_in_.insert(ParentFolder(to));
    return EnvWrapper::Rename(from, to);
  }
  bool SyncDirectory(const std::string& path) override {
    if (which_ && renamed_in_.erase(path) == 0) return EnvWrapper::SyncDirectory(path);
    return AllowSync("folder sync") && EnvWrapper::SyncDirectory(path);
  }

  // The last part of a path.
  static std::string Name(const std::string& path) { return path.substr(path.rfind('/') + 1); }

 private:
  void Arm(int n, bool sticky) {
    fail_at_ = writes_ + n;
    sticky_ = sticky;
  }
  int writes_ = 0;
  int failures_ = 0;
  int fail_at_ = 0;
  bool deny_rw_ = false;
  bool sticky_ = false;
  bool count_syncs_ = false;
  std::function<bool(const std::string&)> which_;
  std::set<std::string> renamed_in_;  // folders whose next sync follows a counted rename
  std::vector<std::string> calls_;
};

// A real file whose writes and syncs ask the env first.
class FaultFile : public FileWrapper {
 public:
  FaultFile(std::unique_ptr<File> real, FaultEnv* env, std::string name)
      : FileWrapper(std::move(real)), env_(env), name_(std::move(name)) {}
  bool WriteAt(uint64_t offset, const void* buf, size_t n) override {
    return env_->AllowWrite("write " + name_) && FileWrapper::WriteAt(offset, buf, n);
  }
  bool Truncate(uint64_t size) override {
    return env_->AllowWrite("truncate " + name_) && FileWrapper::Truncate(size);
  }
  bool Sync() override { return env_->AllowSync("sync " + name_) && FileWrapper::Sync(); }

 private:
  FaultEnv* env_;
  std::string name_;
};

inline std::unique_ptr<File> FaultEnv::Open(const std::string& path, OpenMode mode) {
  if (deny_rw_ && mode != OpenMode::kRead) return nullptr;
  if (!Counts(path)) return EnvWrapper::Open(path, mode);
  if ((mode == OpenMode::kCreateTruncate || mode == OpenMode::kCreateNew) &&
      !AllowWrite("create " + Name(path)))
    return nullptr;
  auto real = EnvWrapper::Open(path, mode);
  if (!real) return nullptr;
  return std::make_unique<FaultFile>(std::move(real), this, Name(path));
}

// Puts a FaultEnv in place for one scope.
class ScopedFaultEnv {
 public:
  ScopedFaultEnv() { SetCurrentEnv(&env_); }
  ~ScopedFaultEnv() { SetCurrentEnv(nullptr); }
  FaultEnv* operator->() { return &env_; }
  FaultEnv& env() { return env_; }

 private:
  FaultEnv env_;
};
