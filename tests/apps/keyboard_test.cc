// The clerk's day with the keyboard alone, on the Qt realisation with real key events: Tab
// leaves a grid after its last cell and Shift+Tab before its first (Ctrl+Tab at once, from a
// cell editor too), Return on the contract list does what 确  定 does, a read-only grid opens no
// editor, Esc closes a working window as its close box does, Return logs in and presses the
// focused button, and the focused picture button shows.
#include <QAbstractButton>
#include <QEventLoop>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <string>
#include <vector>

#include "common/ini.h"
#include "common/text.h"
#include "common/ui/grid_ops.h"
#include "ledger/contract_pick.h"
#include "ledger/contract_pick_dockets.h"
#include "ledger/docket_entry.h"
#include "ledger/login_window.h"
#include "ledger/main_window.h"
#include "settlement/settlement_window.h"
#include "tally/tally_commands.h"
#include "tests/apps/qt_app_fixture.h"
#include "tests/platform/qt_clerk_keys.h"

namespace {

using qtest::ClickCell;
using qtest::TypeKeys;

class Keyboard : public qtapp::QtAppTest {
 protected:
  // A key as the keyboard sends it to whatever has the focus, then what it set off.
  static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    QTest::keyClick(focus, key, modifiers);
    Settle();
  }
  // A key pressed while the event loop runs, as the desktop delivers keys: a window its handler
  // closes is deleted once the loop goes on, not in the loop of a window it opens meanwhile.
  // `in_the_window_opened` runs in the loop of the modal window the key opens.
  static void KeyInTheLoop(Qt::Key key, const std::function<void()>& in_the_window_opened) {
    QEventLoop loop;
    QTimer::singleShot(0, [&loop, key, in_the_window_opened] {
      QTimer::singleShot(0, in_the_window_opened);
      Key(key);
      loop.quit();
    });
    loop.exec();
    Settle();
  }
  // Loads the window modally, as the programs load every working window; `meanwhile` runs in
  // its loop once it shows. A window still open after 10 s is closed (the test has failed).
  static void RunModal(const ui::WindowDecl& decl, const std::function<void()>& meanwhile) {
    QTimer::singleShot(0, [&decl, meanwhile] {
      QWidget* window = WidgetOf(ui::WindowRef{decl.name});
      ASSERT_NE(window, nullptr);
      window->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(window));
      meanwhile();
    });
    QTimer::singleShot(10000, [&decl] {
      if (ui::FindWindow(ui::WindowRef{decl.name})) {
        ADD_FAILURE() << decl.name << " is still open";
        ui::DestroyWindowUnit(ui::WindowRef{decl.name}, true);
      }
    });
    ASSERT_TRUE(ui::LoadWindow(decl, true));
  }
  static bool InGrid(QWidget* w, QWidget* grid) { return w == grid || grid->isAncestorOf(w); }
  static QWidget* Focus() { return QApplication::focusWidget(); }
  // The first row the grid's table shows (the fixed rows show above it).
  static int FirstShownRow(QTableView* grid) {
    int row = 0;
    while (row < grid->model()->rowCount() && grid->isRowHidden(row)) ++row;
    return row;
  }
};

// In docket entry the clerk goes through the quantity grid with Tab and out of it to 确定录入,
// and back before its first cell to the tab above it.
TEST_F(Keyboard, TabLeavesTheGridAfterItsLastCellAndShiftTabBeforeItsFirst) {
  using W = DocketEntryWindow;
  QTableView* grid = OpenDocketEntry();
  QWidget* enter = Widget(W::按钮1);
  QWidget* tabs = Widget<ui::Kind::kTab, QTabWidget>(W::选择夹1)->tabBar();
  const int first = FirstShownRow(grid);
  enum Where { kCell, kEnterButton, kTabs };
  const struct {
    int row, col;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Where where;
    int to_row, to_col;
  } cases[] = {
      {6, 1, Qt::Key_Tab, Qt::NoModifier, kEnterButton, 0, 0},
      {5, 1, Qt::Key_Tab, Qt::NoModifier, kCell, 6, 0},
      {3, 0, Qt::Key_Tab, Qt::NoModifier, kCell, 3, 1},
      {3, 0, Qt::Key_Backtab, Qt::ShiftModifier, kCell, 2, 1},
      {first, 0, Qt::Key_Backtab, Qt::ShiftModifier, kTabs, 0, 0},
      {3, 1, Qt::Key_Tab, Qt::ControlModifier, kEnterButton, 0, 0},
      {3, 1, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, kTabs, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.col) + " key " +
                 std::to_string(c.key) + " modifiers " + std::to_string(c.modifiers));
    ClickCell(grid, c.row, c.col);
    Settle();
    ASSERT_TRUE(InGrid(Focus(), grid));
    Key(c.key, c.modifiers);
    if (c.where == kCell) {
      EXPECT_TRUE(InGrid(Focus(), grid));
      EXPECT_EQ(grid->currentIndex(), grid->model()->index(c.to_row, c.to_col));
    } else {
      EXPECT_EQ(Focus(), c.where == kEnterButton ? enter : tabs);
    }
  }
}

// Tab in the editor of the last cell keeps what was typed and leaves; in another cell's editor
// it keeps it and goes on in the grid.
TEST_F(Keyboard, TabFromACellEditorKeepsTheTextAndLeavesOnlyAtTheEnd) {
  using W = DocketEntryWindow;
  QTableView* grid = OpenDocketEntry();
  ClickCell(grid, 4, 1);
  TypeKeys("24");
  ASSERT_NE(grid->indexWidget(grid->currentIndex()), nullptr) << "no editor open";
  Key(Qt::Key_Tab);
  EXPECT_EQ(GetGridCellData(W::高级表格1, 4, 1), "24");
  EXPECT_TRUE(InGrid(Focus(), grid));
  ClickCell(grid, 6, 1);
  TypeKeys("a");
  Key(Qt::Key_Tab);
  EXPECT_EQ(GetGridCellData(W::高级表格1, 6, 1), "a");
  EXPECT_EQ(Focus(), Widget(W::按钮1));
}

// A whole docket without the mouse: quantities down the grid with Return, Tab out of it, and
// Return on 确定录入 stores it.
TEST_F(Keyboard, ADocketIsEnteredWithTheKeyboardAlone) {
  using W = DocketEntryWindow;
  QTableView* grid = OpenDocketEntry();
  grid->setFocus(Qt::TabFocusReason);
  Settle();
  ASSERT_EQ(grid->currentIndex(), grid->model()->index(1, 1)) << "the first quantity cell";
  for (const char* quantity : {"300", "200", "", "", ""}) {
    TypeKeys(quantity);
    Key(Qt::Key_Return);
  }
  TypeKeys("k");
  Key(Qt::Key_Tab);
  ASSERT_EQ(Focus(), Widget(W::按钮1));
  Key(Qt::Key_Return);
  ASSERT_EQ(platform_.messages, (std::vector<std::string>{"添加成功"}));
  ASSERT_TRUE(SelectTable("出租数据"));
  ASSERT_TRUE(GoToRecord(GetRecordCount()));
  EXPECT_EQ(ToNumber(ReadField(4)), 300);
  EXPECT_EQ(ToNumber(ReadField(5)), 200);
  EXPECT_EQ(ToText(ReadField(9)), "k");
}

// Typing on a list the clerk only chooses from opens no editor there; the settlement grid
// takes typing only in 编辑模式.
TEST_F(Keyboard, AReadOnlyGridOpensNoEditor) {
  ThreeContracts();
  OpenActive(ContractPickWindowDecl());
  auto* list = Widget<ui::Kind::kGrid, QTableView>(ContractPickWindow::高级表格1);
  ClickCell(list, 2, 2);
  for (Qt::Key key : {Qt::Key_A, Qt::Key_5, Qt::Key_F2, Qt::Key_Delete}) {
    Key(key);
    EXPECT_EQ(list->indexWidget(list->currentIndex()), nullptr) << key;
    EXPECT_EQ(Focus(), list) << key;
  }
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                     list->visualRect(list->model()->index(2, 2)).center());
  Settle();
  EXPECT_EQ(list->indexWidget(list->currentIndex()), nullptr);
  EXPECT_EQ(GetGridCellData(ContractPickWindow::高级表格1, 2, 2), "城南实验小学");
  ui::DestroyWindowUnit(ContractPickWindow::self, true);

  using S = SettlementWindow;
  OpenActive(SettlementWindowDecl());
  auto* statement = Widget<ui::Kind::kGrid, QTableView>(S::高级表格1);
  ClickCell(statement, 5, 3);
  Key(Qt::Key_7);
  EXPECT_EQ(statement->indexWidget(statement->currentIndex()), nullptr);
  QTest::mouseClick(Widget(S::选择框3), Qt::LeftButton, {}, QPoint(4, 8));  // 编辑模式
  ASSERT_TRUE(ui::GetChecked(S::选择框3));
  ClickCell(statement, 5, 3);
  Key(Qt::Key_7);
  EXPECT_NE(statement->indexWidget(statement->currentIndex()), nullptr);
}

// Return on the contract list picks the contract the list shows as the cursor, as 确  定 does:
// the docket window of that contract opens; the one the list takes with the focus counts too.
TEST_F(Keyboard, ReturnOnTheContractListDoesWhatConfirmDoes) {
  ThreeContracts();
  const struct {
    int downs;
    const char* contract;
  } cases[] = {{0, "东方明珠花园三期"}, {1, "城南实验小学"}, {2, "滨江路桥梁加固工程"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.contract);
    OpenActive(ContractPickWindowDecl());
    auto* list = Widget<ui::Kind::kGrid, QTableView>(ContractPickWindow::高级表格1);
    list->setFocus(Qt::TabFocusReason);
    Settle();
    for (int i = 0; i < c.downs; ++i) Key(Qt::Key_Down);
    std::string title;
    KeyInTheLoop(Qt::Key_Return, [&title] {
      title = ui::GetTitle(DocketEntryWindow::self);
      ui::DestroyWindowUnit(DocketEntryWindow::self, true);
    });
    EXPECT_EQ(title, std::string(c.contract) + "  出租单录入");
    EXPECT_EQ(ui::FindWindow(ContractPickWindow::self), nullptr);
    EXPECT_TRUE(platform_.messages.empty());
  }
}

// Esc closes a working window through its close box's way: docket entry stores its dockets
// into the contract as it goes; an open cell editor takes the first Esc for itself.
TEST_F(Keyboard, EscClosesAWorkingWindowAsItsCloseBoxDoes) {
  using W = DocketEntryWindow;
  PickFirstContract();
  RunModal(DocketEntryWindowDecl(), [] {
    auto* grid = Widget<ui::Kind::kGrid, QTableView>(W::高级表格1);
    ClickCell(grid, 1, 1);
    TypeKeys("75");
    Key(Qt::Key_Return);
    QTest::mouseClick(Widget(W::按钮1), Qt::LeftButton);  // 确定录入
    ClickCell(grid, 2, 1);
    TypeKeys("9");
    Key(Qt::Key_Escape);
    EXPECT_NE(ui::FindWindow(W::self), nullptr) << "the first Esc ends the cell's edit only";
    EXPECT_EQ(GetGridCellData(W::高级表格1, 2, 1), "");
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(ui::FindWindow(W::self), nullptr);
  // The close stored the working file into the contract: its dockets hold the new one.
  ASSERT_TRUE(SelectTable("合同"));
  ASSERT_TRUE(GoToRecord(1));
  const ByteSet dockets = std::get<ByteSet>(ReadField(12));
  EXPECT_EQ(dockets, ReadFileToBinary(RunPath("出租数据.rdb")));
  ASSERT_TRUE(OpenTable(RunPath("出租数据.rdb"), "核对"));
  EXPECT_EQ(GetRecordCount(), 5) << "the month's four dockets and the one entered";
  EXPECT_TRUE(CloseTable("核对"));

  for (const ui::WindowDecl* decl :
       {&ContractPickWindowDecl(), &SettlementWindowDecl(), &HelpWindowDecl()}) {
    SCOPED_TRACE(decl->name);
    RunModal(*decl, [] { Key(Qt::Key_Escape); });
    EXPECT_EQ(ui::FindWindow(ui::WindowRef{decl->name}), nullptr);
  }
}

// Esc on a window that is not a working one (the main window) closes nothing.
TEST_F(Keyboard, EscLeavesTheMainWindowOpen) {
  ui::WindowDecl main = MainWindow::Decl();
  main.bindings.clear();  // the window only: no login, no start-up
  main.hidden = false;
  OpenActive(main);
  Key(Qt::Key_Escape);
  EXPECT_NE(ui::FindWindow(MainWindow::kWindow), nullptr);
}

// Alt, pressed and released alone, takes the keyboard to the main window's menu bar: Down opens
// its first menu, from which Up and Return choose 退出系统.
TEST_F(Keyboard, AltTakesTheKeyboardToTheMenuBar) {
  ui::WindowDecl main = MainWindow::Decl();
  main.bindings.erase(main.bindings.begin(), main.bindings.begin() + 2);  // no start-up, no exit
  main.hidden = false;
  OpenActive(main);
  Key(Qt::Key_Alt);
  Key(Qt::Key_Down);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr) << "no menu opened";
  EXPECT_EQ(menu->title(), "合同管理");
  QTest::keyClick(menu, Qt::Key_Up);
  QTest::keyClick(menu, Qt::Key_Return);
  Settle();
  EXPECT_EQ(ui::FindWindow(MainWindow::kWindow), nullptr) << "退出系统 ends the main window";
}

// The main window's picture buttons take the focus in turn with Tab; the focused one stands
// raised and Return presses it.
TEST_F(Keyboard, TheFocusedPictureButtonShowsAndReturnPressesIt) {
  ThreeContracts();
  ui::WindowDecl main = MainWindow::Decl();
  main.bindings.erase(main.bindings.begin(), main.bindings.begin() + 2);  // no start-up, no exit
  main.hidden = false;
  OpenActive(main);
  auto* contracts = Widget<ui::Kind::kPictureButton, QToolButton>(MainWindow::图形按钮1);
  auto* entry = Widget<ui::Kind::kPictureButton, QToolButton>(MainWindow::图形按钮2);
  contracts->setFocus(Qt::TabFocusReason);
  Settle();
  EXPECT_FALSE(contracts->autoRaise());
  EXPECT_TRUE(entry->autoRaise());
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focus(), entry);
  EXPECT_TRUE(contracts->autoRaise());
  EXPECT_FALSE(entry->autoRaise());
  bool pick_opened = false;
  KeyInTheLoop(Qt::Key_Return, [&pick_opened] {
    pick_opened = ui::FindWindow(ContractPickWindow::self) != nullptr;
    ui::DestroyWindowUnit(ContractPickWindow::self, true);
  });
  EXPECT_TRUE(pick_opened);
}

// Return in the password box logs in (the main window shows); a wrong password is refused
// as the login area refuses it.
TEST_F(Keyboard, ReturnInTheLoginLogsIn) {
  ASSERT_TRUE(WriteIniItem(SettingsFilePath(), "用户设置", "使用密码", "是"));
  ASSERT_TRUE(WriteIniItem(SettingsFilePath(), "用户设置", "密码", "yard"));
  ui::WindowDecl main = MainWindow::Decl();
  main.bindings.clear();
  Open(main);
  ASSERT_FALSE(ui::GetWindowVisible(MainWindow::kWindow));
  RunModal(LoginWindow::Decl(), [] {
    auto* password = Widget<ui::Kind::kEdit, QLineEdit>(LoginWindow::编辑框2);
    password->setFocus(Qt::TabFocusReason);
    TypeKeys("yar");
    Key(Qt::Key_Return);
    EXPECT_NE(ui::FindWindow(LoginWindow::kWindow), nullptr);
    TypeKeys("d");
    Key(Qt::Key_Return);
  });
  EXPECT_EQ(platform_.messages, (std::vector<std::string>{"密码输入错误，请重新输入。"}));
  EXPECT_TRUE(ui::GetWindowVisible(MainWindow::kWindow));
}

// The windows show the program's icon (the login's blank title has it beside it in the task
// bar), and the program names its desktop entry.
TEST_F(Keyboard, TheWindowsShowTheProgramsIcon) {
  qtp::ShowAsProgram("rentdesk", "rentdesk.png");
  EXPECT_EQ(QGuiApplication::desktopFileName(), "rentdesk");
  ui::WindowDecl main = MainWindow::Decl();
  main.bindings.clear();
  Open(main);
  const QIcon icon = WidgetOf(MainWindow::kWindow)->windowIcon();
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.pixmap(256).size(), QSize(256, 256));
  EXPECT_EQ(icon.pixmap(256).toImage().pixelColor(0, 0).alpha(), 0) << "the corners are clear";
  QApplication::setWindowIcon(QIcon());
  QGuiApplication::setDesktopFileName(QString());
}

}  // namespace
