// Whole-file and whole-folder replacement under every failing write and sync: what the result
// says is what the disk holds, the old content or the new one whole, and no temporary file or
// folder is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/env.h"
#include "common/files.h"
#include "tests/common/fault_cases.h"
#include "tests/common/fault_env.h"
#include "tests/common/scratch_folder.h"

namespace {

using Names = std::vector<std::string>;

ByteSet Bytes(const std::string& s) { return ByteSet(s.begin(), s.end()); }

Names FolderNames(const std::string& folder) {
  Names names;
  (void)PosixEnv()->ListDirectory(folder, &names);  // none when it cannot be listed
  std::sort(names.begin(), names.end());
  return names;
}

// The writes op makes when nothing fails, after set_up has made its starting state.
int CleanWrites(const std::function<void()>& set_up, const std::function<Replacement()>& op) {
  set_up();
  ScopedFaultEnv env;
  env->CountSyncs(true);
  EXPECT_TRUE(op());
  return env->writes();
}

// Runs op under the fault case after set_up.
Replacement UnderFault(const FaultCase& c, const std::function<void()>& set_up,
                       const std::function<Replacement()>& op) {
  set_up();
  ScopedFaultEnv env;
  Arm(*env.operator->(), c);
  return op();
}

class ReplaceFaults : public ::testing::Test {
 protected:
  ScratchFolder dir_;
};

// A folder sync that fails once is tried again; one that keeps failing leaves the new file in
// place, and the result says so rather than claiming the old one.
TEST_F(ReplaceFaults, AFileIsOldOrNewWholeAsTheResultSays) {
  const std::string path = dir_.File("配置.ini");
  const ByteSet old_bytes = Bytes("[用户设置]\n用户名=张三\n"), new_bytes = Bytes("[x]\ny=1\n");
  auto set_up = [&] { ASSERT_TRUE(WriteBinaryToFile(path, old_bytes)); };
  auto replace = [&] { return ReplaceFileDurably(path, new_bytes); };
  std::set<Replacement::State> seen;
  for (const FaultCase& c : FaultCases(CleanWrites(set_up, replace))) {
    SCOPED_TRACE(Describe(c));
    const Replacement r = UnderFault(c, set_up, replace);
    EXPECT_EQ(ReadFileToBinary(path), r.new_in_place() ? new_bytes : old_bytes);
    EXPECT_EQ(FolderNames(dir_.path()), Names{"配置.ini"}) << "a temporary file is left";
    if (!c.sticky) {
      EXPECT_NE(r.state(), Replacement::kNewNotDurable);
    }
    seen.insert(r.state());
  }
  EXPECT_EQ(seen, (std::set<Replacement::State>{Replacement::kOldKept, Replacement::kNewNotDurable,
                                                Replacement::kNew}));
}

// The backup's folder: two copies made in a hidden folder and renamed to the dated name. The
// dated name holds both copies whole or (when nothing was there before) does not exist; a
// folder of the same name made earlier is replaced whole or kept whole.
TEST_F(ReplaceFaults, AFolderIsWholeUnderItsNameOrAbsent) {
  const std::string parent = dir_.File("租赁数据备份"), dated = parent + "/2024年5月6日9时30分";
  const Names pair = {"合同.rdb", "合同.rdt"};
  ASSERT_TRUE(WriteBinaryToFile(dir_.File("合同.rdb"), Bytes(std::string(3000, 'b'))));
  ASSERT_TRUE(WriteBinaryToFile(dir_.File("合同.rdt"), Bytes(std::string(70000, 't'))));
  auto copies = [&](const std::string& folder) {
    for (const std::string& name : pair) {
      if (!CopyDiskFile(dir_.File(name), folder + "/" + name)) return false;
    }
    return true;
  };
  auto back_up = [&] { return ReplaceFolderWith(dated, copies); };
  // What a folder holds: "new", "old" (the earlier backup), or what is wrong with it.
  auto holds = [&](const std::string& folder) -> std::string {
    if (FolderNames(folder) != pair) return "not the pair of files";
    const ByteSet rdb = ReadFileToBinary(folder + "/合同.rdb");
    if (rdb == ReadFileToBinary(dir_.File("合同.rdb")) &&
        ReadFileToBinary(folder + "/合同.rdt") == ReadFileToBinary(dir_.File("合同.rdt")))
      return "new";
    if (rdb == Bytes("earlier rdb") &&
        ReadFileToBinary(folder + "/合同.rdt") == Bytes("earlier rdt"))
      return "old";
    return "a mix";
  };
  for (bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "over an earlier backup" : "a first backup");
    auto set_up = [&] {
      std::filesystem::remove_all(parent);
      ASSERT_TRUE(MakeDirectory(parent));
      if (!earlier) return;
      ASSERT_TRUE(MakeDirectory(dated));
      ASSERT_TRUE(WriteBinaryToFile(dated + "/合同.rdb", Bytes("earlier rdb")));
      ASSERT_TRUE(WriteBinaryToFile(dated + "/合同.rdt", Bytes("earlier rdt")));
    };
    std::set<Replacement::State> seen;
    for (const FaultCase& c : FaultCases(CleanWrites(set_up, back_up))) {
      SCOPED_TRACE(Describe(c));
      const Replacement r = UnderFault(c, set_up, back_up);
      seen.insert(r.state());
      if (!c.sticky) {
        EXPECT_NE(r.state(), Replacement::kNewNotDurable);
      }
      if (r.new_in_place()) {
        EXPECT_EQ(holds(dated), "new");
        EXPECT_EQ(FolderNames(parent), Names{"2024年5月6日9时30分"});
        continue;
      }
      // Failed: the earlier backup is under its name as it was, or, when the disk refused to
      // give it its name back, whole in its hidden folder; nothing else is left.
      if (!earlier) {
        EXPECT_EQ(FolderNames(parent), Names{});
      } else if (std::filesystem::exists(dated)) {
        EXPECT_EQ(holds(dated), "old");
        EXPECT_EQ(FolderNames(parent), Names{"2024年5月6日9时30分"});
      } else {
        EXPECT_TRUE(c.sticky);
        const Names left = FolderNames(parent);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0][0], '.') << left[0];
        EXPECT_EQ(holds(parent + "/" + left[0]), "old");
      }
    }
    EXPECT_EQ(seen, (std::set<Replacement::State>{Replacement::kOldKept,
                                                  Replacement::kNewNotDurable, Replacement::kNew}));
  }
}

}  // namespace
