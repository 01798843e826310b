// The scripted platform's desktop calls: message boxes against the script, the other dialogs
// from their queued answers, and the window realisation (nothing is drawn).
#include "platform/scripted/scripted_platform.h"

#include <algorithm>
#include <cmath>

#include "common/dates.h"

namespace {

// 2014-01-05 09:00:00.
constexpr DateTime kStartOfScript{41644.375};

// The flags print as their integer value, so the failure text shows the raw bits.
std::string Describe(const std::string& text, MessageBoxFlags flags, const std::string& title) {
  return "\"" + text + "\" (flags " + std::to_string(static_cast<int>(flags)) + ", title \"" +
         title + "\")";
}

// The button's caption in English, for the failure texts.
std::string ButtonName(MessageBoxAnswer button) {
  // Indexed by the answer's integer value; a value outside the seven names prints as the number.
  static const char* const kNames[] = {"OK", "Cancel", "Abort", "Retry", "Ignore", "Yes", "No"};
  const int n = static_cast<int>(button);
  return n >= 0 && n < 7 ? kNames[n] : std::to_string(n);
}

// True when the box of those flags has the button.
bool HasButton(MessageBoxFlags flags, MessageBoxAnswer button) {
  using A = MessageBoxAnswer;
  // Only the button group that ButtonsOf yields counts; any other group gives false for every
  // button, so MessageBox then fails whatever answer is scripted.
  switch (ButtonsOf(flags)) {
    case MessageBoxFlags::kOk:
      return button == A::kOk;
    case MessageBoxFlags::kOkCancel:
      return button == A::kOk || button == A::kCancel;
    case MessageBoxFlags::kAbortRetryIgnore:
      return button == A::kAbort || button == A::kRetry || button == A::kIgnore;
    case MessageBoxFlags::kYesNoCancel:
      return button == A::kYes || button == A::kNo || button == A::kCancel;
    case MessageBoxFlags::kYesNo:
      return button == A::kYes || button == A::kNo;
    case MessageBoxFlags::kRetryCancel:
      return button == A::kRetry || button == A::kCancel;
    default:
      return false;
  }
}

// Every box the program shows is task-modal unless system-modal: the script's flags need
// not say so.
bool SameFlags(MessageBoxFlags shown, MessageBoxFlags expected) {
  // The task-modal bit is masked out of both sides before comparing, so an expected kOk matches a
  // shown kOk with kTaskModal; every other bit must agree exactly.
  constexpr int kTaskModal = static_cast<int>(MessageBoxFlags::kTaskModal);
  return (static_cast<int>(shown) & ~kTaskModal) == (static_cast<int>(expected) & ~kTaskModal);
}

// Returns the front answer and removes it, or the fallback when the queue is empty, which is left
// as it is.
template <class T>
T PopOr(std::deque<T>& answers, T fallback) {
  if (answers.empty()) return fallback;
  T v = answers.front();
  answers.pop_front();
  return v;
}

}  // namespace

// The clock starts at the same fixed moment in every run, so dates the program derives from Now
// are repeatable.
ScriptedPlatform::ScriptedPlatform() : now_(kStartOfScript) {}

void ScriptedPlatform::Fail(const std::string& message) { throw ScriptFailure(message); }

MessageBoxAnswer ScriptedPlatform::MessageBox(const std::string& text, MessageBoxFlags flags,
                                              const std::string& title) {
  // Recorded before any check, so message_boxes() also lists a box that then fails the script.
  message_boxes_.push_back({text, flags, title});
  std::string shown = Describe(text, flags, title);
  // Only a front message box step whose main text matches counts as scripted; a text that matches
  // only one of its other_texts does not.
  const bool scripted =
      !steps_.empty() && steps_.front().message_box && steps_.front().text == text;
  // A box with an allowed text is answered OK without consuming a step, but only when it has an OK
  // button.
  if (!scripted && HasButton(flags, MessageBoxAnswer::kOk) &&
      std::find(allowed_.begin(), allowed_.end(), text) != allowed_.end())
    return MessageBoxAnswer::kOk;
  if (steps_.empty()) Fail("unexpected message box " + shown + ": the script has no steps left");
  // The step is copied and popped only after every check passes; a failure throws with the step
  // still queued.
  Step step = steps_.front();
  if (!step.message_box) {
    Fail("unexpected message box " + shown + "; the script's next step is: " + step.what);
  }
  const bool text_matches =
      step.text == text ||
      std::find(step.other_texts.begin(), step.other_texts.end(), text) != step.other_texts.end();
  if (!text_matches || !SameFlags(flags, step.flags) || step.title != title) {
    Fail("message box " + shown + " shown, but the script expected message box " +
         Describe(step.text, step.flags, step.title));
  }
  if (!HasButton(flags, step.answer)) {
    Fail("message box " + shown + " has no button " + ButtonName(step.answer));
  }
  steps_.pop_front();
  return step.answer;
}

std::string ScriptedPlatform::BrowseForFolder(const std::string& title, bool list_files) {
  folders_.push_back({title, list_files});
  return PopOr<std::string>(folder_answers_, "");
}

bool ScriptedPlatform::RunProgram(const std::string& command_line, bool wait, int window_mode) {
  programs_.push_back({command_line, wait, window_mode});
  return PopOr(program_answers_, true);
}

void ScriptedPlatform::OpenWebPage(const std::string& address) { web_pages_.push_back(address); }

// Rounds to whole seconds by scaling the day fraction to seconds and back; a clock 0.6 s past a
// second reads as the next second.
DateTime ScriptedPlatform::Now() { return DateTime{std::round(now_.days * 86400.0) / 86400.0}; }

void ScriptedPlatform::AnswerRunProgram(bool started) { program_answers_.push_back(started); }
void ScriptedPlatform::AnswerFolder(const std::string& path) { folder_answers_.push_back(path); }
void ScriptedPlatform::AnswerPrint(PrintOutcome result) { print_answers_.push_back(result); }

// ---- ui::Backend ----

void ScriptedPlatform::Destroyed(ui::Window& w) {
  // Drops the window's units from timer_age_, so the map keeps no keys for destroyed units.
  for (auto& u : w.units) timer_age_.erase(u.get());
}

void ScriptedPlatform::Changed(ui::Window& w, ui::Unit* unit, ui::Prop what) {
  // A new interval restarts the timer's age at zero; every other change is ignored here.
  if (unit && what == ui::Prop::kInterval) timer_age_[unit] = 0;
}

void ScriptedPlatform::Focus(ui::Unit& u) { focused_ = Where(u.window->name, u.name); }

void ScriptedPlatform::Popup(ui::Window& w, const std::string& menu_name, int x, int y) {
  popups_.push_back({w.name, menu_name, x, y});
}

// Any visible top menu entry counts as a menu bar. With a window 200 high and a menu: 200 - 30 -
// 20 = 150; a window lower than its frame gives 0.
int ScriptedPlatform::ClientHeight(ui::Window& w) {
  bool menu = false;
  for (const ui::MenuDecl& m : w.decl->menu) menu = menu || m.visible;
  int height = w.rect.height - kFrameHeight - (menu ? kMenuBarHeight : 0);
  return height < 0 ? 0 : height;
}

void ScriptedPlatform::Balloon(ui::Unit& tip, int x, int y, const std::string& text, int icon) {
  balloons_.push_back({tip.window->name, tip.name, text, x, y, icon});
}

PrintOutcome ScriptedPlatform::PrintGrid(ui::Unit& grid, bool preview,
                                         const std::function<std::string()>& new_file) {
  // The page setup takes its date from the scripted clock, so the laid-out pages are repeatable.
  DateParts today = SplitDateTime(Now());
  PageSetup setup;
  setup.year = today.year;
  setup.month = today.month;
  setup.day = today.day;
  std::vector<Page> pages = grid.grid ? LayoutPages(*grid.grid, setup) : std::vector<Page>{};
  const PrintOutcome answer = PopOr(print_answers_, PrintOutcome::kDone);
  const bool to_file = answer == PrintOutcome::kPrintedToFile;
  // new_file is called only for a print to file; an empty name is reported as kFailed, though the
  // record keeps the empty file name.
  const std::string file = to_file ? new_file() : "";
  prints_.push_back({grid.window->name, grid.name, preview, std::move(pages), file});
  return to_file && file.empty() ? PrintOutcome::kFailed : answer;
}
