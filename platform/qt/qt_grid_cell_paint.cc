#include "platform/qt/qt_grid_cell_paint.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>

#include "platform/qt/qt_grid_table.h"

namespace qtp {

namespace {

// The states in which the style paints a cell its own way (highlight, focus frame, hover).
constexpr QStyle::State kStyledStates =
    QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver;

}  // namespace

bool PaintPlainCell(QPainter* painter, const QStyleOptionViewItem& option,
                    const QModelIndex& index) {
  if (option.state & kStyledStates) return false;
  const auto* table = dynamic_cast<const GridTable*>(index.model());
  CellLook look;
  if (!table || !table->Look(index, &look) || !look.whole || look.line_width < 0) return false;
  // Lines at the bottom of their cell, line breaks and blanks at the end (which an aligned
  // line leaves out) the style places.
  if (look.alignment & Qt::AlignBottom) return false;
  if (!look.text.isEmpty() && (look.text.back().isSpace() || look.text.contains(QChar('\n'))))
    return false;
  const QWidget* widget = option.widget;
  const QStyle* style = widget ? widget->style() : QApplication::style();
  const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
  const QRect room = option.rect.adjusted(margin, 0, -margin, 0);
  if (look.line_width > room.width()) return false;
  if (look.text.isEmpty()) {
    painter->fillRect(option.rect, look.background);
    return true;
  }
  const QFont font = look.font.resolve(option.font);
  // The text's one line, laid out once (its height is that of the faces its characters take)
  // and placed as the style places an item's text: across the room as aligned; down from the
  // top, or centred in the room's height in whole pixels.
  QTextLayout layout(look.text, font);
  QTextOption line_option(look.alignment);
  line_option.setWrapMode(QTextOption::ManualWrap);
  layout.setTextOption(line_option);
  layout.beginLayout();
  QTextLine line = layout.createLine();
  line.setLineWidth(room.width());
  layout.endLayout();
  const int height = qCeil(line.height());
  if (height > room.height()) return false;
  painter->fillRect(option.rect, look.background);
  int top = room.top();
  if (look.alignment & Qt::AlignVCenter) top += (room.height() - height) / 2;
  painter->setPen(look.foreground);
  layout.draw(painter, QPointF(room.left(), top));
  return true;
}

}  // namespace qtp
