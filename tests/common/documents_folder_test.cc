// The user's documents folder: where the desktop's user-dirs.dirs file says, else the
// environment's XDG_DOCUMENTS_DIR, else the home folder; a named folder that is not there
// never counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "common/files.h"
#include "tests/common/scratch_folder.h"
#include "tests/common/variables_env.h"

namespace {

namespace fs = std::filesystem;

TEST(DocumentsFolder, IsTheDesktopsDocumentsFolderElseHome) {
  ScratchFolder dir;
  const std::string home = dir.File("home");
  // Every folder a case expects is made here, because a named folder that is missing falls back to
  // home.
  for (const char* folder : {"home/文档", "home/Documents", "home/.config", "elsewhere/conf",
                             "shared/报表"}) {
    fs::create_directories(dir.File(folder));
  }
  // An absolute folder outside home, used both in the file and as the variable.
  const std::string shared = dir.File("shared/报表");
  const struct {
    const char* what;
    std::string file;                      // user-dirs.dirs in ~/.config; "" none
    std::optional<std::string> config;     // XDG_CONFIG_HOME
    std::optional<std::string> variable;   // XDG_DOCUMENTS_DIR
    std::string folder;
  } cases[] = {
      {"the file's folder under $HOME", "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n", {}, {}, home + "/文档"},
      {"among other lines and comments",
       "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
       "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_MUSIC_DIR=\"$HOME/Music\"\n",
       {}, {}, home + "/Documents"},
      {"an absolute folder", "XDG_DOCUMENTS_DIR=\"" + shared + "\"\n", {}, {},
       shared},
      {"${HOME} and a trailing slash", "XDG_DOCUMENTS_DIR=\"${HOME}/文档/\"\n", {}, {},
       home + "/文档"},
      {"the last line wins", "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\nXDG_DOCUMENTS_DIR=\"$HOME/文档\"\n",
       {}, {}, home + "/文档"},
      {"a folder that is not there", "XDG_DOCUMENTS_DIR=\"$HOME/没有\"\n", {}, {}, home},
      {"the desktop turned it off", "XDG_DOCUMENTS_DIR=\"$HOME\"\n", {}, {}, home},
      {"no file: the variable", "", {}, shared, shared},
      {"the file before the variable", "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n", {}, shared,
       home + "/文档"},
      {"a relative variable", "", {}, std::string("报表"), home},
      {"nothing named", "", {}, {}, home},
      {"the file in XDG_CONFIG_HOME", "", dir.File("elsewhere/conf"), {}, home + "/Documents"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The file is removed each round so one case's lines never reach the next. The one in
    // elsewhere/conf is always there, but it is only read when XDG_CONFIG_HOME names its folder.
    fs::remove(dir.File("home/.config/user-dirs.dirs"));
    if (!c.file.empty()) std::ofstream(dir.File("home/.config/user-dirs.dirs")) << c.file;
    std::ofstream(dir.File("elsewhere/conf/user-dirs.dirs"))
        << "XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n";
    // HOME carries a trailing slash that the expected paths lack, so the result comes back without
    // a doubled or trailing slash.
    VariablesEnv env({{"HOME", home + "/"},
                      {"XDG_CONFIG_HOME", c.config},
                      {"XDG_DOCUMENTS_DIR", c.variable}});
    // A relative variable, a missing folder and a value equal to $HOME all fall back to home, and
    // the file wins over the variable.
    EXPECT_EQ(GetDocumentsDirectory(), c.folder);
  }
  // With none of the three variables set there is no home to fall back on, and the answer is
  // empty.
  VariablesEnv nowhere({{"HOME", std::nullopt},
                        {"XDG_CONFIG_HOME", std::nullopt},
                        {"XDG_DOCUMENTS_DIR", std::nullopt}});
  EXPECT_EQ(GetDocumentsDirectory(), "");
}

}  // namespace
