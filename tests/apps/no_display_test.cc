// The two programs started where there is no desktop to show their windows on (a terminal
// without a desktop session): each says so in Chinese on standard error and ends with status 1,
// without Qt's English advice and without aborting.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/common/scratch_folder.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int status = -1;  // the exit status; -1 when the program did not exit (a signal)
  std::string error;
};

// Runs the program (beside this test program) with no display to connect to, in a home
// folder of its own, and reads what it printed on standard error.
Outcome RunWithoutDisplay(const std::string& program, const ScratchFolder& home) {
  const fs::path exe = fs::read_symlink("/proc/self/exe").parent_path() / program;
  const std::string error_file = home.File("stderr.txt");
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME='" +
                              home.path() + "' '" + exe.string() + "' </dev/null >/dev/null 2>'" +
                              error_file + "'";
  const int raw = std::system(command.c_str());
  Outcome out;
  if (raw != -1 && WIFEXITED(raw)) out.status = WEXITSTATUS(raw);
  std::ifstream in(error_file);
  std::stringstream text;
  text << in.rdbuf();
  out.error = text.str();
  return out;
}

TEST(NoDisplay, EachProgramSaysItNeedsADesktopAndEndsWithStatusOne) {
  for (const char* program : {"rentdesk", "tallybench"}) {
    SCOPED_TRACE(program);
    ScratchFolder home;
    const Outcome out = RunWithoutDisplay(program, home);
    EXPECT_EQ(out.status, 1) << out.error;
    EXPECT_EQ(out.error, "无法连接到桌面显示，请在桌面环境中启动\n");
    EXPECT_EQ(out.error.find("Reinstalling"), std::string::npos);
  }
}

}  // namespace
