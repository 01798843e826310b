// rentdesk and tallybench as separate processes in one folder, each on its scripted desktop:
// a second copy of either program says so and ends touching no file, a killed copy never
// blocks the next, the two programs run together, and both writing the settings file at once
// never lose each other's items.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "common/dates.h"
#include "common/files.h"
#include "common/ini.h"
#include "common/message_box.h"
#include "ledger/login_window.h"
#include "ledger/main_window.h"
#include "ledger/program_entry.h"
#include "ledger/settings_window.h"
#include "platform/scripted/scripted_platform.h"
#include "tally/tally_program.h"
#include "tally/tally_window.h"
#include "tests/common/child_process.h"
#include "tests/common/scoped_variable.h"

namespace {

using Script = std::function<void(ScriptedPlatform&)>;

// Runs a program's entry on a scripted desktop: true when the script matched and the entry
// returned `code` (else the complaint goes to stderr).
bool RunProgram(const std::function<int()>& entry, const Script& script, int code) {
  ScriptedPlatform desk;
  desk.SetNow(MakeDateTime(2024, 5, 6, 9, 30, 0));
  script(desk);
  int got = -1;
  std::string failure;
  const bool matched = RunScripted(
      desk, [&] { got = entry(); }, &failure);
  if (!matched) std::fprintf(stderr, "script: %s\n", failure.c_str());
  if (got != code) std::fprintf(stderr, "exit code %d, not %d\n", got, code);
  return matched && got == code;
}

bool Rentdesk(const Script& script, int code = 0) { return RunProgram(ProgramEntry, script, code); }
bool Tallybench(const Script& script, int code = 0) {
  return RunProgram(TallybenchEntry, script, code);
}

// A program run that holds still at a point of its script until told to go on.
using HoldingRun = std::function<bool(std::function<void()> hold)>;

// Starts the run in a child process and returns once it holds (it goes on when `release` is
// given).
pid_t StartHolding(const HoldingRun& run, Signal* release) {
  Signal holding;
  pid_t pid = Child([&] {
    return run([&] {
      holding.Give();
      release->Await();
    });
  });
  EXPECT_TRUE(holding.Await());
  return pid;
}

// rentdesk: the clerk logs in, `inside` runs, the clerk leaves.
Script LogInAndLeave(std::function<void()> inside) {
  return [inside](ScriptedPlatform& s) {
    s.MouseDown(LoginWindow::透明标签1).Do(inside).ChooseMenu(MainWindow::退出系统);
  };
}

// tallybench: `inside` runs, the window is closed (nothing typed, so nothing is asked).
Script OpenAndClose(std::function<void()> inside) {
  return [inside](ScriptedPlatform& s) { s.Do(inside).Close(TallyWindow::self); };
}

class ProgramsInOneFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "rent-two-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    run_ = root_ + "/run";
    ASSERT_TRUE(MakeDirectory(run_) && MakeDirectory(root_ + "/home"));
    home_.Set(root_ + "/home");
    runtime_.Set(root_);
    SetRunDirectoryForTests(run_);
  }
  void TearDown() override {
    SetRunDirectoryForTests("");
    std::filesystem::remove_all(root_);
  }

  // Every file under the test's folders with its bytes and the time it was last changed.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_)) {
      struct stat st;
      if (stat(e.path().c_str(), &st) != 0) continue;
      std::string what = std::to_string(st.st_mtim.tv_sec) + "." +
                         std::to_string(st.st_mtim.tv_nsec) + " " + std::to_string(st.st_size);
      if (e.is_regular_file()) {
        ByteSet b = ReadFileToBinary(e.path().string());
        what += " " + std::string(b.begin(), b.end());
      }
      files[e.path().string()] = what;
    }
    return files;
  }

  // Starts `first` and runs `second` while it holds, then lets the first one end; the exit
  // codes of both, and the files before and after the second.
  std::pair<int, int> WhileOneRuns(const HoldingRun& first, const std::function<bool()>& second,
                                   std::map<std::string, std::string>* before = nullptr,
                                   std::map<std::string, std::string>* after = nullptr) {
    Signal done;
    pid_t a = StartHolding(first, &done);
    if (before) *before = Files();
    const int second_code = ExitCode(Child(second));
    if (after) *after = Files();
    done.Give();
    return {ExitCode(a), second_code};
  }

  std::string root_, run_;
  ScopedVariable home_{"HOME", std::nullopt}, runtime_{"XDG_RUNTIME_DIR", std::nullopt};
};

TEST_F(ProgramsInOneFolder, ASecondRentdeskSaysSoAndTouchesNothing) {
  std::map<std::string, std::string> before, after;
  auto [first, second] = WhileOneRuns(
      [](std::function<void()> hold) { return Rentdesk(LogInAndLeave(hold)); },
      [] {
        return Rentdesk([](ScriptedPlatform& s) { s.ExpectMessageBox("租赁软件已经在运行。"); }, 1);
      },
      &before, &after);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(before.count(run_ + "/合同.rdt")) << "the first one has started";
  EXPECT_EQ(after, before);
}

TEST_F(ProgramsInOneFolder, ASecondTallybenchSaysSoAndTouchesNothing) {
  std::map<std::string, std::string> before, after;
  auto [first, second] = WhileOneRuns(
      [](std::function<void()> hold) { return Tallybench(OpenAndClose(hold)); },
      [] {
        return Tallybench([](ScriptedPlatform& s) { s.ExpectMessageBox("tallybench已经在运行。"); },
                          1);
      },
      &before, &after);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 0);
  EXPECT_TRUE(before.count(run_ + "/码单数据库.RDT")) << "the first one has started";
  EXPECT_EQ(after, before);
}

TEST_F(ProgramsInOneFolder, RentdeskAndTallybenchRunTogether) {
  auto [rentdesk, tallybench] =
      WhileOneRuns([](std::function<void()> hold) { return Rentdesk(LogInAndLeave(hold)); },
                   [] { return Tallybench(OpenAndClose([] {})); });
  EXPECT_EQ(rentdesk, 0);
  EXPECT_EQ(tallybench, 0);
  auto [tally_first, rentdesk_second] =
      WhileOneRuns([](std::function<void()> hold) { return Tallybench(OpenAndClose(hold)); },
                   [] { return Rentdesk(LogInAndLeave([] {})); });
  EXPECT_EQ(tally_first, 0);
  EXPECT_EQ(rentdesk_second, 0);
}

// The lock goes with the process: a copy killed while it runs leaves nothing that keeps the
// next one out.
TEST_F(ProgramsInOneFolder, AKilledCopyNeverBlocksTheNext) {
  const std::pair<HoldingRun, std::function<bool()>> programs[] = {
      {[](std::function<void()> hold) { return Rentdesk(LogInAndLeave(hold)); },
       [] { return Rentdesk(LogInAndLeave([] {})); }},
      {[](std::function<void()> hold) { return Tallybench(OpenAndClose(hold)); },
       [] { return Tallybench(OpenAndClose([] {})); }},
  };
  for (const auto& [holding, next] : programs) {
    Signal never;
    pid_t a = StartHolding(holding, &never);
    kill(a, SIGKILL);
    EXPECT_EQ(ExitCode(a), -1);
    EXPECT_EQ(ExitCode(Child(next)), 0);
  }
}

// rentdesk stores its settings form again and again while tallybench starts and closes again
// and again, each storing its own items. A write made from what was read before the other's
// write would put back an older value of the other's: each watches the other's counter, which
// may only grow, and at the end both programs' last items are in the file.
TEST_F(ProgramsInOneFolder, BothWritingTheSettingsKeepEachOthersItems) {
  constexpr int kRounds = 100;
  const std::string ini = run_ + "/配置.ini";
  auto counter = [ini](const char* section, const char* key, size_t skip) {
    const std::string v = ReadIniItem(ini, section, key);
    return v.size() > skip ? std::atoi(v.c_str() + skip) : -1;
  };
  auto rentdesk = [&] {
    int seen = -1, failures = 0;
    for (int k = 0; k < kRounds; ++k) {
      ScriptedPlatform desk;
      desk.Type(SettingsWindow::编辑框1, "张" + std::to_string(k))
          .Type(SettingsWindow::编辑框4, "公司" + std::to_string(k))
          .Click(SettingsWindow::按钮1)
          .ExpectMessageBox("设置成功");
      std::string failure;
      if (!RunScripted(
              desk, [] { ui::LoadWindow(SettingsWindowDecl(), true); }, &failure)) {
        std::fprintf(stderr, "round %d: %s\n", k, failure.c_str());
        ++failures;
      }
      const int price = counter("config", "价格", 0);
      if (price < seen)
        std::fprintf(stderr, "价格 went back from %d to %d\n", seen, price), ++failures;
      seen = std::max(seen, price);
    }
    return failures == 0;
  };
  auto tallybench = [&] {
    int seen = -1, failures = 0;
    for (int k = 0; k < kRounds; ++k) {
      failures += !Tallybench([k](ScriptedPlatform& s) {
        s.Type(TallyWindow::编辑框1, std::to_string(k)).Close(TallyWindow::self);
      });
      const int name = counter("用户设置", "用户名", std::string("张").size());
      if (name < seen)
        std::fprintf(stderr, "用户名 went back from %d to %d\n", seen, name), ++failures;
      seen = std::max(seen, name);
    }
    return failures == 0;
  };
  pid_t r = Child(rentdesk), t = Child(tallybench);
  EXPECT_EQ(ExitCode(r), 0);
  EXPECT_EQ(ExitCode(t), 0);
  const std::string last = std::to_string(kRounds - 1);
  EXPECT_EQ(ReadIniItem(ini, "用户设置", "用户名"), "张" + last);
  EXPECT_EQ(ReadIniItem(ini, "用户设置", "单位名称"), "公司" + last);
  EXPECT_EQ(ReadIniItem(ini, "用户设置", "使用密码"), "否");
  EXPECT_EQ(ReadIniItem(ini, "config", "价格"), last);
  EXPECT_EQ(ReadIniItem(ini, "版本号", "tallybench"), "3.0");
}

}  // namespace
