#pragma once
// Every file the programs touch goes through this seam, so that tests can put a failing
// or crashing file system in place of the real one (see tests/common/fault_env.h). Every call
// of File and Env is pure: a file system answers each one itself, and one that means the real
// file system for the calls it does not change says so by being an EnvWrapper (FileWrapper).
// No result may be dropped unseen: a caller that goes on whatever happened says so with (void)
// and why.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/value.h"

// An open file: reads and writes at an offset, never through a shared position.
class File {
 public:
  virtual ~File() = default;
  // Reads up to n bytes at offset into buf; *got = bytes read (short at the end). False on error.
  [[nodiscard]] virtual bool ReadAt(uint64_t offset, void* buf, size_t n, size_t* got) = 0;
  // Writes n bytes at offset, all or fail.
  [[nodiscard]] virtual bool WriteAt(uint64_t offset, const void* buf, size_t n) = 0;
  // Cuts or extends the file to size bytes.
  [[nodiscard]] virtual bool Truncate(uint64_t size) = 0;
  // Returns once every write made to the file so far is on the disk.
  [[nodiscard]] virtual bool Sync() = 0;
  // The file's size in bytes, or -1 on error.
  [[nodiscard]] virtual int64_t Size() = 0;
  // Takes a write lock on [offset, offset+len), waiting up to timeout_ms. False when not had.
  [[nodiscard]] virtual bool Lock(uint64_t offset, uint64_t len, int timeout_ms) = 0;
  [[nodiscard]] virtual bool Unlock(uint64_t offset, uint64_t len) = 0;
  // Which file on the disk this is (the same text for two opens of one file); "" when it
  // cannot be told.
  [[nodiscard]] virtual std::string Identity() = 0;
};

class Env;
// The real file system.
[[nodiscard]] Env* PosixEnv();

// A lock held on a lock file: let go when destroyed, and by the kernel when the process ends,
// so a lock a killed program held never blocks the next one.
class HeldLock {
 public:
  virtual ~HeldLock() = default;
};

// What an attempt to take a lock came to.
struct LockAttempt {
  enum State {
    kHeld,         // held: `lock` keeps it
    kBusy,         // another open of the lock file (in this or another process) holds it
    kUnavailable,  // the lock file cannot be made or locked (a folder without write access)
  };
  State state = kUnavailable;
  std::unique_ptr<HeldLock> lock;
};

// kCreateNew fails when the file is already there.
enum class OpenMode { kRead, kReadWrite, kCreateTruncate, kCreateNew };

class Env {
 public:
  virtual ~Env() = default;
  // Opens path; nullptr when it cannot be opened in that mode.
  [[nodiscard]] virtual std::unique_ptr<File> Open(const std::string& path, OpenMode mode) = 0;
  [[nodiscard]] virtual bool Exists(const std::string& path) = 0;
  [[nodiscard]] virtual bool IsDirectory(const std::string& path) = 0;
  // Creates one folder level; the parent must exist.
  [[nodiscard]] virtual bool MakeDirectory(const std::string& path) = 0;
  [[nodiscard]] virtual bool Remove(const std::string& path) = 0;
  // Replaces to with from in one step.
  [[nodiscard]] virtual bool Rename(const std::string& from, const std::string& to) = 0;
  // File::Identity of the file path names now; "" when there is none or it cannot be told.
  [[nodiscard]] virtual std::string IdentityOf(const std::string& path) = 0;
  // Returns once the names in folder path (made, renamed or removed) are on the disk.
  [[nodiscard]] virtual bool SyncDirectory(const std::string& path) = 0;
  // The names in folder path (without "." and ".."); false when it cannot be listed.
  [[nodiscard]] virtual bool ListDirectory(const std::string& path,
                                           std::vector<std::string>* names) = 0;
  // Removes the empty folder path.
  [[nodiscard]] virtual bool RemoveDirectory(const std::string& path) = 0;
  // Takes the lock of the lock file at path (made empty when missing, never written), waiting
  // up to timeout_ms while another holds it. Locks are advisory: they keep out only those who
  // ask for the same lock.
  [[nodiscard]] virtual LockAttempt LockFile(const std::string& path, int timeout_ms) = 0;
  // Makes path a folder that only this user may enter (mode 0700) unless it is one already.
  // False when path is anything else: a link, a file, another user's folder, or a folder
  // others may enter.
  [[nodiscard]] virtual bool MakePrivateDirectory(const std::string& path) = 0;
  // Where the files are, as the running process sees it (common/env_process.h answers for the
  // real process).
  // The value of the environment variable name (HOME, TMPDIR, PATH); nullopt when unset.
  [[nodiscard]] virtual std::optional<std::string> Variable(const std::string& name) = 0;
  // The running program's own file, "" when it cannot be told.
  [[nodiscard]] virtual std::string ExecutablePath() = 0;
  // path made absolute against the working folder, "." and ".." resolved by name; path itself
  // when the working folder cannot be told.
  [[nodiscard]] virtual std::string AbsolutePath(const std::string& path) = 0;
};

// A file that passes every call on to another: the base of files that watch or change a few.
class FileWrapper : public File {
 public:
  explicit FileWrapper(std::unique_ptr<File> target) : target_(std::move(target)) {}
  bool ReadAt(uint64_t offset, void* buf, size_t n, size_t* got) override {
    return target_->ReadAt(offset, buf, n, got);
  }
  bool WriteAt(uint64_t offset, const void* buf, size_t n) override {
    return target_->WriteAt(offset, buf, n);
  }
  bool Truncate(uint64_t size) override { return target_->Truncate(size); }
  bool Sync() override { return target_->Sync(); }
  int64_t Size() override { return target_->Size(); }
  bool Lock(uint64_t offset, uint64_t len, int timeout_ms) override {
    return target_->Lock(offset, len, timeout_ms);
  }
  bool Unlock(uint64_t offset, uint64_t len) override { return target_->Unlock(offset, len); }
  std::string Identity() override { return target_->Identity(); }

 private:
  std::unique_ptr<File> target_;
};

// An env that passes every call on to another (the real one unless told): the base of envs
// that watch or change a few calls.
class EnvWrapper : public Env {
 public:
  explicit EnvWrapper(Env* target = PosixEnv()) : target_(target) {}
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override {
    return target_->Open(path, mode);
  }
  bool Exists(const std::string& path) override { return target_->Exists(path); }
  bool IsDirectory(const std::string& path) override { return target_->IsDirectory(path); }
  bool MakeDirectory(const std::string& path) override { return target_->MakeDirectory(path); }
  bool Remove(const std::string& path) override { return target_->Remove(path); }
  bool Rename(const std::string& from, const std::string& to) override {
    return target_->Rename(from, to);
  }
  std::string IdentityOf(const std::string& path) override { return target_->IdentityOf(path); }
  bool SyncDirectory(const std::string& path) override { return target_->SyncDirectory(path); }
  bool ListDirectory(const std::string& path, std::vector<std::string>* names) override {
    return target_->ListDirectory(path, names);
  }
  bool RemoveDirectory(const std::string& path) override { return target_->RemoveDirectory(path); }
  LockAttempt LockFile(const std::string& path, int timeout_ms) override {
    return target_->LockFile(path, timeout_ms);
  }
  bool MakePrivateDirectory(const std::string& path) override {
    return target_->MakePrivateDirectory(path);
  }
  std::optional<std::string> Variable(const std::string& name) override {
    return target_->Variable(name);
  }
  std::string ExecutablePath() override { return target_->ExecutablePath(); }
  std::string AbsolutePath(const std::string& path) override { return target_->AbsolutePath(path); }

 private:
  Env* target_;
};

// For test programs only: the real file system returns from its syncs at once (a power cut is
// simulated above the seam instead, tests/common/power_cut_env.h). The programs never call it.
void SkipSyncsForTests(bool skip);
// The env every common operation uses; PosixEnv() unless a test put another in place.
[[nodiscard]] Env* CurrentEnv();
// Puts env in place (nullptr = the real one back).
void SetCurrentEnv(Env* env);

// The folder part of path, without a trailing '/' ("/" for the root, "." for a bare name).
[[nodiscard]] std::string ParentFolder(const std::string& path);

// Whole-file helpers over CurrentEnv().
[[nodiscard]] bool ReadWholeFile(const std::string& path, ByteSet* out);

// What a written file must survive.
enum class Durability {
  kDurable,  // a power cut: the file is synced, and so is its folder when it gets a new name
  kScratch,  // nothing: a file rebuilt at every use (a sorted copy, a working file)
};

// What a replacement left at its path. True only when it did all it was asked: the new
// content in place and, when durable, on the disk.
class [[nodiscard]] Replacement {
 public:
  enum State {
    kOldKept,        // nothing was replaced: path holds what it held before
    kNewNotDurable,  // path holds the new content, but its folder could not be synced: until
                     // it is, a power cut may still bring the old content back
    kNew,            // path holds the new content (on the disk, when durable)
  };
  Replacement(State state = kOldKept) : state_(state) {}
  State state() const { return state_; }
  // Whatever a power cut may yet undo, path holds the new content now.
  bool new_in_place() const { return state_ != kOldKept; }
  explicit operator bool() const { return state_ == kNew; }

 private:
  State state_;
};

// Every whole-file replacement of the programs goes through here. fill writes the new content
// into a temporary file of a name no other writer uses, in path's folder; that file is then
// renamed over path, so a reader sees the old file or the new one whole, never a mix. Durable:
// the new file is synced before the rename, and the folder after it (tried again when that
// fails). A failure before the rename leaves path as it was and removes the temporary file.
Replacement ReplaceFileWith(const std::string& path, Durability durability,
                            const std::function<bool(File& file)>& fill);
// As ReplaceFileWith, the new content being bytes.
Replacement ReplaceFile(const std::string& path, const ByteSet& bytes, Durability durability);
Replacement ReplaceFileDurably(const std::string& path, const ByteSet& bytes);
// The path a temporary file of ReplaceFileWith stands in for (path itself for any other file).
[[nodiscard]] std::string ReplacedPathOf(const std::string& path);
// Makes the folder path whole or not at all, durably: fill puts its files (synced) into a new
// folder of a hidden temporary name beside path; the folder is then synced and renamed to path
// (a folder already there goes, once the new one has its name). When fill or a step fails,
// the temporary folder and what fill put in it are removed and path is as it was. fill may
// make files only, no folders.
Replacement ReplaceFolderWith(const std::string& path,
                              const std::function<bool(const std::string& folder)>& fill);
