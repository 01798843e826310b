// The windows on a screen smaller than the larger ones: 1280 x 720 at 200 % (the test program
// runs these on such a screen only, tests/CMakeLists.txt). A window declared larger than the
// screen's free area opens fitted into it, and its size handler lays its units out for the
// fitted size; one that fits opens as declared; the print preview stays on the screen.
#include <QScreen>
#include <QTimer>

#include "common/ui/grid_ops.h"
#include "ledger/contract_pick.h"
#include "ledger/main_window.h"
#include "platform/qt/qt_print_preview.h"
#include "settlement/settlement_window.h"
#include "tally/tally_window.h"
#include "tests/apps/qt_app_fixture.h"

namespace {

class SmallScreen : public qtapp::QtAppTest {
 protected:
  static void OpenMainWindow() {
    ui::WindowDecl main = MainWindow::Decl();
    main.bindings.clear();  // the window only: no login, no start-up
    main.hidden = false;
    Open(main);
  }
  static QRect FreeArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }
  static void ExpectOnTheScreen(const QWidget* window) {
    EXPECT_TRUE(FreeArea().contains(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height();
  }
};

TEST_F(SmallScreen, IsTheScreenOfTheseTests) {
  EXPECT_EQ(FreeArea().size(), QSize(1280, 720));
  EXPECT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
}

// The settlement window (1302 wide as declared) opens as wide as the screen, its grid follows
// (the size handler ran for the fitted size) and the 编辑模式 box at its right shows whole.
TEST_F(SmallScreen, TheSettlementWindowOpensFittedAndItsGridFollows) {
  using W = SettlementWindow;
  ThreeContracts();
  OpenMainWindow();  // the window the settlement is opened from: the desktop's frame shows on it
  Open(SettlementWindowDecl());
  QWidget* window = WidgetOf(W::self);
  ASSERT_NE(window, nullptr);
  EXPECT_LT(ui::GetWindowWidth(W::self), 1302);
  EXPECT_EQ(ui::GetWindowHeight(W::self), 564) << "the height fits: kept";
  ExpectOnTheScreen(window);
  EXPECT_EQ(window->frameGeometry().width(), 1280) << "as wide as the screen, no narrower";
  const ui::Rect grid = ui::GetRect(W::高级表格1);
  EXPECT_EQ(grid.width, ui::GetWindowWidth(W::self) - 30);
  EXPECT_EQ(static_cast<QWidget*>(U(W::高级表格1).realisation)->width(), grid.width);
  auto* edit_mode = static_cast<QWidget*>(U(W::选择框3).realisation);
  const QRect box(edit_mode->mapTo(window, QPoint(0, 0)), edit_mode->size());
  EXPECT_TRUE(window->rect().contains(box)) << "编辑模式 is cut at " << window->width();
}

// Windows that fit open at their declared size and place; tallybench's window (777 high)
// is fitted to the height of the screen.
TEST_F(SmallScreen, AWindowThatFitsOpensAsDeclared) {
  const struct {
    const ui::WindowDecl* decl;
    bool fits;
  } cases[] = {
      {&ContractPickWindowDecl(), true},
      {&TallyWindowDecl(), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.decl->name);
    const ui::WindowRef w{c.decl->name};
    Open(*c.decl);
    const ui::Rect& declared = c.decl->rect;
    if (c.fits) {
      EXPECT_EQ(ui::GetWindowWidth(w), declared.width);
      EXPECT_EQ(ui::GetWindowHeight(w), declared.height);
    } else {
      EXPECT_LT(ui::GetWindowHeight(w), declared.height);
      EXPECT_EQ(ui::GetWindowWidth(w), declared.width);
    }
    ExpectOnTheScreen(WidgetOf(w));
    ui::DestroyWindowUnit(w, true);
  }
}

// The print preview opens no larger than the screen, standing on it.
TEST_F(SmallScreen, ThePrintPreviewStaysOnTheScreen) {
  using W = SettlementWindow;
  ThreeContracts();
  Open(SettlementWindowDecl());
  WidgetOf(W::self)->activateWindow();
  bool previewed = false;
  QTimer look;
  QObject::connect(&look, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return;
    if (dynamic_cast<qtp::PrintPreview*>(modal)) {
      previewed = true;
      ExpectOnTheScreen(modal);
      EXPECT_LE(modal->frameGeometry().height(), FreeArea().height());
    }
    modal->close();
  });
  look.start(50);
  ui::user::Click(U(W::按钮2));
  look.stop();
  EXPECT_TRUE(previewed);
}

}  // namespace
