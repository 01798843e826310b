// The demonstration window rendered offscreen, saved for people to look at; and modal windows.
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <cstdlib>

#include "common/ui/grid_ops.h"
#include "tests/platform/demo_window.h"
#include "tests/platform/qt_fixture.h"

namespace {

using D = demo::DemoWindow;
using qtest::QtWindowTest;

// The folder the pictures go to: RENT_TEST_OUTPUT, else test-output in the build folder.
QString OutputFolder() {
  // An empty RENT_TEST_OUTPUT falls back to the build folder, just as an unset one does.
  const char* folder = std::getenv("RENT_TEST_OUTPUT");
  const QString path =
      folder && *folder ? QString::fromUtf8(folder) : QString(RENT_TEST_OUTPUT_DIR);
  QDir().mkpath(path);
  return path;
}

// True when some pixel of the rectangle is much darker than the window's background: text.
bool HasDarkPixels(const QImage& image, const QRect& area) {
  // The loops include bottom and right because QRect's edges are inclusive; a gray level under 100
  // counts as text.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100) return true;
  return false;
}

TEST_F(QtWindowTest, DemonstrationWindowRendersEveryKindOfUnit) {
  const ui::WindowDecl decl = demo::MakeDemoWindow();
  ASSERT_TRUE(ui::LoadStartWindow(decl));
  // 41644 is a day count from 1899-12-30, as the clock uses.
  ui::SetDate(D::日期框1, DateTime{41644});
  ui::InsertListViewItem(D::超级列表框1, -1, "钢管");
  ui::SetListViewItemText(D::超级列表框1, 0, 1, "120");
  // setValue stands in for a drag, so the grabbed image shows a moved thumb.
  WidgetOf<ui::Kind::kSlider, QSlider>(D::滑块条1)->setValue(40);  // as the user drags it
  SetGridCellData(D::高级表格1, 0, 1, std::string("钢管(米)"));
  SetGridCellData(D::高级表格1, 1, 1, 1234.5);
  JoinGridCells(D::高级表格1, 2, 0, 2, 3);
  SetGridCellData(D::高级表格1, 2, 0, std::string("合计：壹仟贰佰叁拾肆元伍角"));
  // Settle runs pending layout and painting so grab() captures the finished window.
  Settle();
  QWidget* window = WindowWidget(D::kWindow);
  ASSERT_NE(window, nullptr);
  const QImage image = window->grab().toImage();
  const QString path = OutputFolder() + "/demo_window.png";
  ASSERT_TRUE(image.save(path)) << path.toStdString();
  ASSERT_FALSE(image.isNull());
  // The Chinese captions are drawn: their places hold dark pixels.
  const QWidget* label = WidgetOf(D::标签1);
  // The label's top-left is mapped into window coordinates, matching the grabbed image's pixels.
  EXPECT_TRUE(HasDarkPixels(image, QRect(label->mapTo(window, QPoint(0, 0)), QSize(120, 20))));
  const QWidget* see_through = WidgetOf(D::透明标签1);
  EXPECT_TRUE(HasDarkPixels(image, QRect(see_through->mapTo(window, QPoint(0, 0)), QSize(80, 20))));
}

constexpr ui::WindowRef kDialog{"Dialog"};
constexpr ui::ButtonRef kDialogClose{"Dialog", "按钮1"};
int g_after_destroy = 0;

void OnDialogClose() {
  ui::DestroyWindowUnit(kDialog);
  // The increment runs after DestroyWindowUnit, showing the handler goes on to its end.
  ++g_after_destroy;  // the handler finishes before the window goes
}

TEST_F(QtWindowTest, ModalWindowReturnsWhenDestroyed) {
  ui::WindowDecl decl;
  decl.name = kDialog.name;
  decl.caption = "对话框";
  decl.rect = {100, 100, 300, 200};
  decl.units = {ui::Declare(kDialogClose, {10, 10, 80, 28}).Text("关闭")};
  decl.bindings = {ui::Bind(kDialogClose, ui::Event::kClick, OnDialogClose)};
  g_after_destroy = 0;
  // The 10 ms timer fires inside the modal loop that LoadWindow with true runs, then clicks Close.
  QTimer::singleShot(10, [] {
    auto* button = WidgetOf<ui::Kind::kButton, QPushButton>(kDialogClose);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->window()->isModal());
    button->click();
  });
  // LoadWindow blocks here until the dialog is destroyed, so the handler has already run below.
  EXPECT_TRUE(ui::LoadWindow(decl, true));
  EXPECT_EQ(g_after_destroy, 1);
  EXPECT_EQ(ui::FindWindow(kDialog), nullptr);
}

// It starts true so a created handler that never runs leaves the check below failing.
bool g_shown_at_created = true;
void OnDialogCreated() {
  g_shown_at_created = QtWindowTest::WindowWidget(kDialog)->isVisible();
  ui::SetText(kDialogClose, "好");  // the created handler's writes show
}

TEST_F(QtWindowTest, WindowShowsOnlyAfterItsCreatedEvent) {
  ui::WindowDecl decl;
  decl.name = kDialog.name;
  decl.rect = {100, 100, 300, 200};
  decl.units = {ui::Declare(kDialogClose, {10, 10, 80, 28}).Text("关闭")};
  decl.bindings = {ui::BindWindow(ui::Event::kCreated, OnDialogCreated)};
  ASSERT_TRUE(ui::LoadStartWindow(decl));
  EXPECT_FALSE(g_shown_at_created);
  EXPECT_TRUE(WindowWidget(kDialog)->isVisible());
  EXPECT_EQ((WidgetOf<ui::Kind::kButton, QPushButton>(kDialogClose)->text()), QString("好"));
  ui::SetWindowVisible(kDialog, false);
  EXPECT_FALSE(WindowWidget(kDialog)->isVisible());
}

TEST_F(QtWindowTest, MessageLoopEndsWithTheLastWindow) {
  const ui::WindowDecl decl = demo::MakeDemoWindow();
  ASSERT_TRUE(ui::LoadStartWindow(decl));
  // The destroy is queued into the loop, which must return once no window is left.
  QTimer::singleShot(10, [] { ui::DestroyWindowUnit(D::kWindow, true); });
  ui::RunMessageLoop();
  EXPECT_TRUE(ui::LiveWindows().empty());
}

}  // namespace
