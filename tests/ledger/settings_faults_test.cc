// The settings and backup windows' 确定 under every failing write and sync of the settings
// file: the file holds the whole old form or the whole new one, and the message says which.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/message_box.h"
#include "ledger/backup_window.h"
#include "ledger/settings_window.h"
#include "tests/common/fault_cases.h"
#include "tests/ledger/user_settings_test_base.h"

namespace {

using S = SettingsWindow;
using B = BackupWindow;

const std::string kNotOnDisk = "已保存，但未能确认写入磁盘，断电后可能丢失。";

// What the clerk confirms and what it may bring: the items it stores, and the messages that
// say the new items are stored, not stored, and stored but not yet sure to be on the disk.
struct Confirmation {
  std::vector<std::pair<std::string, std::string>> items;
  std::string saved, failed, not_on_disk;
  std::function<void(ScriptedPlatform&)> steps;
};

const Confirmation kSettings = {
    {{"用户名", "李四"}, {"单位名称", "新公司"}, {"使用密码", "是"}, {"密码", "new"}},
    "设置成功",
    "设置保存失败",
    "设置" + kNotOnDisk,
    [](ScriptedPlatform& s) {
      s.Type(S::编辑框1, "李四").Type(S::编辑框4, "新公司").Tick(S::选择框1);
      s.Type(S::编辑框2, "new").Type(S::编辑框3, "new").Click(S::按钮1);
    },
};

const Confirmation kBackupFolder = {
    {{"备份目录", "/srv/新备份"}},
    "",  // stored silently
    "备份目录保存失败",
    "备份目录" + kNotOnDisk,
    [](ScriptedPlatform& s) {
      s.AnswerFolder("/srv/新备份");
      s.Click(B::按钮1).Click(B::按钮2);
    },
};

class SettingsFaults : public UserSettingsTest {
 protected:
  // The section as the old form left it, with an item of tallybench's beside it.
  static void StoreOldForm() {
    for (const auto& [key, value] :
         std::vector<std::pair<std::string, std::string>>{{"用户名", "张三"},
                                                          {"单位名称", "旧公司"},
                                                          {"使用密码", "否"},
                                                          {"密码", "old"},
                                                          {"备份目录", "/srv/旧备份"}}) {
      Store(key, value);
    }
    ASSERT_TRUE(WriteIniItem(SettingsFilePath(), "config", "价格", "12"));
  }
  // "new", "old", or what else the file holds for the confirmation's items.
  static std::string FormOnDisk(const Confirmation& c) {
    int fresh = 0, stale = 0;
    for (const auto& [key, value] : c.items) (Stored(key) == value ? fresh : stale)++;
    if (ReadIniItem(SettingsFilePath(), "config", "价格") != "12") return "tallybench's item lost";
    return stale == 0 ? "new" : fresh == 0 ? "old" : "a mix";
  }
  // Runs the window with the clerk's steps and whichever message it shows (the window closed
  // or, after a failure, closed by the clerk); the message shown ("" for none).
  static std::string Confirm(const ui::WindowDecl& decl, const Confirmation& c) {
    ScriptedPlatform script;
    c.steps(script);
    std::vector<std::string> texts = {c.failed, c.not_on_disk};
    if (!c.saved.empty()) texts.push_back(c.saved);
    script.ExpectOneOfMessageBoxes(texts).Optional();
    script.Close(ui::WindowRef{decl.name}).Optional();
    std::string failure;
    EXPECT_TRUE(RunScripted(
        script, [&decl] { ASSERT_TRUE(ui::LoadWindow(decl, true)); }, &failure))
        << failure;
    return script.message_boxes().empty() ? "" : script.message_boxes().back().text;
  }

  void CheckEveryFault(const ui::WindowDecl& decl, const Confirmation& c) {
    int writes = 0;
    {
      StoreOldForm();
      ScopedFaultEnv env;
      env->CountSyncs(true);
      EXPECT_EQ(Confirm(decl, c), c.saved);
      writes = env->writes();
      EXPECT_EQ(FormOnDisk(c), "new");
    }
    std::set<std::string> seen;
    for (const FaultCase& f : FaultCases(writes)) {
      SCOPED_TRACE(Describe(f));
      StoreOldForm();
      ScopedFaultEnv env;
      Arm(*env.operator->(), f);
      const std::string said = Confirm(decl, c);
      seen.insert(said);
      EXPECT_EQ(FormOnDisk(c), said == c.failed ? "old" : "new") << "the message: " << said;
      if (!f.sticky) {
        EXPECT_NE(said, c.not_on_disk) << "a folder sync failing once is tried again";
      }
    }
    EXPECT_EQ(seen, (std::set<std::string>{c.saved, c.failed, c.not_on_disk}));
  }
};

TEST_F(SettingsFaults, TheSettingsWindowSaysWhatTheFileHolds) {
  CheckEveryFault(SettingsWindowDecl(), kSettings);
}

TEST_F(SettingsFaults, TheBackupWindowSaysWhatTheFileHolds) {
  CheckEveryFault(BackupWindowDecl(), kBackupFolder);
}

}  // namespace
