// Queuing the script's steps and performing them in the windows' message loops.
#include "platform/scripted/scripted_platform.h"

namespace {

// Wraps the text in double quotes for the step descriptions; nothing inside is escaped, so a quote
// in the text shows as it is.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// The window that blocks w's input, for the failure message.
std::string Blocker(const ui::Window& w) {
  // Hidden is checked first, so a hidden window reports "(it is hidden)" even when another window
  // is active; if w is visible and is itself active, or none is active, the suffix is empty.
  const ui::Window* active = ui::ActiveWindow();
  if (!w.visible) return " (it is hidden)";
  if (active && active != &w) return " (" + active->name + " is above it)";
  return "";
}

}  // namespace

// Steps go to the back and are performed from the front, so the order of the builder calls is the
// order of performance; returning *this lets the calls chain.
ScriptedPlatform& ScriptedPlatform::Queue(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

// Window and unit are kept as names and looked up only when the step is performed, so neither
// needs to exist when the step is queued.
ScriptedPlatform& ScriptedPlatform::Act(const std::string& window, const std::string& unit,
                                        std::string what, std::function<bool(ui::Unit&)> action) {
  Step s;
  s.what = std::move(what);
  s.window = window;
  s.unit = unit;
  s.on_unit = std::move(action);
  return Queue(std::move(s));
}

// The unit stays empty; since on_window is set, Perform never looks a unit up for this step.
ScriptedPlatform& ScriptedPlatform::ActOnWindow(ui::WindowRef w, std::string what,
                                                std::function<bool(ui::Window&)> action) {
  Step s;
  s.what = std::move(what);
  s.window = w.name;
  s.on_window = std::move(action);
  return Queue(std::move(s));
}

// The text is captured by value, so the lambda keeps its own copy after the caller's string is
// gone.
ScriptedPlatform& ScriptedPlatform::TypeInto(const char* window, const char* unit,
                                             const std::string& text) {
  return Act(window, unit, "type " + Quoted(text) + " into " + Where(window, unit),
             [text](ui::Unit& u) { return ui::user::Type(u, text); });
}

ScriptedPlatform& ScriptedPlatform::Type(ui::EditRef r, const std::string& text) {
  return TypeInto(r.window, r.name, text);
}

ScriptedPlatform& ScriptedPlatform::Type(ui::ComboRef r, const std::string& text) {
  return TypeInto(r.window, r.name, text);
}

// A check box tick is a plain click; the toggle is the unit's own response to it.
ScriptedPlatform& ScriptedPlatform::Tick(ui::CheckBoxRef r) { return Click(r); }

ScriptedPlatform& ScriptedPlatform::Choose(ui::ComboRef r, int index) {
  return Act(r.window, r.name,
             "choose item " + std::to_string(index) + " of " + Where(r.window, r.name),
             [index](ui::Unit& u) { return ui::user::ChooseItem(u, index); });
}

ScriptedPlatform& ScriptedPlatform::ChooseDay(ui::DateBoxRef r, DateTime day) {
  return Act(r.window, r.name, "choose a day in " + Where(r.window, r.name),
             [day](ui::Unit& u) { return ui::user::ChooseDay(u, day); });
}

// Menu items are found by name like any other unit, and choosing one is a click on it.
ScriptedPlatform& ScriptedPlatform::ChooseMenu(ui::MenuItemRef r) {
  return Act(r.window, r.name, "choose menu item " + Where(r.window, r.name), ui::user::Click);
}

ScriptedPlatform& ScriptedPlatform::ChoosePage(ui::TabRef r, int page) {
  return Act(r.window, r.name,
             "choose page " + std::to_string(page) + " of " + Where(r.window, r.name),
             [page](ui::Unit& u) { return ui::user::ChoosePage(u, page); });
}

ScriptedPlatform& ScriptedPlatform::Slide(ui::SliderRef r, int value) {
  return Act(r.window, r.name, "slide " + Where(r.window, r.name) + " to " + std::to_string(value),
             [value](ui::Unit& u) { return ui::user::SetSlider(u, value); });
}

ScriptedPlatform& ScriptedPlatform::ChooseListItem(ui::ListViewRef r, int item, bool double_click) {
  return Act(
      r.window, r.name,
      "choose list item " + std::to_string(item) + " of " + Where(r.window, r.name),
      [item, double_click](ui::Unit& u) { return ui::user::ListItem(u, item, double_click); });
}

ScriptedPlatform& ScriptedPlatform::SelectListItem(ui::ListViewRef r, int item) {
  return Act(r.window, r.name,
             "select list item " + std::to_string(item) + " of " + Where(r.window, r.name),
             [item](ui::Unit& u) { return ui::user::SelectListItem(u, item); });
}

ScriptedPlatform& ScriptedPlatform::WindowMouseDown(ui::WindowRef w, int button) {
  return ActOnWindow(w, "press mouse button " + std::to_string(button) + " on window " + w.name,
                     [button](ui::Window& win) { return ui::user::WindowMouseDown(win, button); });
}

ScriptedPlatform& ScriptedPlatform::Close(ui::WindowRef w) {
  return ActOnWindow(w, "close window " + std::string(w.name), ui::user::Close);
}

ScriptedPlatform& ScriptedPlatform::Resize(ui::WindowRef w, int width, int height) {
  return ActOnWindow(w, "resize window " + std::string(w.name), [width, height](ui::Window& win) {
    return ui::user::Resize(win, width, height);
  });
}

// The clock moves only when this step is performed, not when it is queued; the lambda captures
// this, so the platform must outlive its queue.
ScriptedPlatform& ScriptedPlatform::Wait(int ms) {
  return Do("wait " + std::to_string(ms) + " ms", [this, ms] { AdvanceClock(ms); });
}

ScriptedPlatform& ScriptedPlatform::Do(std::function<void()> action) {
  return Do("a scripted action", std::move(action));
}

ScriptedPlatform& ScriptedPlatform::Do(std::string what, std::function<void()> action) {
  Step s;
  s.what = std::move(what);
  s.free = std::move(action);
  return Queue(std::move(s));
}

// Marks the most recently queued step; with nothing queued it does nothing. After
// ExpectOneOfMessageBoxes that step is the message box step.
ScriptedPlatform& ScriptedPlatform::Refused() {
  if (!steps_.empty()) steps_.back().refused = true;
  return *this;
}

ScriptedPlatform& ScriptedPlatform::Optional() {
  if (!steps_.empty()) steps_.back().optional = true;
  return *this;
}

ScriptedPlatform& ScriptedPlatform::ExpectMessageBox(const std::string& text, MessageBoxFlags flags,
                                                     const std::string& title,
                                                     MessageBoxAnswer answer) {
  Step s;
  s.what = "message box " + Quoted(text);
  s.message_box = true;
  s.text = text;
  s.flags = flags;
  s.title = title;
  s.answer = answer;
  return Queue(std::move(s));
}

ScriptedPlatform& ScriptedPlatform::ExpectOneOfMessageBoxes(const std::vector<std::string>& texts,
                                                            MessageBoxFlags flags,
                                                            const std::string& title,
                                                            MessageBoxAnswer answer) {
  // Fail throws, so an empty list never reaches texts.front().
  if (texts.empty()) Fail("a message box step without a text");
  ExpectMessageBox(texts.front(), flags, title, answer);
  Step& s = steps_.back();
  // The first text stays in s.text, which MessageBox compares for its allowed-list check; the rest
  // are alternatives. For {"A", "B", "C"}, what becomes: message box "A" or "B" or "C".
  s.other_texts.assign(texts.begin() + 1, texts.end());
  for (const std::string& t : s.other_texts) s.what += " or " + Quoted(t);
  return *this;
}

// ---- Performing ----

void ScriptedPlatform::RunModal(ui::Window& w) {
  while (!w.destroyed) PerformNext(w.name);
}

// Each pass performs one step, naming the active window, or else the last live one, as the waiting
// window in failure texts; the loop ends only when the steps have closed every window.
void ScriptedPlatform::RunLoop() {
  while (!ui::LiveWindows().empty()) {
    ui::Window* active = ui::ActiveWindow();
    PerformNext(active ? active->name : ui::LiveWindows().back()->name);
  }
}

void ScriptedPlatform::PerformSteps() {
  while (!steps_.empty()) PerformNext("the test");
}

// MessageBox removes a message box step itself when the box is shown, so finding one at the front
// here means the program went back to waiting for input without showing it.
void ScriptedPlatform::PerformNext(const std::string& waiting) {
  if (steps_.empty()) Fail("the script ran dry while window " + waiting + " waits for input");
  // The step is taken off before it runs, so whatever its action triggers (message boxes, a nested
  // modal loop) sees the following steps at the front.
  Step step = std::move(steps_.front());
  steps_.pop_front();
  if (step.message_box) {
    Fail("the script expected " + step.what + " but none was shown; " + waiting +
         " waits for input");
  }
  Perform(step);
}

// Only one action runs: free, then on_window, then on_unit, in that order. A free step skips the
// window check and its outcome is never checked, so Refused has no effect on it.
void ScriptedPlatform::Perform(const Step& step) {
  if (step.free) return step.free();
  ui::Window& w = OpenWindow(step);
  if (step.on_window) return CheckOutcome(step, step.on_window(w));
  ui::Unit* u = w.Find(step.unit);
  if (!u) Fail(step.what + ": window " + w.name + " has no unit " + step.unit);
  CheckOutcome(step, step.on_unit(*u));
}

// Fails first on a window not found by name, then on one that does not take input, with the
// blocker added to the text.
ui::Window& ScriptedPlatform::OpenWindow(const Step& step) {
  ui::Window* w = ui::FindWindow(step.window);
  if (!w) Fail(step.what + ": window " + step.window + " is not open");
  if (!ui::TakesInput(*w)) {
    Fail(step.what + ": window " + step.window + " does not take input" + Blocker(*w));
  }
  return *w;
}

// Refused flips the expectation: an action that is done fails a step marked refused, just as a
// refusal fails an unmarked step.
void ScriptedPlatform::CheckOutcome(const Step& step, bool done) {
  if (!done && !step.refused) Fail(step.what + ": refused (hidden, disabled or read-only)");
  if (done && step.refused) Fail(step.what + ": expected to be refused, but it was done");
}

// Optional steps are left out of both the count and the list; with three steps left and one of
// them optional, it reports "2 step(s) left unused" followed by those two descriptions, each on
// its own indented line.
void ScriptedPlatform::Verify() const {
  std::string left;
  size_t unused = 0;
  for (const Step& s : steps_) {
    if (s.optional) continue;
    left += "\n  " + s.what;
    ++unused;
  }
  if (unused > 0) Fail(std::to_string(unused) + " step(s) left unused:" + left);
}
