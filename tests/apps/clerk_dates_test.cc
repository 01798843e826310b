// Dates typed into the date boxes of rentdesk's and tallybench's windows, with real key and
// mouse events at a clerk's pace and at once: a click on the year, eight digits, and the box
// holds that date, however many dates were typed into it before in the same window.
#include <QDateEdit>
#include <QLineEdit>
#include <functional>

#include "common/dates.h"
#include "common/ui/grid_ops.h"
#include "common/text.h"
#include "ledger/contract_window.h"
#include "ledger/docket_edit.h"
#include "ledger/docket_entry.h"
#include "ledger/program_state.h"
#include "settlement/settlement_window.h"
#include "tally/tally_window.h"
#include "tests/apps/clerk_fixture.h"

namespace {

using qtapp::ClerkInput;

constexpr int kClerkPace = 150;  // ms between two keys

class ClerkDates : public ClerkInput {
 protected:
  static QLineEdit* TextOf(ui::DateBoxRef box) {
    auto* edit = Widget<ui::Kind::kDateBox, QDateEdit>(box);
    return edit ? edit->findChild<QLineEdit*>() : nullptr;
  }
  // A click on the year, then the digits typed pace_ms apart.
  static void TypeDate(ui::DateBoxRef box, const char* digits, int pace_ms) {
    QLineEdit* text = TextOf(box);
    ASSERT_NE(text, nullptr);
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(6, text->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), Widget(box)) << box.name;
    ASSERT_EQ(text->selectedText().size(), 4) << "the year is selected";
    qtest::TypeKeys(digits, pace_ms);
  }
};

// A sitting of dockets, the date typed anew for each: every docket is stored on the day typed,
// whether the month typed is the one the box shows already or not, the day's first digit the
// one the box shows or not. The box opens on a day of June with a time of day.
TEST_F(ClerkDates, EveryDocketOfASittingIsStoredOnTheDayTyped) {
  using W = DocketEntryWindow;
  platform_.now = MakeDateTime(2026, 6, 12, 9, 30, 0);
  PickFirstContract();
  OpenActive(DocketEntryWindowDecl());
  auto* grid = Widget<ui::Kind::kGrid, QTableView>(W::高级表格1);
  const struct {
    const char* typed;
    int pace_ms;
    const char* shown;
    DateTime day;
  } dockets[] = {
      {"20260610", kClerkPace, "2026年6月10日", MakeDateTime(2026, 6, 10)},
      {"20260615", kClerkPace, "2026年6月15日", MakeDateTime(2026, 6, 15)},
      {"20260620", kClerkPace, "2026年6月20日", MakeDateTime(2026, 6, 20)},
      {"20260625", 0, "2026年6月25日", MakeDateTime(2026, 6, 25)},
      {"20260705", 0, "2026年7月5日", MakeDateTime(2026, 7, 5)},
      {"20260731", kClerkPace, "2026年7月31日", MakeDateTime(2026, 7, 31)},
      {"20251201", kClerkPace, "2025年12月1日", MakeDateTime(2025, 12, 1)},
  };
  for (const auto& d : dockets) {
    SCOPED_TRACE(d.typed);
    TypeDate(W::日期框1, d.typed, d.pace_ms);
    EXPECT_EQ(TextOf(W::日期框1)->text().toStdString(), d.shown);
    EXPECT_EQ(GetDatePart(ui::GetDate(W::日期框1)), d.day);
    qtest::ClickCell(grid, 1, 1);
    TypeCounts({"5"});
    platform_.messages.clear();
    QTest::mouseClick(Widget(W::按钮1), Qt::LeftButton);
    ASSERT_EQ(platform_.messages, (std::vector<std::string>{"添加成功"}));
    ASSERT_TRUE(SelectTable("出租数据"));
    ASSERT_TRUE(GoToRecord(GetRecordCount()));
    EXPECT_EQ(ToText(ReadField(2)), ToText(d.day));
  }
}

// Every other date box takes two dates typed in a row whole, the second without a click
// elsewhere between; the contract's start date is stored as typed.
TEST_F(ClerkDates, EveryDateBoxTakesDatesTypedOneAfterAnother) {
  ThreeContracts();
  const struct {
    const ui::WindowDecl& window;
    ui::DateBoxRef box;
    std::function<void()> ready;  // what makes the box take typing
  } boxes[] = {
      {ContractWindowDecl(), ContractWindow::日期框1,
       [] { QTest::mouseClick(Widget(ContractWindow::按钮1), Qt::LeftButton); }},
      {SettlementWindowDecl(), SettlementWindow::日期框1, [] {}},
      {SettlementWindowDecl(), SettlementWindow::日期框2, [] {}},
      {TallyWindowDecl(), TallyWindow::日期框1, [] {}},
  };
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.box.name + std::string(" of ") + b.box.window);
    OpenActive(b.window);
    b.ready();
    for (const auto& [typed, pace, day] :
         {std::tuple{"20260610", kClerkPace, MakeDateTime(2026, 6, 10)},
          std::tuple{"20260615", kClerkPace, MakeDateTime(2026, 6, 15)},
          std::tuple{"20260620", 0, MakeDateTime(2026, 6, 20)}}) {
      TypeDate(b.box, typed, pace);
      EXPECT_EQ(GetDatePart(ui::GetDate(b.box)), day) << typed;
    }
    if (b.box.window == std::string(ContractWindow::self.name)) {
      qtest::ClickWidget(Widget(ContractWindow::编辑框2));
      qtest::CommitText("城西花园");
      QTest::mouseClick(Widget(ContractWindow::按钮5), Qt::LeftButton);  // 保存
      ASSERT_TRUE(SelectTable("合同"));
      ASSERT_TRUE(GoToRecord(GetRecordCount()));
      EXPECT_EQ(ToText(ReadField(3)), "2026年6月20日");
    }
    ui::ResetFramework();
    Settle();
  }
}

// The docket edit grid's date cells take dates typed as text, at a clerk's pace as at once,
// one docket after another: each is kept whole and read as the day typed.
TEST_F(ClerkDates, DocketEditDateCellsKeepEveryTypedDate) {
  using W = DocketEditWindow;
  DocketMode = DocketModeValue::kEdit;
  PickFirstContract();
  OpenActive(DocketEditWindowDecl());
  auto* grid = Widget<ui::Kind::kGrid, QTableView>(W::高级表格1);
  const struct {
    int row;
    const char* typed;
    int pace_ms;
    DateTime day;
  } cells[] = {
      {1, "2026-6-10", kClerkPace, MakeDateTime(2026, 6, 10)},
      {2, "2026-6-15", kClerkPace, MakeDateTime(2026, 6, 15)},
      {3, "2026/6/20", 0, MakeDateTime(2026, 6, 20)},
      {4, "2026-06-25", kClerkPace, MakeDateTime(2026, 6, 25)},
  };
  for (const auto& c : cells) {
    SCOPED_TRACE(c.typed);
    qtest::ClickCell(grid, c.row, 2);
    qtest::TypeKeys(c.typed, c.pace_ms);
    Press(Qt::Key_Return);
    EXPECT_EQ(GetGridCellData(W::高级表格1, c.row, 2), c.typed);
    EXPECT_EQ(ToDateTime(GetGridCellData(W::高级表格1, c.row, 2)), c.day);
  }
}

}  // namespace
