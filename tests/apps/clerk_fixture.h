#pragma once
// The fixture of the tests that type into rentdesk's and tallybench's windows on the Qt
// realisation as a clerk does: windows opened shown and active, their units' widgets, keys
// that end a cell's edit, the first contract picked for the docket windows.
#include <QTableView>
#include <initializer_list>

#include "ledger/contract_pick_dockets.h"
#include "tests/apps/qt_app_fixture.h"
#include "tests/platform/qt_clerk_keys.h"

namespace qtapp {

class ClerkInput : public QtAppTest {
 protected:
  // Opens the window shown and active, as the desktop gives it the keyboard.
  static void OpenActive(const ui::WindowDecl& decl) {
    Open(decl);
    ui::SetWindowVisible(ui::WindowRef{decl.name}, true);
    QWidget* window = WidgetOf(ui::WindowRef{decl.name});
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  }
  template <ui::Kind K, typename T = QWidget>
  static T* Widget(ui::Ref<K> ref) {
    return qobject_cast<T*>(static_cast<QObject*>(U(ref).realisation));
  }
  static void Press(Qt::Key key) {
    qtest::PressKey(key);
    Settle();  // Return ends a cell's edit once the editor has seen the key
  }
  // Each count typed and ended with Return, as a clerk goes down a column.
  static void TypeCounts(std::initializer_list<const char*> counts) {
    for (const char* count : counts) {
      qtest::TypeKeys(count);
      Press(Qt::Key_Return);
    }
  }
  // The contract's docket file written out and open, as the contract pick leaves it.
  void PickFirstContract() {
    ThreeContracts();
    ASSERT_TRUE(SelectTable("合同"));
    ASSERT_TRUE(GoToRecord(1));
    PickedContract.record = 1;
    ASSERT_TRUE(OpenPickedContractDockets());
  }
};

}  // namespace qtapp
