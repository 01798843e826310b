#pragma once
// The seam between the programs and the desktop they run on. Everything the programs need
// of the operating system's user interface and processes goes through Platform; the Qt
// realisation serves the programs, the scripted one serves the tests.
#include <string>
#include <string_view>

#include "common/message_box.h"
#include "common/value.h"

namespace ui {
class Backend;  // windows, units and grids (common/ui)
}

class Platform {
 public:
  virtual ~Platform() = default;
  // Shows a modal message box with the buttons and icon of the flags; the button pressed.
  virtual MessageBoxAnswer MessageBox(const std::string& text, MessageBoxFlags flags,
                                      const std::string& title) = 0;
  // The folder the user chose, or "" when cancelled.
  virtual std::string BrowseForFolder(const std::string& title, bool list_files) = 0;
  // Starts a program (argv[0] is the first word of the command line). True when started.
  virtual bool RunProgram(const std::string& command_line, bool wait, int window_mode) = 0;
  // Opens the address in the desktop's browser.
  virtual void OpenWebPage(const std::string& address) = 0;
  // Local time now, whole seconds.
  virtual DateTime Now() = 0;
  // The window realisation.
  virtual ui::Backend& Windows() = 0;
};

// The platform in use; aborts when none was installed.
Platform& CurrentPlatform();
// Installs platform (not owned); nullptr uninstalls.
void InstallPlatform(Platform* platform);
// Local time now, whole seconds: the installed platform's clock, or the system's while none is
// installed (the record engine's own tests and tools run without a platform).
DateTime ClockNow();
