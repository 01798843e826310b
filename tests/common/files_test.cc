/*
 * Checks the file helpers against the real file system inside a scratch folder: the run and home
 * folders, whole-file writes, reads and copies, wildcard existence checks, the per-user temporary
 * folder and the modes of what gets made. Several tests swap the current Env for a wrapper to fail
 * a chosen counted call or to record each write, sync and rename. ScopedFaultEnv puts its wrapper
 * in place for one scope. Tests that call SetCurrentEnv by hand clear it with
 * SetCurrentEnv(nullptr) before their first assertion, so a failed check cannot leave the wrapper
 * installed for later tests.
 */
#include "common/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "common/env.h"
#include "tests/common/fake_platform.h"
#include "tests/common/fault_env.h"
#include "tests/common/scoped_variable.h"
#include "tests/common/scratch_folder.h"

namespace {

// Copies each character of s as one byte, so "ab" gives the two bytes 'a' and 'b'.
ByteSet Bytes(const std::string& s) { return ByteSet(s.begin(), s.end()); }

class FilesTest : public ::testing::Test {
 protected:
  // gtest makes a new fixture for each test, so each test gets its own ScratchFolder;
  // dir_.File(name) gives a path inside it.
  ScratchFolder dir_;
};

TEST_F(FilesTest, RunDirectoryIsTheTestFolderAndThenTheExecutables) {
  EXPECT_EQ(GetRunDirectory(), dir_.path());
  // A trailing slash is dropped: "dir/" reads back as "dir".
  SetRunDirectoryForTests(dir_.path() + "/");
  EXPECT_EQ(GetRunDirectory(), dir_.path());
  // An empty setting falls back to the folder of the running executable, found through
  // /proc/self/exe, again with no trailing slash.
  SetRunDirectoryForTests("");
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
  EXPECT_EQ(GetRunDirectory(), exe.parent_path().string());
  EXPECT_NE(GetRunDirectory().back(), '/');
  // Puts the scratch folder back as the run directory so the rest of the test behaves as at its
  // start.
  SetRunDirectoryForTests(dir_.path());
}

TEST_F(FilesTest, HomeDirectoryIsHome) {
  // The trailing slash of HOME is dropped as well.
  ScopedVariable home("HOME", "/home/clerk/");
  EXPECT_EQ(GetHomeDirectory(), "/home/clerk");
}

TEST_F(FilesTest, WriteReadAndTruncate) {
  std::string path = dir_.File("合同.rdb");
  // Zero bytes and 0xFF inside the data show that no byte ends the file early.
  ByteSet data = {0, 1, 2, 0xFF, 0, 'x'};
  ASSERT_TRUE(WriteBinaryToFile(path, data));
  EXPECT_EQ(ReadFileToBinary(path), data);
  ASSERT_TRUE(WriteBinaryToFile(path, Bytes("ab")));
  EXPECT_EQ(ReadFileToBinary(path), Bytes("ab"));
  // An empty write still leaves an empty file behind rather than removing it.
  ASSERT_TRUE(WriteBinaryToFile(path, {}));
  EXPECT_TRUE(FileExists(path));
  EXPECT_TRUE(ReadFileToBinary(path).empty());
}

TEST_F(FilesTest, FailuresGiveFalseOrEmpty) {
  EXPECT_TRUE(ReadFileToBinary(dir_.File("missing")).empty());
  // Reading a folder gives empty bytes, just as reading a missing file does; there is no separate
  // error value.
  EXPECT_TRUE(ReadFileToBinary(dir_.path()).empty());
  // A missing parent folder is not made on the way.
  EXPECT_FALSE(WriteBinaryToFile(dir_.File("no/such/file"), Bytes("x")));
  EXPECT_FALSE(CopyDiskFile(dir_.File("missing"), dir_.File("b")));
  // A failed copy leaves no target behind.
  EXPECT_FALSE(FileExists(dir_.File("b")));
  EXPECT_FALSE(DeleteDiskFile(dir_.File("missing")));
  // MakeDirectory makes only the last folder, never its missing parents.
  EXPECT_FALSE(MakeDirectory(dir_.File("a/b")));
  EXPECT_FALSE(FileExists(""));
}

TEST_F(FilesTest, CopyOverwritesTheTarget) {
  ASSERT_TRUE(WriteBinaryToFile(dir_.File("a"), Bytes("new contents")));
  // The target is longer than the source, so any leftover tail would show in the comparison below.
  ASSERT_TRUE(WriteBinaryToFile(dir_.File("b"), Bytes("old, and longer contents")));
  ASSERT_TRUE(CopyDiskFile(dir_.File("a"), dir_.File("b")));
  EXPECT_EQ(ReadFileToBinary(dir_.File("b")), Bytes("new contents"));
  EXPECT_EQ(ReadFileToBinary(dir_.File("a")), Bytes("new contents"));
}

// The real file system, noting each write's size and, in order, the syncs and renames.
class CopyWatch : public EnvWrapper {
 public:
  // The largest single WriteAt length seen on any file opened through this env; it bounds the
  // copy's buffer.
  size_t largest_write = 0;
  std::vector<std::string> steps;  // "sync", "rename", "sync folder"

  // Every opened file is wrapped, including files opened for reading; a failed open stays null.
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override {
    auto f = EnvWrapper::Open(path, mode);
    return f ? std::make_unique<Watched>(std::move(f), this) : nullptr;
  }
  bool Rename(const std::string& a, const std::string& b) override {
    steps.push_back("rename");
    return EnvWrapper::Rename(a, b);
  }
  bool SyncDirectory(const std::string& p) override {
    steps.push_back("sync folder");
    return EnvWrapper::SyncDirectory(p);
  }

 private:
  // Forwards every call to the real file and only records WriteAt sizes and syncs.
  class Watched : public FileWrapper {
   public:
    Watched(std::unique_ptr<File> f, CopyWatch* w) : FileWrapper(std::move(f)), w_(w) {}
    bool WriteAt(uint64_t o, const void* b, size_t n) override {
      w_->largest_write = std::max(w_->largest_write, n);
      return FileWrapper::WriteAt(o, b, n);
    }
    bool Sync() override {
      w_->steps.push_back("sync");
      return FileWrapper::Sync();
    }

   private:
    CopyWatch* w_;
  };
};

// The backup's copy: read and written a piece at a time (its memory does not grow with the
// file), synced before it takes the target's name, the folder synced after; a copy cut off by
// a failed write leaves the target as it was and no temporary file.
TEST_F(FilesTest, CopyGoesInPiecesAndReplacesTheTargetDurably) {
  // About three MiB plus an odd tail, so the copy needs several pieces of at most 1 MiB and ends
  // on a partial piece.
  ByteSet big(3 * 1024 * 1024 + 777);
  // The value mixes in the position and the 4096-byte block number, so a piece written at the
  // wrong offset or repeated would not compare equal.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i * 31 + i / 4096);
  ASSERT_TRUE(WriteBinaryToFile(dir_.File("合同.rdt"), big));
  ASSERT_TRUE(WriteBinaryToFile(dir_.File("copy.rdt"), Bytes("the earlier backup")));
  // Fails the n-th counted call (creations, writes, truncations and renames; syncs are not counted
  // here) for n = 1, 2, … until a copy gets through because its calls never reach n.
  for (int n = 1;; ++n) {
    SCOPED_TRACE(n);
    bool ok;
    {
      // A new FaultEnv for each n starts counting at zero, so n counts from the copy's first call.
      ScopedFaultEnv env;
      env->FailWrite(n);
      ok = static_cast<bool>(CopyDiskFile(dir_.File("合同.rdt"), dir_.File("copy.rdt")));
    }
    std::vector<std::string> names;
    ASSERT_TRUE(PosixEnv()->ListDirectory(dir_.path(), &names));
    // Exactly the source and the target, whether the copy failed or not: no temporary file is
    // left.
    EXPECT_EQ(names.size(), 2u);
    if (ok) break;
    EXPECT_EQ(ReadFileToBinary(dir_.File("copy.rdt")), Bytes("the earlier backup"));
    // Stops the loop if the copy keeps failing past 20 counted calls.
    ASSERT_LT(n, 20);
  }
  EXPECT_EQ(ReadFileToBinary(dir_.File("copy.rdt")), big);
  CopyWatch watch;
  SetCurrentEnv(&watch);
  // Copies to a new name, so the recorded steps cover a copy that makes its target.
  bool copied = static_cast<bool>(CopyDiskFile(dir_.File("合同.rdt"), dir_.File("copy2.rdt")));
  SetCurrentEnv(nullptr);
  ASSERT_TRUE(copied);
  EXPECT_EQ(ReadFileToBinary(dir_.File("copy2.rdt")), big);
  EXPECT_LE(watch.largest_write, size_t{1} << 20);
  // Exactly one file sync, then the rename, then the folder sync: the data is on disk before it
  // takes the name, and the new name is on disk afterwards.
  EXPECT_EQ(watch.steps, (std::vector<std::string>{"sync", "rename", "sync folder"}));
}

// Every replacement writes beside the file under a name of its own (process id and a count),
// so two writers of one file never write into each other's temporary file.
TEST_F(FilesTest, EachReplacementHasATemporaryNameOfItsOwn) {
  // Records the path of each file opened with kCreateNew, which here are the replacements'
  // temporary files.
  class Names : public EnvWrapper {
   public:
    std::vector<std::string> created;
    std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override {
      if (mode == OpenMode::kCreateNew) created.push_back(path);
      return EnvWrapper::Open(path, mode);
    }
  } names;
  SetCurrentEnv(&names);
  const std::string ini = dir_.File("配置.ini");
  // The second replacement runs only if the first one succeeds.
  bool written = ReplaceFileDurably(ini, Bytes("a")) && ReplaceFileDurably(ini, Bytes("b"));
  SetCurrentEnv(nullptr);
  ASSERT_TRUE(written);
  ASSERT_EQ(names.created.size(), 2u);
  EXPECT_NE(names.created[0], names.created[1]);
  for (const std::string& tmp : names.created) {
    // ReplacedPathOf maps each temporary name back to the file it replaced, and the temporary is
    // gone once renamed.
    EXPECT_EQ(ReplacedPathOf(tmp), ini) << tmp;
    EXPECT_FALSE(FileExists(tmp));
  }
  // Each of these names breaks the temporary form in some way (no id and count, an empty count, a
  // letter as the id, no ".new" ending, or no suffix at all), so each maps to itself.
  for (const char* other : {"/a/b.new", "/a/b.12-.new", "/a/b.x-3.new", "/a/b.ini", "/a/b.1-2"})
    EXPECT_EQ(ReplacedPathOf(other), other);
}

TEST_F(FilesTest, FoldersAndDelete) {
  std::string folder = dir_.File("租赁数据备份");
  ASSERT_TRUE(MakeDirectory(folder));
  EXPECT_TRUE(FileExists(folder));
  // Making a folder that already exists reports false.
  EXPECT_FALSE(MakeDirectory(folder));
  ASSERT_TRUE(WriteBinaryToFile(folder + "/x", Bytes("1")));
  EXPECT_TRUE(DeleteDiskFile(folder + "/x"));
  EXPECT_FALSE(FileExists(folder + "/x"));
}

TEST_F(FilesTest, ExistsWithWildcards) {
  ASSERT_TRUE(WriteBinaryToFile(dir_.File("出租数据.rdb"), Bytes("1")));
  ASSERT_TRUE(MakeDirectory(dir_.File("sub")));
  struct Case {
    std::string name;
    bool exists;
  } cases[] = {
      {"出租数据.rdb", true}, {"*.rdb", true},          {"出租??.rdb", true}, {"*", true},
      {"s?b", true},          {"*.rdt", false},         {"出租?.rdb", false}, {"x*", false},
      {"sub/*", false},       {"none/*", false},        {"*数据*", true},     {"*.*.rdb", false},
      {"**rdb", true},        {"出租数据.rdb?", false},
  };
  for (const Case& c : cases) EXPECT_EQ(FileExists(dir_.File(c.name)), c.exists) << c.name;
}

// The temporary folder is the user's own: made mode 0700, and never a link, a file or a folder
// that others may enter (another user could have put it there first).
TEST_F(FilesTest, TheTemporaryFolderIsTheUsersOwn) {
  // run stands for the session runtime folder, tmp for the shared temporary folder, and elsewhere
  // for a target that a planted link could point to.
  const std::string run = dir_.File("run"), tmp = dir_.File("tmp"), elsewhere = dir_.File("x");
  for (const std::string& d : {run, tmp, elsewhere}) ASSERT_EQ(mkdir(d.c_str(), 0700), 0);
  // The per-user folder under the shared TMPDIR for the user "clerk".
  const std::string mine = tmp + "/rentdesk-clerk";
  // runtime and user are the values for XDG_RUNTIME_DIR and USER, with std::nullopt meaning not
  // set. An empty folder means the call must refuse.
  const struct {
    const char* what;
    std::optional<std::string> runtime, user;
    std::function<void()> before;
    std::string folder;
  } cases[] = {
      {"the session's runtime folder", run, "clerk", [] {}, run + "/rentdesk/"},
      {"no runtime folder", std::nullopt, "clerk", [] {}, mine + "/"},
      {"a link in the runtime folder", run, "clerk",
       [&] { ASSERT_EQ(symlink(elsewhere.c_str(), (run + "/rentdesk").c_str()), 0); }, mine + "/"},
      {"a link planted in the shared folder", std::nullopt, "clerk",
       [&] { ASSERT_EQ(symlink(elsewhere.c_str(), mine.c_str()), 0); }, ""},
      {"a folder others may enter", std::nullopt, "clerk",
       [&] { ASSERT_EQ(mkdir(mine.c_str(), 0755), 0); }, ""},
      {"a file", std::nullopt, "clerk", [&] { ASSERT_TRUE(WriteBinaryToFile(mine, Bytes("x"))); },
       ""},
      {"no user name", std::nullopt, std::nullopt, [] {}, tmp + "/rentdesk/"},
      {"a user name with a slash", std::nullopt, "../clerk", [] {}, tmp + "/rentdesk/"},
  };
  ScopedVariable shared("TMPDIR", tmp);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears what earlier cases made or planted; remove_all takes away a link itself, not what it
    // points to.
    for (const std::string& d : {run + "/rentdesk", mine, tmp + "/rentdesk"}) {
      std::filesystem::remove_all(d);
    }
    c.before();
    ScopedVariable runtime("XDG_RUNTIME_DIR", c.runtime), user("USER", c.user);
    // A link in the runtime folder falls back to the per-user shared folder. A link, a 0755 folder
    // or a file at the per-user name gives "". With no usable user name, the call uses
    // tmp/rentdesk/.
    EXPECT_EQ(GetSpecialFolder(11), c.folder);
    struct stat st;
    if (!c.folder.empty()) {
      // lstat, so a link is judged as a link and not by its target's mode.
      ASSERT_EQ(lstat(c.folder.c_str(), &st), 0);
      EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
    // elsewhere must stay empty in every case.
    EXPECT_EQ(std::filesystem::is_empty(elsewhere), true) << "nothing is made through a link";
  }
  ScopedVariable none("TMPDIR", std::nullopt),
      user("USER", "rent-test-" + std::to_string(getpid()));
  ScopedVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
  // The user name includes the process id, so this run never meets a folder left by another run.
  const std::string fallback = "/tmp/rentdesk-rent-test-" + std::to_string(getpid());
  EXPECT_EQ(GetSpecialFolder(11), fallback + "/");
  // Removes the folder the fallback made under /tmp.
  std::filesystem::remove(fallback);
  EXPECT_EQ(GetSpecialFolder(5), "");
}

// The ledger, the settings file with the password and the backups are the user's alone: every
// file and folder the programs make is closed to others whatever the umask lets through, and a
// file written anew in place of one that others could read is closed too.
TEST_F(FilesTest, WhatTheProgramsMakeIsTheUsersAlone) {
  // With a zero umask nothing is masked, so any closed mode must come from the code itself.
  const mode_t umask_before = umask(0);
  const std::string older = dir_.File("旧配置.ini");
  std::ofstream(older) << "[用户设置]";
  // The older file starts readable by others, so its later case shows that a rewrite does not keep
  // the old mode.
  ASSERT_EQ(chmod(older.c_str(), 0644), 0);
  const struct {
    const char* what;
    std::function<bool()> make;
    std::string path;
    mode_t mode;
  } cases[] = {
      {"a durable write",
       [&] { return bool(WriteBinaryToFile(dir_.File("合同.rdb"), Bytes("x"))); },
       dir_.File("合同.rdb"), 0600},
      {"a working copy",
       [&] {
         // Writes with Durability::kScratch, which still has to give mode 0600.
         return bool(
             WriteBinaryToFile(dir_.File("出租数据.rdb"), Bytes("x"), Durability::kScratch));
       },
       dir_.File("出租数据.rdb"), 0600},
      {"a copy",
       [&] { return bool(CopyDiskFile(dir_.File("合同.rdb"), dir_.File("合同副本.rdb"))); },
       dir_.File("合同副本.rdb"), 0600},
      {"a file written anew over one others could read",
       [&] { return bool(WriteBinaryToFile(older, Bytes("[用户设置]"))); }, older, 0600},
      {"a folder", [&] { return MakeDirectory(dir_.File("租赁数据备份")); },
       dir_.File("租赁数据备份"), 0700},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(c.make());
    struct stat st;
    ASSERT_EQ(stat(c.path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, c.mode);
  }
  umask(umask_before);
}

TEST_F(FilesTest, BrowseForFolderAsksThePlatform) {
  FakePlatform platform;
  // The fake platform returns this folder and records every title it is asked with.
  platform.folder = "/home/clerk/备份";
  EXPECT_EQ(BrowseForFolder("请选择备份文件夹"), "/home/clerk/备份");
  ASSERT_EQ(platform.folder_titles.size(), 1u);
  EXPECT_EQ(platform.folder_titles[0], "请选择备份文件夹");
  // An empty answer from the platform gives an empty path.
  platform.folder = "";
  EXPECT_EQ(BrowseForFolder("x", true), "");
}

}  // namespace
