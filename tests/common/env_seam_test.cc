// The file seam is whole: a file system that stands on another (EnvWrapper, FileWrapper) hands
// every call to it, so that a test's file system beneath decides every answer and nothing
// reaches the real disk past it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/env.h"
#include "common/files.h"
#include "tests/common/power_cut_env.h"

namespace {

// Notes every call it gets, by name, and answers each with a value of its own.
class NotingFile : public File {
 public:
  // The calls vector belongs to the caller and must outlive the file.
  explicit NotingFile(std::vector<std::string>* calls) : calls_(calls) {}
  bool ReadAt(uint64_t, void*, size_t, size_t* got) override {
    *got = 7;
    return Note("ReadAt");
  }
  bool WriteAt(uint64_t, const void*, size_t) override { return Note("WriteAt"); }
  bool Truncate(uint64_t) override { return Note("Truncate"); }
  bool Sync() override { return Note("Sync"); }
  // The comma operator notes the call first, then returns the fixed answer.
  int64_t Size() override { return Note("Size"), 4242; }
  bool Lock(uint64_t, uint64_t, int) override { return Note("Lock"); }
  bool Unlock(uint64_t, uint64_t) override { return Note("Unlock"); }
  std::string Identity() override { return Note("Identity"), "noted"; }

 private:
  bool Note(const char* call) {
    calls_->push_back(call);
    return true;
  }
  std::vector<std::string>* calls_;
};

// Records every Env call in calls and answers each with true, "noted", one listed name or a busy
// lock, which are the values the test checks for.
class NotingEnv : public Env {
 public:
  std::vector<std::string> calls;

  std::unique_ptr<File> Open(const std::string&, OpenMode) override {
    Note("Open");
    // The file shares this env's calls list, and making it notes nothing, so an Open case sees
    // exactly one entry.
    return std::make_unique<NotingFile>(&calls);
  }
  bool Exists(const std::string&) override { return Note("Exists"); }
  bool IsDirectory(const std::string&) override { return Note("IsDirectory"); }
  bool MakeDirectory(const std::string&) override { return Note("MakeDirectory"); }
  bool Remove(const std::string&) override { return Note("Remove"); }
  bool Rename(const std::string&, const std::string&) override { return Note("Rename"); }
  std::string IdentityOf(const std::string&) override { return Note("IdentityOf"), "noted"; }
  bool SyncDirectory(const std::string&) override { return Note("SyncDirectory"); }
  bool ListDirectory(const std::string&, std::vector<std::string>* names) override {
    *names = {"noted"};
    return Note("ListDirectory");
  }
  bool RemoveDirectory(const std::string&) override { return Note("RemoveDirectory"); }
  // Busy is the state the test checks, which tells this answer apart from a lock that was granted.
  LockAttempt LockFile(const std::string&, int) override {
    Note("LockFile");
    LockAttempt attempt;
    attempt.state = LockAttempt::kBusy;
    return attempt;
  }
  bool MakePrivateDirectory(const std::string&) override { return Note("MakePrivateDirectory"); }
  std::optional<std::string> Variable(const std::string&) override {
    return Note("Variable"), "noted";
  }
  std::string ExecutablePath() override { return Note("ExecutablePath"), "noted"; }
  std::string AbsolutePath(const std::string&) override { return Note("AbsolutePath"), "noted"; }

 private:
  bool Note(const char* call) {
    calls.push_back(call);
    return true;
  }
};

// Each call made through the wrapper reaches the env beneath it, once, and its answer comes
// back: the real disk's answer would differ from every one of them.
TEST(EnvSeam, AWrapperHandsEveryCallToItsTarget) {
  // The wrapper is given only the target's address. The target must outlive it, and declaring it
  // first ensures that.
  NotingEnv target;
  EnvWrapper env(&target);
  std::vector<std::string> names;
  const struct {
    const char* call;
    std::function<bool()> answered;
  } cases[] = {
      {"Open", [&] { return env.Open("/无/a", OpenMode::kRead) != nullptr; }},
      {"Exists", [&] { return env.Exists("/无/a"); }},
      {"IsDirectory", [&] { return env.IsDirectory("/无"); }},
      {"MakeDirectory", [&] { return env.MakeDirectory("/无/b"); }},
      {"Remove", [&] { return env.Remove("/无/a"); }},
      {"Rename", [&] { return env.Rename("/无/a", "/无/c"); }},
      {"IdentityOf", [&] { return env.IdentityOf("/无/a") == "noted"; }},
      {"SyncDirectory", [&] { return env.SyncDirectory("/无"); }},
      {"ListDirectory", [&] { return env.ListDirectory("/无", &names) && names.size() == 1; }},
      {"RemoveDirectory", [&] { return env.RemoveDirectory("/无/b"); }},
      {"LockFile", [&] { return env.LockFile("/无/lock", 0).state == LockAttempt::kBusy; }},
      {"MakePrivateDirectory", [&] { return env.MakePrivateDirectory("/无/私"); }},
      {"Variable", [&] { return env.Variable("HOME") == "noted"; }},
      {"ExecutablePath", [&] { return env.ExecutablePath() == "noted"; }},
      {"AbsolutePath", [&] { return env.AbsolutePath("a") == "noted"; }},
  };
  for (const auto& c : cases) {
    // Clearing before each call means the one-entry check proves the call reached the target once
    // and set off no other call.
    target.calls.clear();
    EXPECT_TRUE(c.answered()) << c.call;
    EXPECT_EQ(target.calls, std::vector<std::string>{c.call}) << c.call;
  }
}

TEST(EnvSeam, AFileWrapperHandsEveryCallToItsFile) {
  std::vector<std::string> calls;
  // The wrapper takes ownership of the NotingFile. calls is declared first, so it outlives the
  // file that writes to it.
  FileWrapper file(std::make_unique<NotingFile>(&calls));
  char buf[8];
  size_t got = 0;
  const struct {
    const char* call;
    std::function<bool()> answered;
  } cases[] = {
      {"ReadAt", [&] { return file.ReadAt(0, buf, sizeof buf, &got) && got == 7; }},
      {"WriteAt", [&] { return file.WriteAt(0, buf, sizeof buf); }},
      {"Truncate", [&] { return file.Truncate(0); }},
      {"Sync", [&] { return file.Sync(); }},
      {"Size", [&] { return file.Size() == 4242; }},
      {"Lock", [&] { return file.Lock(0, 1, 0); }},
      {"Unlock", [&] { return file.Unlock(0, 1); }},
      {"Identity", [&] { return file.Identity() == "noted"; }},
  };
  // This is the same check as for the env: each call is noted once and its answer comes back
  // unchanged.
  for (const auto& c : cases) {
    calls.clear();
    EXPECT_TRUE(c.answered()) << c.call;
    EXPECT_EQ(calls, std::vector<std::string>{c.call}) << c.call;
  }
}

// The user's own temporary folder, asked for through a test's file system that stands on a
// file system in memory, is made in memory.
TEST(EnvSeam, ThePrivateTemporaryFolderIsMadeWhereTheTestsFileSystemSays) {
  power_cut::MemoryEnv memory;
  // Seeds the memory file system; /内存/run is the folder the session's variable points to below.
  memory.Restore({{}, {"/内存/run"}}, "/内存", "/内存");
  // Overrides only Variable: XDG_RUNTIME_DIR points into memory and every other variable reads as
  // absent, while file calls pass on to memory.
  class Session : public EnvWrapper {
   public:
    using EnvWrapper::EnvWrapper;
    std::optional<std::string> Variable(const std::string& name) override {
      if (name == "XDG_RUNTIME_DIR") return "/内存/run";
      return std::nullopt;
    }
  } session(&memory);
  // The session is installed only around the one call and removed before the checks, because it is
  // a local that must not stay current after the test.
  SetCurrentEnv(&session);
  const std::string folder = GetSpecialFolder(11);
  SetCurrentEnv(nullptr);
  // The folder is the runtime folder plus rentdesk, with a trailing slash.
  EXPECT_EQ(folder, "/内存/run/rentdesk/");
  // This asks the memory file system directly, showing the folder was made there by the calls the
  // session passed on.
  EXPECT_TRUE(memory.IsDirectory("/内存/run/rentdesk"));
}

}  // namespace
