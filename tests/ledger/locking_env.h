#pragma once
// A file system for the tests: the real one, except that writes to the files named as locked
// fail from the moment they are named, also through files opened before, and that the files
// named as kept stay where they are: none is removed nor replaced by a rename (their writes in
// place still go through).
#include <memory>
#include <set>
#include <string>

#include "common/env.h"

namespace ledger_test {

class LockingEnv : public EnvWrapper {
 public:
  // The file names (without folder) whose writes fail now; a temporary file that is to replace
  // one counts as it.
  std::set<std::string> locked;
  // The file names (without folder) that can be neither removed nor renamed onto now.
  std::set<std::string> kept;

  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override {
    if (mode == OpenMode::kCreateTruncate && Locked(path)) return nullptr;
    std::unique_ptr<File> file = PosixEnv()->Open(path, mode);
    if (!file) return file;
    return std::make_unique<GuardedFile>(std::move(file), this, path);
  }
  bool Remove(const std::string& path) override { return !Kept(path) && PosixEnv()->Remove(path); }
  bool Rename(const std::string& from, const std::string& to) override {
    return !Locked(to) && !Kept(to) && PosixEnv()->Rename(from, to);
  }

  bool Kept(const std::string& path) const {
    return kept.count(path.substr(path.rfind('/') + 1)) > 0;
  }
  bool Locked(const std::string& path) const {
    const std::string replaced = ReplacedPathOf(path);
    return locked.count(replaced.substr(replaced.rfind('/') + 1)) > 0;
  }

 private:
  class GuardedFile : public FileWrapper {
   public:
    GuardedFile(std::unique_ptr<File> file, const LockingEnv* env, std::string path)
        : FileWrapper(std::move(file)), env_(env), path_(std::move(path)) {}
    bool WriteAt(uint64_t offset, const void* buf, size_t n) override {
      return !env_->Locked(path_) && FileWrapper::WriteAt(offset, buf, n);
    }
    bool Truncate(uint64_t size) override {
      return !env_->Locked(path_) && FileWrapper::Truncate(size);
    }

   private:
    const LockingEnv* env_;
    std::string path_;
  };
};

}  // namespace ledger_test
