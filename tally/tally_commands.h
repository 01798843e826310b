#pragma once
// The smaller commands of the tally window: the tally sheet's print title, the help window,
// the read-out and the key echo.
#include <string>

#include "common/ui/ui.h"

struct HelpWindow {
  static constexpr const char* kName = "HelpWindow";
  static constexpr ui::WindowRef self{kName};
  static constexpr ui::EditRef 编辑框1{kName, "编辑框1"};  // the help text
  static constexpr ui::TimerRef 时钟1{kName, "时钟1"};     // GrowTimer: grows the window once
};

// The help window's declaration ("帮助", 397 x 264).
const ui::WindowDecl& HelpWindowDecl();
// The help window's text.
std::string HelpText();
// "钢管出入库码单（" + unit name + the sheet's date + ")".
std::string TallyPrintTitle();
// Prints (or previews) the tally grid under its title, TallyPrintTitle; printed without a
// printer, the file is named after the sheet and the unit.
void PrintTallySheet(bool preview);
// Opens the help window, modal.
void OpenHelpWindow();
// Recomputes the tally and writes the read-out text of every filled row into ReadOutBox;
// the keyboard goes to the fastener mirror when it is empty.
void ReadOutTally();
// The key clip of a character typed in the grid, while the key echo is on (it never is).
void PlayKeyClip(int code);

void HelpWindow_OnCreated();
// Grows the help window by 10 until it is higher than 266, then stops the timer.
void HelpWindow_OnGrowTimer();
