// Printing and previewing a grid unit through the scripted platform: the printing service's
// failure messages and the pages it captured.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "common/dates.h"
#include "common/files.h"
#include "tests/common/grid_window.h"
#include "tests/common/scratch_folder.h"
#include "tests/common/variables_env.h"

namespace {

using GridPrintTest = GridWindowTest;
constexpr ui::GridRef kGrid = 表格窗口::高级表格1;
const DateTime kPrintedAt = MakeDateTime(2026, 12, 12, 14, 30, 5);

// A desk whose home is the folder: no configuration folder of its own, no documents variable.
std::map<std::string, std::optional<std::string>> Desk(const ScratchFolder& dir) {
  return {{"HOME", dir.path()}, {"XDG_CONFIG_HOME", std::nullopt},
          {"XDG_DOCUMENTS_DIR", std::nullopt}};
}

size_t CountTexts(const Page& p, const std::string& text) {
  size_t n = 0;
  for (const PageItem& item : p.items) n += item.type == PageItem::Type::kText && item.text == text;
  return n;
}

std::vector<int> HeadingAnd(int first, int last) {
  std::vector<int> rows{0};
  for (int r = first; r <= last; ++r) rows.push_back(r);
  return rows;
}

// Failures show their message and report false; a print into a file for want of a printer
// says which file it is.
TEST_F(GridPrintTest, FailuresAndPrintsToAFileShowTheirMessage) {
  ScratchFolder dir;
  const VariablesEnv env(Desk(dir));
  struct Case {
    PrintOutcome answer;
    std::string message;  // empty: none
    MessageBoxFlags flags;
    const char* title;
  };
  using F = MessageBoxFlags;
  const std::string file = "没有安装打印机，表格已打印到文件：" + dir.path() + "/表格-2026年12月12日14时30分";
  const Case cases[] = {
      {PrintOutcome::kDone, "", F::kOk, ""},
      {PrintOutcome::kNoPrinter, "打印机初始化出错,请检查打印设置!", F::kIconStop, "错误"},
      {PrintOutcome::kFailed, "打印表格出错,请检查打印设置或稍候重试!", F::kIconStop, "错误"},
      {PrintOutcome::kPrintedToFile, file, F::kIconInformation, "信息："}};
  for (bool preview : {false, true}) {
    for (const Case& c : cases) {
      ScriptedPlatform script;
      script.SetNow(kPrintedAt);
      script.AnswerPrint(c.answer);
      const std::string copy = preview ? "(2)" : "";
      if (!c.message.empty()) {
        const bool to_file = c.answer == PrintOutcome::kPrintedToFile;
        script.ExpectMessageBox(c.message + (to_file ? copy + ".pdf" : ""), c.flags, c.title);
      }
      std::string failure;
      bool printed = false;
      ASSERT_TRUE(RunScripted(
          script,
          [&] {
            ui::LoadStartWindow(GridWindowDecl());
            printed = preview ? PrintPreviewGrid(kGrid) : PrintGrid(kGrid);
          },
          &failure))
          << failure;
      EXPECT_EQ(printed,
                c.answer == PrintOutcome::kDone || c.answer == PrintOutcome::kPrintedToFile)
          << static_cast<int>(c.answer);
      ASSERT_EQ(script.prints().size(), 1u);
      EXPECT_EQ(script.prints()[0].preview, preview);
      EXPECT_EQ(script.prints()[0].window, "表格窗口");
      EXPECT_EQ(script.prints()[0].grid, "高级表格1");
      EXPECT_EQ(script.message_boxes().size(), c.message.empty() ? 0u : 1u);
    }
  }
}

// Each print without a printer is a file of its own in the documents folder, named after the
// print (the name the program gave it, else its title) and the minute it was made; a second
// print of the same name in the same minute never overwrites the first. A name is made fit for
// a file name; where no file can be made the print fails and says so.
TEST_F(GridPrintTest, EveryPrintWithoutAPrinterIsAFileOfItsOwn) {
  ScratchFolder dir;
  std::filesystem::create_directories(dir.File(".config"));
  std::filesystem::create_directories(dir.File("文档"));
  std::ofstream(dir.File(".config/user-dirs.dirs")) << "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n";
  const VariablesEnv env(Desk(dir));
  const std::string long_name(100, 'x');
  const std::string chinese_name = std::string(2, 'y') + [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += "租";  // 300 bytes
    return s;
  }();
  const struct {
    std::string title, name;  // set before the print ("" none)
    DateTime at;
    std::string file;         // made in 文档
  } prints[] = {
      {"", "墨川租赁站租金计算清单-华东建设", kPrintedAt,
       "墨川租赁站租金计算清单-华东建设-2026年12月12日14时30分.pdf"},
      {"", "墨川租赁站租金计算清单-城南小学", kPrintedAt,
       "墨川租赁站租金计算清单-城南小学-2026年12月12日14时30分.pdf"},
      {"", "墨川租赁站租金计算清单-华东建设", kPrintedAt,
       "墨川租赁站租金计算清单-华东建设-2026年12月12日14时30分(2).pdf"},
      {"", "墨川租赁站租金计算清单-华东建设", kPrintedAt,
       "墨川租赁站租金计算清单-华东建设-2026年12月12日14时30分(3).pdf"},
      {"", "墨川租赁站租金计算清单-华东建设", MakeDateTime(2026, 12, 12, 14, 31, 0),
       "墨川租赁站租金计算清单-华东建设-2026年12月12日14时31分.pdf"},
      {"北区出入库对账单", "", kPrintedAt, "北区出入库对账单-2026年12月12日14时30分.pdf"},
      {"", "", MakeDateTime(2027, 1, 2, 8, 5, 0), "表格-2027年1月2日8时5分.pdf"},
      {"", "A/B 工地\t二期", kPrintedAt, "A_B 工地_二期-2026年12月12日14时30分.pdf"},
      {"", "..隐藏", kPrintedAt, "隐藏-2026年12月12日14时30分.pdf"},
  };
  for (const auto& p : prints) {
    SCOPED_TRACE(p.file);
    ScriptedPlatform script;
    script.SetNow(p.at);
    script.AnswerPrint(PrintOutcome::kPrintedToFile);
    script.ExpectMessageBox("没有安装打印机，表格已打印到文件：" + dir.File("文档/" + p.file),
                            MessageBoxFlags::kIconInformation);
    std::string failure;
    ASSERT_TRUE(RunScripted(
        script,
        [&] {
          ui::LoadStartWindow(GridWindowDecl());
          if (!p.title.empty()) SetGridPrintTitle(kGrid, p.title, "黑体");
          if (!p.name.empty()) SetGridPrintFileName(kGrid, p.name);
          EXPECT_TRUE(PrintGrid(kGrid));
        },
        &failure))
        << failure;
    ASSERT_EQ(script.prints().size(), 1u);
    EXPECT_EQ(script.prints()[0].file, dir.File("文档/" + p.file));
    EXPECT_TRUE(std::filesystem::exists(dir.File("文档/" + p.file)));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.File("文档")),
                          std::filesystem::directory_iterator()),
            static_cast<long>(std::size(prints)));

  // Names too long for a file name are cut at a character.
  for (const std::string& name : {long_name + long_name + long_name, chinese_name}) {
    ScriptedPlatform script;
    script.SetNow(kPrintedAt);
    std::string made;
    ASSERT_TRUE(RunScripted(script, [&] { made = NewPrintFile(name); }, &failure_)) << failure_;
    const std::string base = std::filesystem::path(made).filename().string();
    EXPECT_LE(base.size(), 255u);
    EXPECT_TRUE(base.ends_with("-2026年12月12日14时30分.pdf")) << base;
    EXPECT_EQ(name.rfind(base.substr(0, base.find("-2026")), 0), 0u) << base;
    EXPECT_TRUE(std::filesystem::exists(made));
  }

  // A folder where no file can be made: nothing printed, and the print says it failed.
  struct NoNewFiles : VariablesEnv {
    using VariablesEnv::VariablesEnv;
    std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override {
      return mode == OpenMode::kCreateNew ? nullptr : VariablesEnv::Open(path, mode);
    }
  } refusing(Desk(dir));
  ScriptedPlatform script;
  script.AnswerPrint(PrintOutcome::kPrintedToFile);
  script.ExpectMessageBox("打印表格出错,请检查打印设置或稍候重试!", MessageBoxFlags::kIconStop,
                          "错误");
  ASSERT_TRUE(RunScripted(
      script,
      [&] {
        ui::LoadStartWindow(GridWindowDecl());
        EXPECT_FALSE(PrintGrid(kGrid));
      },
      &failure_))
      << failure_;
  EXPECT_EQ(script.prints()[0].file, "");
}

TEST_F(GridPrintTest, AHundredRowGridIsCapturedOnA4WithTheTitleOnTheFirstPage) {
  ASSERT_TRUE(RunGrid([] {
    SetGridRowCount(kGrid, 100);
    SetGridColumnCount(kGrid, 10);
    for (int r = 0; r < 100; ++r) SetGridCellData(kGrid, r, 0, Value("r" + std::to_string(r)));
    SetGridPrintTitle(kGrid, "北区租金计算清单", "黑体");
    SetGridPrintDatePosition(kGrid, PrintPosition::kLeft);
    SetGridPageNumberPosition(kGrid, PrintPosition::kCentred);
    EXPECT_TRUE(PrintPreviewGrid(kGrid));
    EXPECT_TRUE(PrintGrid(kGrid));
  })) << failure_;
  ASSERT_EQ(script_.prints().size(), 2u);
  EXPECT_TRUE(script_.prints()[0].preview);
  EXPECT_FALSE(script_.prints()[1].preview);
  const std::vector<Page>& pages = script_.prints()[1].pages;
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(pages[0].rows, HeadingAnd(1, 36));
  EXPECT_EQ(pages[1].rows, HeadingAnd(37, 74));
  EXPECT_EQ(pages[2].rows, HeadingAnd(75, 99));
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_EQ(CountTexts(pages[i], "北区租金计算清单"), i == 0 ? 1u : 0u) << i;
    EXPECT_EQ(CountTexts(pages[i], "r0"), 1u) << i;
    EXPECT_EQ(CountTexts(pages[i], "2014-1-5"), 1u) << i;  // the script's day
    std::string number = "第 " + std::to_string(i + 1) + " 页 / 共 3 页";
    EXPECT_EQ(CountTexts(pages[i], number), 1u) << number;
  }
  EXPECT_EQ(script_.prints()[0].pages.size(), 3u);
}

TEST_F(GridPrintTest, PagesAreCapturedEvenWhenPrintingFails) {
  script_.AnswerPrint(PrintOutcome::kFailed);
  script_.ExpectMessageBox("打印表格出错,请检查打印设置或稍候重试!", MessageBoxFlags::kIconStop,
                           "错误");
  ASSERT_TRUE(RunGrid([] {
    SetGridCellData(kGrid, 1, 1, Value(std::string("甲")));
    EXPECT_FALSE(PrintGrid(kGrid));
  })) << failure_;
  ASSERT_EQ(script_.prints().size(), 1u);
  ASSERT_EQ(script_.prints()[0].pages.size(), 1u);
  EXPECT_EQ(CountTexts(script_.prints()[0].pages[0], "甲"), 1u);
}

}  // namespace

namespace {

// A print goes to the window realisation in use, as every other window operation does, not to
// the one the installed platform would give.
TEST(GridPrintRealisationTest, APrintGoesToTheRealisationInUse) {
  ScriptedPlatform desk, windows;
  windows.AnswerPrint(PrintOutcome::kFailed);
  desk.ExpectMessageBox("打印表格出错,请检查打印设置或稍候重试!", MessageBoxFlags::kIconStop,
                        "错误");
  InstallPlatform(&desk);
  ui::SetBackend(&windows);
  ASSERT_TRUE(ui::LoadStartWindow(GridWindowDecl()));
  EXPECT_FALSE(PrintGrid(kGrid));
  ui::ResetFramework();
  ui::SetBackend(nullptr);
  InstallPlatform(nullptr);
  EXPECT_EQ(windows.prints().size(), 1u);
  EXPECT_TRUE(desk.prints().empty());
  EXPECT_EQ(desk.steps_left(), 0u);
}

}  // namespace
