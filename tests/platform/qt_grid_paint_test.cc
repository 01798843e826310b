// Grid cells on screen: a cell of plain text is painted straight, and looks exactly as the
// style paints it (background, colour, font, alignment); any other cell is left to the style.
#include <QImage>
#include <QStyledItemDelegate>
#include <QTableView>

#include "common/grid/grid_model.h"
#include "common/ui/grid_ops.h"
#include "platform/qt/qt_grid_cell_paint.h"
#include "tests/platform/qt_fixture.h"

namespace {

using qtest::QtWindowTest;

constexpr ui::WindowRef kWindow{"PaintWindow"};
constexpr ui::GridRef kGrid{"PaintWindow", "高级表格1"};

constexpr int kRows = 9, kCols = 4;

class QtGridPaintTest : public QtWindowTest {
 protected:
  void SetUp() override {
    QtWindowTest::SetUp();
    decl_.name = kWindow.name;
    decl_.caption = "结算表";
    decl_.rect = {0, 0, 700, 420};
    decl_.units = {ui::Declare(kGrid, {10, 10, 660, 360})};
    ASSERT_TRUE(ui::LoadStartWindow(decl_));
    FillGrid();
    WindowWidget(kWindow)->show();
    Settle();
    table_ = GridTables(kGrid, &frozen_);
    ASSERT_NE(table_, nullptr);
    ASSERT_NE(frozen_, nullptr);
  }
  // A statement in small: a coloured heading row over cells of every alignment in the
  // statement's large font (fitted to the rows, and narrowed to a narrow column), bold,
  // underlined and coloured cells, a merged row, a long text narrowed to its column; besides
  // them cells that are not plain: a heading that wraps, a text too long for its column, a
  // text ending in a blank, the cursor's cell.
  static void FillGrid() {
    SetGridRowCount(kGrid, kRows);
    SetGridColumnCount(kGrid, kCols);
    SetGridFixedRows(kGrid, 1);
    const int widths[kCols] = {70, 150, 100, 60};
    for (int c = 0; c < kCols; ++c) SetGridColumnWidth(kGrid, c, widths[c]);
    ui::Grid(kGrid).SetRowHeight(0, 40);  // a heading row of two lines
    ui::GridTouched(kGrid);
    const char* heading[kCols] = {"日期", "钢管", "扣件", "工字钢租金（天）"};
    for (int c = 0; c < kCols; ++c) SetGridCellData(kGrid, 0, c, std::string(heading[c]));
    SetGridFontSize(kGrid, 1, 0, 3, kCols - 1, 23);
    SetGridFontName(kGrid, 1, 0, 3, kCols - 1, "微软雅黑");
    for (int r = 1; r <= 3; ++r)  // rows 1, 2, 3 left, centred, right
      SetGridAlignment(kGrid, r, 0, r, kCols - 1, static_cast<Alignment>(r));
    for (int r = 1; r <= 4; ++r) {
      SetGridCellData(kGrid, r, 0, std::string("2019年3月14日"));
      SetGridCellData(kGrid, r, 1, 1234.5 * r);
      SetGridCellData(kGrid, r, 2, r * 7);
      SetGridCellData(kGrid, r, 3, 0.012f);
    }
    SetGridFontStyle(kGrid, 4, 0, 4, 1, FontStyle::kBold);
    SetGridFontStyle(kGrid, 4, 2, 4, 3, FontStyle::kUnderline);
    SetGridCellAttribute(kGrid, 4, 2, 4, 2, 0x00FFFF);
    JoinGridCells(kGrid, 5, 0, 5, kCols - 1);
    SetGridCellData(kGrid, 5, 0, std::string("本次应收合计：4938元"));
    SetGridCellData(kGrid, 6, 0, std::string("大型建筑工程公司"));
    SetGridCellData(kGrid, 6, 1, std::string("滨江路桥梁加固工程二期项目部"));
    SetGridCellData(kGrid, 6, 2, std::string("合计 "));
    SetGridAlignment(kGrid, 6, 2, 6, 2, Alignment::kCentred);
    SetGridCursor(kGrid, 7, 2);
  }
  QModelIndex At(int r, int c) const { return table_->model()->index(r, c); }
  // What the table and its heading rows show, as grabbed.
  QImage Shown() const { return table_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Whether PaintPlainCell paints the cell in the given state.
  bool PaintsPlain(int r, int c, QStyle::State state = QStyle::State_Enabled) const {
    QStyleOptionViewItem option;
    option.initFrom(table_);
    option.widget = table_;
    option.font = table_->font();
    const QTableView* view = table_->isRowHidden(r) ? frozen_ : table_;
    option.rect = view->visualRect(At(r, c));
    option.state = state;
    QImage canvas(table_->viewport()->size(), QImage::Format_RGB32);
    QPainter painter(&canvas);
    return qtp::PaintPlainCell(&painter, option, At(r, c));
  }

  ui::WindowDecl decl_;
  QTableView* table_ = nullptr;
  QTableView* frozen_ = nullptr;
};

TEST_F(QtGridPaintTest, PlainCellsLookAsTheStylePaintsThem) {
  const QImage straight = Shown();
  // The same table with every cell painted by the style.
  for (QTableView* view : {table_, frozen_}) view->setItemDelegate(new QStyledItemDelegate(view));
  const QImage styled = Shown();
  ASSERT_EQ(straight.size(), styled.size());
  int differ = 0;
  for (int y = 0; y < straight.height(); ++y) {
    for (int x = 0; x < straight.width(); ++x) differ += straight.pixel(x, y) != styled.pixel(x, y);
  }
  EXPECT_EQ(differ, 0);
}

// A plain cell is painted straight; a cell the style paints its own way, or whose text does
// not show whole on one line, is left to the style.
TEST_F(QtGridPaintTest, OnlyPlainCellsArePaintedStraight) {
  struct Case {
    int row, col;
    QStyle::State state;
    bool straight;
  };
  const QStyle::State plain = QStyle::State_Enabled;
  const Case cases[] = {
      {0, 1, plain, true},                             // a heading
      {1, 0, plain, true},                             // a date, narrowed to its column
      {2, 1, plain, true},                             // a number, centred
      {3, 2, plain, true},                             // a number, right
      {4, 2, plain, true},                             // underlined, coloured
      {5, 0, plain, true},                             // a merged row
      {6, 1, plain, true},                             // a long text, narrowed
      {8, 3, plain, true},                             // an empty cell
      {2, 1, plain | QStyle::State_Selected, false},   // the cursor's highlight
      {2, 1, plain | QStyle::State_HasFocus, false},   // its focus frame
      {2, 1, plain | QStyle::State_MouseOver, false},  // under the mouse
      {0, 3, plain, false},                            // a heading wrapped over two lines
      {6, 0, plain, false},                            // elided
      {6, 2, plain, false},                            // ending in a blank
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PaintsPlain(c.row, c.col, c.state), c.straight) << c.row << ", " << c.col;
  }
}

}  // namespace
