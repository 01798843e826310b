#pragma once
// The fixture of the tests that type into rentdesk's and tallybench's windows on the Qt
// realisation as a clerk does: the windows and contracts of QtAppTest, and keys that end a
// cell's edit.
#include <initializer_list>

#include "tests/apps/qt_app_fixture.h"
#include "tests/platform/qt_clerk_keys.h"

namespace qtapp {

class ClerkInput : public QtAppTest {
 protected:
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
};

}  // namespace qtapp
