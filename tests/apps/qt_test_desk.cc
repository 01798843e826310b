// The Qt tests of the programs' windows run on the tests' own screen (set before any test makes
// the application).
#include "tests/platform/qt_test_desk.h"

namespace {
[[maybe_unused]] const bool kOnTheTestDesk = UseTheTestDesk();
}  // namespace
