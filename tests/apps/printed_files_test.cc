// Printing without a printer in the real Qt windows, as a clerk prints: every statement,
// reconciliation list and tally sheet becomes a PDF file of its own in the documents folder,
// named after what it is and when, and the message names it; nothing printed before is lost.
#include <QComboBox>
#include <QFile>
#include <QPrinterInfo>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "common/dates.h"
#include "common/files.h"
#include "common/ui/grid_ops.h"
#include "common/ini.h"
#include "ledger/docket_edit.h"
#include "ledger/docket_entry.h"
#include "settlement/settlement_window.h"
#include "tally/tally_window.h"
#include "tests/apps/clerk_fixture.h"
#include "tests/common/variables_env.h"

namespace {

namespace fs = std::filesystem;
using qtapp::ClerkInput;

constexpr char kToFile[] = "没有安装打印机，表格已打印到文件：";

class PrintedFiles : public ClerkInput {
 protected:
  void SetUp() override {
    if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
    ClerkInput::SetUp();
    home_ = dir_ + "/家";
    fs::create_directories(home_ + "/.config");
    fs::create_directories(home_ + "/文档");
    std::ofstream(home_ + "/.config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n";
    env_.emplace(std::map<std::string, std::optional<std::string>>{
        {"HOME", home_}, {"XDG_CONFIG_HOME", std::nullopt}, {"XDG_DOCUMENTS_DIR", std::nullopt}});
    platform_.now = MakeDateTime(2026, 12, 12, 14, 30, 0);
  }
  void TearDown() override {
    env_.reset();
    ClerkInput::TearDown();
  }
  // The file of the print the last message named, which must be a PDF in the documents folder.
  std::string PrintedFile() {
    EXPECT_FALSE(platform_.messages.empty());
    if (platform_.messages.empty()) return "";
    const std::string& message = platform_.messages.back();
    EXPECT_EQ(message.rfind(kToFile, 0), 0u) << message;
    const std::string file = message.substr(std::string(kToFile).size());
    EXPECT_EQ(ParentFolder(file), home_ + "/文档");
    QFile pdf(QString::fromStdString(file));
    EXPECT_TRUE(pdf.open(QIODevice::ReadOnly)) << file;
    EXPECT_EQ(pdf.read(4), "%PDF") << file;
    return fs::path(file).filename().string();
  }
  int FilesInDocuments() const {
    return static_cast<int>(std::distance(fs::directory_iterator(home_ + "/文档"),
                                          fs::directory_iterator()));
  }

  std::string home_;
  std::optional<VariablesEnv> env_;
};

// Two customers' statements printed one after the other are two files, each named after its
// customer; printed again in the same minute, a third file.
TEST_F(PrintedFiles, TwoCustomersStatementsAreTwoFiles) {
  using W = SettlementWindow;
  ASSERT_TRUE(WriteIniItem(SettingsFilePath(), "用户设置", "单位名称", "墨川租赁站"));
  AddContract("华东建设", 1, MakeDateTime(2024, 4, 1), AMonthOfDockets());
  AddContract("城南实验小学", 2, MakeDateTime(2024, 4, 1), AMonthOfDockets());
  OpenActive(SettlementWindowDecl());
  ui::SetDate(W::日期框2, MakeDateTime(2024, 5, 31));
  auto* customers = Widget<ui::Kind::kCombo, QComboBox>(W::组合框1);
  const struct {
    int customer;
    const char* file;
  } prints[] = {
      {0, "墨川租赁站租金计算清单-华东建设-2026年12月12日14时30分.pdf"},
      {1, "墨川租赁站租金计算清单-城南实验小学-2026年12月12日14时30分.pdf"},
      {0, "墨川租赁站租金计算清单-华东建设-2026年12月12日14时30分(2).pdf"},
  };
  for (const auto& p : prints) {
    customers->setCurrentIndex(p.customer);
    emit customers->activated(p.customer);  // as the clerk's choice in the list
    platform_.messages.clear();
    QTest::mouseClick(Widget(W::按钮1), Qt::LeftButton);  // 结算
    ASSERT_TRUE(platform_.messages.empty()) << platform_.messages.front();
    EXPECT_EQ(GetGridCellData(W::高级表格1, 0, 0),
              "承租单位：" + customers->currentText().toStdString());
    QTest::mouseClick(Widget(W::按钮3), Qt::LeftButton);  // 打印
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(PrintedFile(), p.file);
  }
  EXPECT_EQ(FilesInDocuments(), 3);
}

// The tally sheet and the reconciliation list are named after what they are, and after the
// unit or the contract.
TEST_F(PrintedFiles, TallySheetsAndReconciliationListsAreNamedAfterWhatTheyAre) {
  OpenActive(TallyWindowDecl());
  ui::SetText(TallyWindow::编辑框4, "北区");
  for (const char* file : {"钢管出入库码单-北区-2026年12月12日14时30分.pdf",
                           "钢管出入库码单-北区-2026年12月12日14时30分(2).pdf"}) {
    platform_.messages.clear();
    QTest::mouseClick(Widget(TallyWindow::按钮3), Qt::LeftButton);  // 打印
    EXPECT_EQ(PrintedFile(), file);
  }
  ui::ResetFramework();
  Settle();

  DocketMode = DocketModeValue::kEdit;
  PickFirstContract();
  OpenActive(DocketEditWindowDecl());
  platform_.messages.clear();
  QTest::mouseClick(Widget(DocketEditWindow::按钮5), Qt::LeftButton);  // 打印对账单
  EXPECT_EQ(PrintedFile(), "东方明珠花园三期出入库对账单-2026年12月12日14时30分.pdf");
  EXPECT_EQ(FilesInDocuments(), 3);
}

}  // namespace
