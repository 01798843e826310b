// The settings file written by two processes at once, each adding items of its own as fast as
// it can: every item of both is in the file at the end.
#include <gtest/gtest.h>

#include <string>

#include "common/ini.h"
#include "tests/common/child_process.h"
#include "tests/common/scratch_folder.h"

namespace {

TEST(SettingsProcesses, TwoWritersKeepEveryItemOfBoth) {
  ScratchFolder dir;
  const std::string ini = dir.File("配置.ini");
  constexpr int kEach = 200;
  // rentdesk's section, and tallybench's, the way the programs write them; every other item
  // goes in with the one-write form of several items.
  auto writer = [&](const std::string& section, const std::string& prefix) {
    return [=] {
      for (int i = 0; i < kEach; ++i) {
        const std::string key = prefix + std::to_string(i), value = std::to_string(i * 7);
        const Replacement r = i % 2 ? WriteIniItem(ini, section, key, value)
                                    : WriteIniItems(ini, section, {{key, value}});
        if (!r) return false;
      }
      return true;
    };
  };
  pid_t a = Child(writer("用户设置", "用户")), b = Child(writer("config", "价格"));
  ASSERT_EQ(ExitCode(a), 0);
  ASSERT_EQ(ExitCode(b), 0);
  int missing = 0;
  for (int i = 0; i < kEach; ++i) {
    missing += ReadIniItem(ini, "用户设置", "用户" + std::to_string(i)) != std::to_string(i * 7);
    missing += ReadIniItem(ini, "config", "价格" + std::to_string(i)) != std::to_string(i * 7);
  }
  EXPECT_EQ(missing, 0);
}

}  // namespace
