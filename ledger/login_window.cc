/*
 * Declares the login window once and gates entry. The login area, or Return in either box, checks
 * the typed password against the user settings; on a match it destroys the login and shows the
 * hidden main window. g_outcome tells the destroying handler why the window is going, so only a
 * close while the window is still open ends the program.
 */
#include "ledger/login_window.h"

#include "common/message_box.h"
#include "common/record_fields.h"
#include "ledger/main_window.h"
#include "ledger/settings_window_file.h"

namespace {

// How the login is leaving: still open, the clerk let in, or the program ending.
enum class LoginOutcome { kOpen, kLetIn, kLeaving };
// Reset by each creation; every path that destroys the window sets it first.
LoginOutcome g_outcome = LoginOutcome::kOpen;

// True when the settings let the clerk in with what the password box holds.
bool PasswordAccepted() {
  // The password is checked only when the use-password setting holds kPasswordUsed; any other
  // stored value lets the clerk in whatever the box holds.
  if (ReadUserSetting(kUsePasswordKey) != kPasswordUsed) return true;
  return ReadUserSetting(kPasswordKey) == ui::GetText(LoginWindow::编辑框2);
}

void LetIn() {
  // Set before the destroy, so the destroying handler finds kLetIn and leaves the main window
  // standing.
  g_outcome = LoginOutcome::kLetIn;
  ui::DestroyWindowUnit(LoginWindow::kWindow);
  ui::SetWindowVisible(MainWindow::kWindow, true);
}

ui::WindowDecl Build() {
  using ui::Declare;
  using ui::Event;
  ui::WindowDecl d;
  d.name = LoginWindow::kName;
  d.caption = "";
  d.rect = {204, 117, 640, 431};  // centred over the main window
  d.picture = "login_background.jpg";
  d.units = {
      Declare(LoginWindow::编辑框1, {356, 167, 176, 24}),
      Declare(LoginWindow::编辑框2, {356, 195, 176, 24}).Mode(ui::InputMode::kPassword),
      Declare(LoginWindow::透明标签1, {360, 240, 72, 24}),
      Declare(LoginWindow::透明标签2, {442, 239, 72, 24}),
  };
  d.bindings = {
      ui::BindWindow(Event::kCreated, LoginWindow_OnCreated),
      ui::BindWindow(Event::kDestroying, LoginWindow_OnDestroying),
      ui::Bind(LoginWindow::透明标签1, Event::kMouseDown, LoginWindow_OnLoginMouseDown),
      ui::Bind(LoginWindow::透明标签2, Event::kMouseDown, LoginWindow_OnExitMouseDown),
      ui::Bind(LoginWindow::编辑框1, Event::kKeyDown, LoginWindow_OnBoxKeyDown),
      ui::Bind(LoginWindow::编辑框2, Event::kKeyDown, LoginWindow_OnBoxKeyDown),
  };
  return d;
}

}  // namespace

const ui::WindowDecl& LoginWindow::Decl() {
  static const ui::WindowDecl decl = Build();
  return decl;
}

void LoginWindow_OnCreated() {
  g_outcome = LoginOutcome::kOpen;
  ui::SetText(LoginWindow::编辑框1, ReadUserSetting(kUserNameKey, "经理"));
}

void LoginWindow_OnLoginMouseDown() {
  if (PasswordAccepted()) {
    LetIn();
    return;
  }
  ShowMessageBox("密码输入错误，请重新输入。", MessageBoxFlags::kIconStop);
}

void LoginWindow_OnBoxKeyDown(const ui::EventArgs& key) {
  if (key.code == ui::kKeyReturn) LoginWindow_OnLoginMouseDown();
}

void LoginWindow_OnExitMouseDown() {
  // Set first so the destroying handler does not destroy the main window a second time.
  g_outcome = LoginOutcome::kLeaving;
  ui::DestroyWindowUnit(LoginWindow::kWindow);
  ui::DestroyWindowUnit(MainWindow::kWindow);
}

void LoginWindow_OnDestroying() {
  if (g_outcome != LoginOutcome::kOpen) return;
  g_outcome = LoginOutcome::kLeaving;
  ui::DestroyWindowUnit(MainWindow::kWindow);
}
