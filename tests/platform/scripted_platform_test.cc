// The scripted platform: message boxes against the script, failures that name what went
// wrong, the clock and its timers, the recorded desktop calls.
#include "platform/scripted/scripted_platform.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "common/env.h"
#include "common/ui/ui.h"

namespace {

// Refs that name 脚本窗口 and its units by window name and unit name. The script steps and the
// bindings in MakeScriptWindow both go through them, so a step reaches its handler only while
// these strings match the names declared there.
struct 脚本窗口 {
  static constexpr ui::WindowRef self{"脚本窗口"};
  static constexpr ui::ButtonRef 按钮1{"脚本窗口", "按钮1"};  // asks OK/Cancel
  static constexpr ui::ButtonRef 按钮2{"脚本窗口", "按钮2"};  // opens the modal dialog
  static constexpr ui::TimerRef 时钟1{"脚本窗口", "时钟1"};
  static constexpr ui::MenuItemRef 菜单退出{"脚本窗口", "菜单退出"};
};
// 对话窗口 gets only its window ref: the tests open it modally through 按钮2, then close or resize it by
// this ref.
struct 对话窗口 {
  static constexpr ui::WindowRef self{"对话窗口"};
};
using W = 脚本窗口;

// The handlers have no state of their own, so they write these globals; SetUp resets them before
// each test. g_ticks also counts clicks on 菜单帮助 in the popup test.
MessageBoxAnswer g_answer = MessageBoxAnswer::kOk;
int g_ticks = 0;
std::vector<double> g_tick_times;

// Keeps the answer the platform returned, so a test can see that the scripted answer, for example
// kCancel, reached the handler.
void AskSave() {
  g_answer = CurrentPlatform().MessageBox("确定保存吗？", MessageBoxFlags::kOkCancel, "信息：");
}
// Records the scripted clock at each tick. With the 1000 ms interval, the first tick lands at
// start.days + 1/86400.
void OnTick() {
  ++g_ticks;
  g_tick_times.push_back(CurrentPlatform().Now().days);
}

ui::WindowDecl MakeDialog() {
  ui::WindowDecl d;
  d.name = "对话窗口";
  d.rect = {0, 0, 200, 100};
  return d;
}
// Built once before any test runs; the 按钮2 lambda refers to it as a global, so it lives for every
// test.
const ui::WindowDecl kDialog = MakeDialog();

ui::WindowDecl MakeScriptWindow() {
  ui::WindowDecl d;
  d.name = "脚本窗口";
  d.rect = {0, 0, 640, 480};
  ui::MenuDecl file;
  file.caption = "文件";
  ui::MenuDecl quit;
  quit.caption = "退出";
  quit.name = "菜单退出";
  file.items = {quit};
  d.menu = {file};
  // Interval(1000) is counted on the script's clock, which only the script's Wait steps advance.
  d.units = {ui::Declare(W::按钮1, {}), ui::Declare(W::按钮2, {}),
             ui::Declare(W::时钟1, {}).Interval(1000)};
  // The quit binding destroys the window unit. The tests that end with ChooseMenu(菜单退出) rely on
  // this to let RunMessageLoop return after the last step.
  d.bindings = {ui::Bind(W::按钮1, ui::Event::kClick, AskSave),
                ui::Bind(W::按钮2, ui::Event::kClick, [] { ui::LoadWindow(kDialog, true); }),
                ui::Bind(W::时钟1, ui::Event::kTick, OnTick),
                ui::Bind(W::菜单退出, ui::Event::kClick, [] { ui::DestroyWindowUnit(W::self); })};
  return d;
}
const ui::WindowDecl kScriptWindow = MakeScriptWindow();

class ScriptedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_answer = MessageBoxAnswer::kOk;
    g_ticks = 0;
    g_tick_times.clear();
  }
  // Opens 脚本窗口 and runs the message loop against the script.
  bool RunWindow() {
    // Returns false and fills failure_ when the run and the script disagree, so each test can
    // check both the result and the message.
    return RunScripted(
        script_,
        [] {
          ui::LoadStartWindow(kScriptWindow);
          ui::RunMessageLoop();
        },
        &failure_);
  }
  // A substring match lets a test check pieces of the failure message without its whole wording.
  bool Contains(const std::string& part) const { return failure_.find(part) != std::string::npos; }

  ScriptedPlatform script_;
  std::string failure_;
};

TEST_F(ScriptedTest, AnExpectedMessageBoxIsAnswered) {
  script_.Click(W::按钮1)
      .ExpectMessageBox("确定保存吗？", MessageBoxFlags::kOkCancel, "信息：",
                        MessageBoxAnswer::kCancel)
      .ChooseMenu(W::菜单退出);
  ASSERT_TRUE(RunWindow()) << failure_;
  EXPECT_EQ(g_answer, MessageBoxAnswer::kCancel);
  ASSERT_EQ(script_.message_boxes().size(), 1u);
  EXPECT_EQ(script_.message_boxes()[0].text, "确定保存吗？");
}

TEST_F(ScriptedTest, AnUnexpectedMessageBoxFailsWithItsText) {
  script_.Click(W::按钮1).ChooseMenu(W::菜单退出);
  EXPECT_FALSE(RunWindow());
  EXPECT_TRUE(Contains("unexpected message box \"确定保存吗？\"")) << failure_;
  EXPECT_TRUE(Contains("choose menu item 脚本窗口.菜单退出")) << failure_;
}

// An expected box with no flags given reports flags 0, while the kOkCancel box shown reports flags
// 1. The message names both.
TEST_F(ScriptedTest, AMessageBoxOtherThanTheExpectedOneFailsNamingBoth) {
  script_.Click(W::按钮1).ExpectMessageBox("保存成功");
  EXPECT_FALSE(RunWindow());
  EXPECT_TRUE(Contains("\"确定保存吗？\" (flags 1")) << failure_;
  EXPECT_TRUE(Contains("expected message box \"保存成功\" (flags 0")) << failure_;
}

// A kOkCancel box offers only OK and Cancel, so a scripted kYes fails.
TEST_F(ScriptedTest, AnAnswerTheBoxHasNotFails) {
  script_.Click(W::按钮1).ExpectMessageBox("确定保存吗？", MessageBoxFlags::kOkCancel, "信息：",
                                           MessageBoxAnswer::kYes);
  EXPECT_FALSE(RunWindow());
  EXPECT_TRUE(Contains("has no button Yes")) << failure_;
}

TEST_F(ScriptedTest, AnExpectedBoxThatIsNotShownFails) {
  script_.ExpectMessageBox("保存成功");
  EXPECT_FALSE(RunWindow());
  EXPECT_TRUE(Contains("expected message box \"保存成功\" but none was shown")) << failure_;
}

// After 按钮2 opens the modal dialog, no step is left to close it, so the run fails and names the
// window still waiting.
TEST_F(ScriptedTest, AScriptThatRunsDryFailsWithTheWaitingWindowsName) {
  script_.Click(W::按钮2);
  EXPECT_FALSE(RunWindow());
  EXPECT_TRUE(Contains("ran dry while window 对话窗口 waits for input")) << failure_;
}

// While 对话窗口 is open modally, a click on 脚本窗口 is refused.
TEST_F(ScriptedTest, AStepOnAWindowUnderAModalOneFails) {
  script_.Click(W::按钮2).Click(W::按钮1);
  EXPECT_FALSE(RunWindow());
  EXPECT_TRUE(Contains("click 脚本窗口.按钮1: window 脚本窗口 does not take input")) << failure_;
}

TEST_F(ScriptedTest, AStepOnAWindowThatIsNotOpenFails) {
  script_.Close(对话窗口::self);
  EXPECT_FALSE(RunWindow());
  EXPECT_TRUE(Contains("close window 对话窗口: window 对话窗口 is not open")) << failure_;
}

// Quitting first ends the message loop, so the click is never consumed and is listed as unused.
TEST_F(ScriptedTest, StepsLeftUnusedFail) {
  script_.ChooseMenu(W::菜单退出).Click(W::按钮1);
  EXPECT_FALSE(RunWindow());
  EXPECT_TRUE(Contains("1 step(s) left unused:\n  click 脚本窗口.按钮1")) << failure_;
}

// Trace: Wait(2500) gives ticks at 1 s and 2 s. The next 500 ms reaches 3 s for the third tick.
// Interval 0 stops the timer, so Wait(5000) adds none. The clock moves 2.5 + 0.5 + 5 = 8 s.
TEST_F(ScriptedTest, TimersTickOnTheScriptsClock) {
  DateTime start = script_.Now();
  script_.Wait(2500)
      .Do([] { EXPECT_EQ(g_ticks, 2); })
      .Wait(500)  // the half second left over completes the third interval
      .Do([] { ui::SetInterval(W::时钟1, 0); })
      .Wait(5000)
      .ChooseMenu(W::菜单退出);
  ASSERT_TRUE(RunWindow()) << failure_;
  EXPECT_EQ(g_ticks, 3);
  ASSERT_EQ(g_tick_times.size(), 3u);
  EXPECT_DOUBLE_EQ(g_tick_times[0], start.days + 1.0 / 86400);
  EXPECT_DOUBLE_EQ(script_.Now().days, start.days + 8.0 / 86400);
}

// The timer keeps running while the modal dialog is open: the 1000 ms wait gives one tick.
TEST_F(ScriptedTest, ATimerTicksUnderAModalWindow) {
  script_.Click(W::按钮2).Wait(1000).Close(对话窗口::self).ChooseMenu(W::菜单退出);
  ASSERT_TRUE(RunWindow()) << failure_;
  EXPECT_EQ(g_ticks, 1);
}

TEST_F(ScriptedTest, DesktopCallsAreRecordedAndAnsweredFromTheScript) {
  // The test expects the first RunProgram call to get this queued false and the second to get
  // true. It expects the first folder request to get "/tmp/备份" and the second to get "". Every
  // call is recorded either way.
  script_.AnswerRunProgram(false);
  script_.AnswerFolder("/tmp/备份");
  // Fixes the scripted clock, so Now() returns exactly 40000.5 days.
  script_.SetNow(DateTime{40000.5});
  ASSERT_TRUE(RunScripted(
      script_,
      [] {
        Platform& p = CurrentPlatform();
        EXPECT_FALSE(p.RunProgram("calc", false, 1));
        EXPECT_TRUE(p.RunProgram("notepad 说明.txt", true, 1));
        EXPECT_EQ(p.BrowseForFolder("选择文件夹", false), "/tmp/备份");
        EXPECT_EQ(p.BrowseForFolder("选择文件夹", true), "");
        p.OpenWebPage("http://example.com/");
        EXPECT_EQ(p.Now().days, 40000.5);
      },
      &failure_))
      << failure_;
  ASSERT_EQ(script_.programs().size(), 2u);
  EXPECT_EQ(script_.programs()[1].command_line, "notepad 说明.txt");
  EXPECT_EQ(script_.folder_requests().size(), 2u);
  EXPECT_EQ(script_.web_pages(), (std::vector<std::string>{"http://example.com/"}));
}

TEST_F(ScriptedTest, ResizeRaisesTheResizedEventAndTheClientHeightFollows) {
  // Static, so the captureless lambda passed to BindWindow can write it without a capture.
  static int client = 0;
  static ui::WindowDecl decl = [] {
    ui::WindowDecl d = MakeDialog();
    d.bindings = {
        ui::BindWindow(ui::Event::kResized, [] { client = ui::GetClientHeight(对话窗口::self); })};
    return d;
  }();
  script_.Resize(对话窗口::self, 300, 130).Close(对话窗口::self);
  ASSERT_TRUE(RunScripted(
      script_, [] { ui::LoadWindow(decl, true); }, &failure_))
      << failure_;
  // The client height is the resized outer height of 130 less the scripted platform's frame
  // height.
  EXPECT_EQ(client, 130 - ScriptedPlatform::kFrameHeight);
}

}  // namespace

namespace {

struct 弹出窗口 {
  static constexpr ui::WindowRef self{"弹出窗口"};
  static constexpr ui::MenuItemRef 弹出菜单{"弹出窗口", "弹出菜单"};
  static constexpr ui::MenuItemRef 菜单帮助{"弹出窗口", "菜单帮助"};
};

ui::WindowDecl MakePopupWindow() {
  ui::WindowDecl d;
  d.name = "弹出窗口";
  ui::MenuDecl help;
  help.caption = "帮助";
  help.name = "菜单帮助";
  ui::MenuDecl popup;
  popup.caption = "弹出";
  popup.name = "弹出菜单";
  // Hidden from the menu bar, so its items are reached only after PopupMenu shows it.
  popup.visible = false;  // serves as a pop-up only
  popup.items = {help};
  d.menu = {popup};
  d.bindings = {ui::Bind(弹出窗口::菜单帮助, ui::Event::kClick, [] { ++g_ticks; })};
  return d;
}
const ui::WindowDecl kPopupWindow = MakePopupWindow();

TEST_F(ScriptedTest, AnItemOfAHiddenPopupMenuIsChosenAfterThePopup) {
  // The Do step opens the pop-up before its item is chosen. PopupMenu is given no position here,
  // and the recorded x is -1.
  script_.Do([] { ui::PopupMenu(弹出窗口::self, "弹出菜单"); })
      .ChooseMenu(弹出窗口::菜单帮助)
      .Close(弹出窗口::self);
  ASSERT_TRUE(RunScripted(
      script_, [] { ui::LoadWindow(kPopupWindow, true); }, &failure_))
      << failure_;
  EXPECT_EQ(g_ticks, 1);
  ASSERT_EQ(script_.popups().size(), 1u);
  EXPECT_EQ(script_.popups()[0].menu, "弹出菜单");
  EXPECT_EQ(script_.popups()[0].x, -1);
}

// The shown box may carry kTaskModal without the expectation carrying it. kSystemModal is not
// overlooked in the same way, as the last case shows.
TEST_F(ScriptedTest, ExpectedFlagsNeedNotCarryTheTaskModalBit) {
  using F = MessageBoxFlags;
  struct Case {
    MessageBoxFlags shown, expected;
    bool matches;
  };
  const Case cases[] = {{F::kTaskModal | F::kIconStop, F::kIconStop, true},
                        {F::kIconStop, F::kIconStop, true},
                        {F::kTaskModal | F::kIconStop, F::kTaskModal | F::kIconStop, true},
                        {F::kTaskModal | F::kIconStop, F::kIconExclamation, false},
                        {F::kSystemModal | F::kIconStop, F::kIconStop, false}};
  for (const Case& c : cases) {
    // Each case gets a fresh script and failure string, so one case's leftover steps or message
    // cannot affect the next.
    ScriptedPlatform script;
    script.ExpectMessageBox("打印机初始化出错,请检查打印设置!", c.expected, "错误");
    std::string failure;
    bool ok = RunScripted(
        script,
        [&] { CurrentPlatform().MessageBox("打印机初始化出错,请检查打印设置!", c.shown, "错误"); },
        &failure);
    EXPECT_EQ(ok, c.matches) << static_cast<int>(c.shown) << " " << static_cast<int>(c.expected)
                             << " " << failure;
  }
}

}  // namespace

// The clip from bytes and the clip from the existing file each count as played. The missing file
// counts as nothing, which gives 2.
TEST_F(ScriptedTest, ASoundPlaysFromItsBytesOrItsFileAndAMissingFilePlaysNothing) {
  const std::string file = ::testing::TempDir() + "/嘀.wav";
  ASSERT_TRUE(ReplaceFileDurably(file, ByteSet{'R', 'I', 'F', 'F'}));
  ASSERT_TRUE(RunScripted(
      script_,
      [&file] {
        ui::PlaySoundClip(ByteSet{'R', 'I', 'F', 'F'});
        ui::PlaySoundClip(file);
        ui::PlaySoundClip(file + ".missing");
      },
      &failure_))
      << failure_;
  EXPECT_EQ(script_.sounds_played(), 2);
  // Removes the temporary file the test wrote.
  std::remove(file.c_str());
}
