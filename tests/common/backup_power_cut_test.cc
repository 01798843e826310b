// Power cuts during the backup's folders: each exit's copies are made in a hidden folder and
// renamed to the dated name, so after any cut a dated folder holds both contract files whole,
// from one exit, or is not there; one acknowledged is never lost.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/env.h"
#include "common/files.h"
#include "tests/common/power_cut_env.h"
#include "tests/common/scratch_folder.h"
#include "tests/common/table_test_util.h"

namespace {

using power_cut::CutReplay;
using power_cut::PowerCutEnv;

const char* const kPair[] = {"合同.rdb", "合同.rdt"};

// The contract files of one exit: 1 and 2 differ in every byte and in length.
std::map<std::string, ByteSet> Sources(int exit) {
  return {{"合同.rdb", Pattern(60000 + 700 * exit, exit)},
          {"合同.rdt", Pattern(250000 + 900 * exit, 10 + exit)}};
}

// What the backup folder shows a clerk: each visible folder with the exit its pair of files
// comes from, or what is wrong with it. Hidden folders (a name starting with '.') are the
// backup's own work and are left out.
std::string Backups(const std::string& folder) {
  const std::string parent = folder + "/租赁数据备份";
  std::vector<std::string> names;
  if (!CurrentEnv()->ListDirectory(parent, &names)) return "no backup folder";
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string& name : names) {
    if (name[0] == '.') continue;
    std::string from = "torn";
    for (int exit : {1, 2}) {
      bool whole = true;
      for (const auto& [file, bytes] : Sources(exit)) {
        ByteSet b;
        whole = whole && ReadWholeFile(parent + "/" + name + "/" + file, &b) && b == bytes;
      }
      if (whole) from = "exit " + std::to_string(exit);
    }
    out += name + ": " + from + "\n";
  }
  return out;
}

TEST(BackupPowerCut, ADatedFolderHoldsOneExitsPairWholeOrIsNotThere) {
  ScratchFolder dir;
  const std::string run = dir.File("run"), backups = run + "/租赁数据备份";
  ASSERT_TRUE(MakeDirectory(run) && MakeDirectory(backups));
  for (const auto& [name, bytes] : Sources(1))
    ASSERT_TRUE(ReplaceFileDurably(run + "/" + name, bytes));
  PowerCutEnv env(run);
  SetCurrentEnv(&env);
  CutReplay replay(env, Backups, dir.File("check"));
  auto back_up = [&](const std::string& stamp) {
    return [&, stamp] {
      return static_cast<bool>(ReplaceFolderWith(backups + "/" + stamp, [&](const std::string& f) {
        for (const char* name : kPair) {
          if (!CopyDiskFile(run + "/" + name, f + "/" + name)) return false;
        }
        return true;
      }));
    };
  };
  replay.Step(back_up("2024年5月6日9时30分"));
  replay.Step([&] {
    bool ok = true;
    for (const auto& [name, bytes] : Sources(2))
      ok = ok && static_cast<bool>(ReplaceFileDurably(run + "/" + name, bytes));
    return ok;
  });
  replay.Step(back_up("2024年5月6日17时5分"));
  SetCurrentEnv(nullptr);
  EXPECT_EQ(replay.steps().back().after,
            "2024年5月6日17时5分: exit 2\n2024年5月6日9时30分: exit 1\n");
  replay.Replay(300);
}

}  // namespace
