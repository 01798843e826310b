// tallybench's window on the Qt realisation as a clerk uses it, with real key and mouse events:
// the hint balloon over the count cells takes no click and no focus, 清空数据 leaves the
// first count cell ready for typing, and the result labels show their figures whole.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

#include "common/ui/grid_ops.h"
#include "platform/qt/qt_balloon.h"
#include "tally/tally_window.h"
#include "tests/apps/clerk_fixture.h"

namespace {

using qtapp::ClerkInput;
using T = TallyWindow;

class TallyClerk : public ClerkInput {
 protected:
  void SetUp() override {
    ClerkInput::SetUp();
    OpenActive(TallyWindowDecl());
    grid_ = Widget<ui::Kind::kGrid, QTableView>(T::高级表格1);
    ASSERT_NE(grid_, nullptr);
  }
  static qtp::BalloonTip* Hint() { return WidgetOf(T::self)->findChild<qtp::BalloonTip*>(); }
  // The screen rectangle of a cell.
  QRect CellOnScreen(int row, int col) const {
    const QRect cell = grid_->visualRect(grid_->model()->index(row, col));
    return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
  }
  // A left click at a screen point, given where the desktop gives it: to the topmost shown
  // window there that takes input (windows that stay on top, such as tips, above the others),
  // and in it to the widget under the point.
  static void ClickOnScreen(QPoint at) {
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible() || !w->geometry().contains(at)) continue;
      if (w->windowFlags() & Qt::WindowTransparentForInput) continue;
      if (!window || (w->windowFlags() & Qt::WindowStaysOnTopHint)) window = w;
    }
    ASSERT_NE(window, nullptr);
    QWidget* under = window->childAt(window->mapFromGlobal(at));
    if (!under) under = window;
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFromGlobal(at));
  }
  // The unit name typed into its box first, as a clerk fills in the sheet.
  static void TypeUnitName(const QString& name) {
    ui::SetText(T::编辑框4, "");
    qtest::ClickWidget(Widget(T::编辑框4));
    qtest::CommitText(name);
    ASSERT_EQ(ui::GetText(T::编辑框4), name.toStdString());
  }

  QTableView* grid_ = nullptr;
};

// A click on the hint where it covers a count cell reaches that cell: the cell becomes current,
// the grid takes the focus and the digits typed next; the unit name keeps what it had.
TEST_F(TallyClerk, AClickOnTheHintGoesToTheCountCellUnderIt) {
  TypeUnitName("北区");
  qtp::BalloonTip* hint = Hint();
  ASSERT_NE(hint, nullptr);
  ASSERT_TRUE(hint->isVisible());
  EXPECT_FALSE(hint->isActiveWindow());
  int row = 1;
  while (row <= 27 && !hint->geometry().intersects(CellOnScreen(row, 1))) ++row;
  ASSERT_LE(row, 27) << "the hint lies over no count cell";
  const QPoint at = hint->geometry().intersected(CellOnScreen(row, 1)).center();
  ClickOnScreen(at);
  EXPECT_FALSE(hint->isVisible());
  EXPECT_TRUE(grid_->hasFocus());
  EXPECT_EQ(GetGridCursorRow(T::高级表格1), row);
  EXPECT_EQ(GetGridCursorColumn(T::高级表格1), 1);
  TypeCounts({"3"});
  EXPECT_EQ(GetGridCellData(T::高级表格1, row, 1), "3");
  EXPECT_EQ(ui::GetText(T::编辑框4), "北区");
}

// After 清空数据 the first count cell is current and has the keyboard: the digits typed at once
// are counted there, in both layouts; the hint shown again takes no focus either.
TEST_F(TallyClerk, CountsTypedRightAfterClearingTheSheetAreKept) {
  for (bool single : {false, true}) {
    SCOPED_TRACE(single ? "single layout" : "double layout");
    ui::SetChecked(T::单选框1, single);
    ui::SetChecked(T::单选框2, !single);
    qtest::ClickCell(grid_, 5, 1);
    TypeCounts({"9"});
    TypeUnitName("北区");
    QTest::mouseClick(Widget(T::按钮2), Qt::LeftButton);  // 清空数据
    Settle();
    EXPECT_EQ(GetGridRowCount(T::高级表格1), single ? 55 : 28);
    EXPECT_EQ(GetGridCellData(T::高级表格1, 5, 1), "");
    EXPECT_EQ(GetGridCursorRow(T::高级表格1), 1);
    EXPECT_EQ(GetGridCursorColumn(T::高级表格1), 1);
    EXPECT_TRUE(grid_->hasFocus());
    EXPECT_EQ(grid_->currentIndex(), grid_->model()->index(1, 1));
    TypeCounts({"12", "4"});
    EXPECT_EQ(GetGridCellData(T::高级表格1, 1, 1), "12");
    EXPECT_EQ(GetGridCellData(T::高级表格1, 2, 1), "4");
    EXPECT_EQ(ui::GetText(T::编辑框4), "北区");
    EXPECT_EQ(ui::GetText(T::标签1), "钢管总米数 13.2米");  // 12 × 0.8 + 4 × 0.9
  }
}

// The result labels show their figures whole however long they grow: on the label's one line,
// in a smaller type where the declared one has no room (the total of 342,935 six-metre pipes
// and four of 0.8 m), and in the declared type again once the figure is short.
TEST_F(TallyClerk, TheResultLabelsShowTheirFiguresWhole) {
  auto* total = Widget<ui::Kind::kLabel, QLabel>(T::标签1);
  ASSERT_NE(total, nullptr);
  const int declared = total->font().pixelSize();
  // Whether the label's text shows whole on one line of the label, in the type it is shown in.
  auto whole = [](QLabel* label) {
    const QFontMetrics metrics(label->font());
    return metrics.horizontalAdvance(label->text()) <= label->contentsRect().width() &&
           metrics.height() <= label->contentsRect().height();
  };
  enum Type { kDeclared, kSmaller, kEither };
  const struct {
    int row, col;
    const char* count;
    std::string shown;
    Type type;
  } cases[] = {
      {26, 4, "342935", "钢管总米数 2057610米", kEither},
      {1, 1, "4", "钢管总米数 2057613.2米", kEither},
      {26, 4, "999999999", "钢管总米数 5999999997.2米", kSmaller},
      {26, 4, "10", "钢管总米数 63.2米", kDeclared},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    qtest::ClickCell(grid_, c.row, c.col);
    TypeCounts({c.count});
    EXPECT_EQ(ui::GetText(T::标签1), c.shown);
    EXPECT_EQ(total->text().toStdString(), c.shown);
    EXPECT_TRUE(whole(total));
    if (c.type != kEither) {
      EXPECT_EQ(total->font().pixelSize() < declared, c.type == kSmaller);
    }
    for (ui::LabelRef other : {T::标签2, T::标签3, T::标签4, T::标签5}) {
      EXPECT_TRUE(whole(Widget<ui::Kind::kLabel, QLabel>(other))) << other.name;
    }
  }
}

}  // namespace
