// The user settings window's handlers. The password boxes are enabled exactly when the login
// is to ask for the password; they are compared and stored whether enabled or not.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/message_box.h"
#include "common/record_fields.h"
#include "ledger/settings_window.h"
#include "ledger/settings_window_file.h"

namespace {

using W = SettingsWindow;

void EnablePasswordBoxes(bool enabled) {
  ui::SetDisabled(W::编辑框2, !enabled);
  ui::SetDisabled(W::编辑框3, !enabled);
}

// Shows a stored 使用密码: "是" ticks the check box, "否" unticks it; any other value
// leaves the form as declared (unticked, password boxes enabled).
void ShowPasswordUse(const std::string& use) {
  if (use != kPasswordUsed && use != kPasswordNotUsed) return;
  ui::SetChecked(W::选择框1, use == kPasswordUsed);
  EnablePasswordBoxes(use == kPasswordUsed);
}

// Stores name, company and password use, in this order, and the password when given, all in
// one write: the settings file holds the whole form or none of it.
Replacement StoreForm(const std::optional<std::string>& password) {
  std::vector<std::pair<std::string, std::string>> items = {
      {kUserNameKey, ui::GetText(W::编辑框1)},
      {kCompanyNameKey, ui::GetText(W::编辑框4)},
      {kUsePasswordKey, ui::GetChecked(W::选择框1) ? kPasswordUsed : kPasswordNotUsed},
  };
  if (password) items.emplace_back(kPasswordKey, *password);
  return WriteUserSettings(items);
}

}  // namespace

void SettingsWindow_OnCreated() {
  ui::SetText(W::编辑框1, ReadUserSetting(kUserNameKey));
  const std::string password = ReadUserSetting(kPasswordKey);
  ui::SetText(W::编辑框2, password);
  ui::SetText(W::编辑框3, password);
  ui::SetText(W::编辑框4, ReadUserSetting(kCompanyNameKey));
  ShowPasswordUse(ReadUserSetting(kUsePasswordKey));
}

void SettingsWindow_OnUsePasswordMouseUp() { EnablePasswordBoxes(!ui::GetChecked(W::选择框1)); }

// Name, company and password use are stored in any case; the password only when both boxes
// agree and it reads back as typed. A refused password keeps the window open, and what that
// store did is not said: the clerk's next 确定修改 stores the whole form again.
void SettingsWindow_OnConfirmClick() {
  const std::string password = ui::GetText(W::编辑框3);
  if (ui::GetText(W::编辑框2) != password) {
    (void)StoreForm(std::nullopt);
    ShowMessageBox("两次输入密码不一样", MessageBoxFlags::kIconStop);
    return;
  }
  // The file would give back a different password, which no login could then match.
  if (!StoresAsWritten(password)) {
    (void)StoreForm(std::nullopt);
    ShowMessageBox("密码含有无法保存的字符", MessageBoxFlags::kIconStop);
    return;
  }
  // A settings file that could not be written keeps the window open for another try.
  const Replacement stored = StoreForm(password);
  if (!stored.new_in_place()) {
    ShowMessageBox("设置保存失败");
    return;
  }
  ui::DestroyWindowUnit(W::self);
  ShowMessageBox(stored ? std::string("设置成功") : NotYetOnDiskText("设置"));
}
