/*
 * Prints a grid. GridPages lays out the pages using QtTextMeasure, which caches one QFontMetricsF
 * per font and widens each measured text slightly. PrintPages puts the printer in full-page mode,
 * takes its page size at 96 dpi and today's date, scales the painter to the device, and lays out
 * and paints the pages one at a time. Fills, frames and text lines are painted in item order, and
 * a failed begin, newPage or end gives kFailed.
 */
#include "platform/qt/qt_grid_paint.h"

#include <QDate>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_grid_table.h"
#include "platform/qt/qt_text.h"

namespace qtp {

namespace {

constexpr double kLayoutDpi = 96.0;
// The printer sets glyphs from their outlines, the screen's metrics may round them: a text
// is measured this much wider than the screen metrics say.
constexpr double kPrintedWidthRoom = 1.02;

QRect RectOf(const PageRect& r) { return QRect(r.left, r.top, r.width, r.height); }

Qt::Alignment VerticalOf(int format) {
  // Bit 0x4 is tested before 0x8, so with both set the text is centred; with neither it goes to
  // the top.
  if (format & 0x4) return Qt::AlignVCenter;
  if (format & 0x8) return Qt::AlignBottom;
  return Qt::AlignTop;
}

// The item's lines, one under the other, placed in its rectangle as its format says. The
// layout chose a font at which every line fits; nothing is clipped.
void PaintText(QPainter& painter, const PageItem& item) {
  const QFont font = PrintFont(item.font);
  const QFontMetricsF metrics(font);
  const QRectF rect(RectOf(item.rect));
  const double line = metrics.height();
  // The lines are placed as one block, for example 3 lines of 16 px make 48. In a rectangle 60 px
  // high and centred, the first line starts (60 − 48) / 2 = 6 px below the top.
  const double block = line * static_cast<double>(item.lines.size());
  double y = rect.top();
  const Qt::Alignment vertical = VerticalOf(item.format);
  if (vertical == Qt::AlignVCenter) y += (rect.height() - block) / 2;
  if (vertical == Qt::AlignBottom) y += rect.height() - block;
  // Each line is drawn in its own band one line high, centred in it vertically and aligned
  // horizontally as the format says.
  const int flags = static_cast<int>(AlignmentOf(item.format) & Qt::AlignHorizontal_Mask) |
                    Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip;
  painter.setFont(font);
  painter.setPen(FromColorRef(item.colour));
  for (const std::string& text : item.lines) {
    painter.drawText(QRectF(rect.left(), y, rect.width(), line), flags, Q(text));
    y += line;
  }
}

void PaintItem(QPainter& painter, const PageItem& item) {
  switch (item.type) {
    case PageItem::Type::kFill:
      painter.fillRect(RectOf(item.rect), FromColorRef(item.colour));
      break;
    case PageItem::Type::kFrame:
      painter.setPen(QPen(FromColorRef(item.colour), 1));
      painter.setBrush(Qt::NoBrush);
      // The rectangle is shrunk by one pixel so that the 1-px pen stays inside it. For a width of
      // 100, the frame runs from left to left + 99.
      painter.drawRect(RectOf(item.rect).adjusted(0, 0, -1, -1));
      break;
    case PageItem::Type::kText:
      PaintText(painter, item);
      break;
  }
}

// Scales the painter from 96-dpi page pixels to the device's.
void ScaleToDevice(QPainter& painter) {
  QPaintDevice* device = painter.device();
  // At a 600-dpi printer, for example, each page pixel becomes 600 / 96 = 6.25 device pixels.
  painter.scale(device->logicalDpiX() / kLayoutDpi, device->logicalDpiY() / kLayoutDpi);
}

}  // namespace

const QFontMetricsF& QtTextMeasure::Metrics(const GridFont& font) const {
  const Key key{font.face, font.height, font.weight, font.italic, font.underline};
  auto it = metrics_.find(key);
  // Metrics are built once per key and kept in the mutable map, so const measuring of repeated
  // fonts reuses them.
  if (it == metrics_.end()) it = metrics_.emplace(key, QFontMetricsF(PrintFont(font))).first;
  return it->second;
}

double QtTextMeasure::Width(const std::string& text, const GridFont& font) const {
  // A text whose advance is 100 px is measured as 102.
  return Metrics(font).horizontalAdvance(Q(text)) * kPrintedWidthRoom;
}

double QtTextMeasure::LineHeight(const GridFont& font) const { return Metrics(font).height(); }

QFont PrintFont(const GridFont& font) { return MakeFont(ToUiFont(font)); }

void PaintPage(QPainter& painter, const Page& page) {
  painter.save();
  for (const PageItem& item : page.items) PaintItem(painter, item);
  painter.restore();
}

PageSetup SetupOf(QPrinter& printer) {
  PageSetup setup;
  // The full paper rectangle is converted to 96-dpi pixels; A4's 210 mm gives a width of about
  // 794.
  const QRect full = printer.pageLayout().fullRectPixels(static_cast<int>(kLayoutDpi));
  setup.width = full.width();
  setup.height = full.height();
  const QDate today = QDate::currentDate();
  setup.year = today.year();
  setup.month = today.month();
  setup.day = today.day();
  return setup;
}

PrintOutcome PrintPages(QPrinter& printer, const GridModel& grid) {
  // Without full-page mode, page coordinates would start inside the printer's own margins and the
  // layout's margins would be added on top.
  printer.setFullPage(true);  // the layout keeps its own margins
  const QtTextMeasure measure;
  const GridPages pages(grid, SetupOf(printer), measure);
  QPainter painter;
  if (!painter.begin(&printer)) return PrintOutcome::kFailed;
  ScaleToDevice(painter);
  for (int i = 0; i < pages.count(); ++i) {
    // The first page needs no newPage because begin starts it. A failed new sheet ends the painter
    // before returning.
    if (i > 0 && !printer.newPage()) {
      painter.end();
      return PrintOutcome::kFailed;
    }
    PaintPage(painter, pages.Lay(i));
  }
  // A failing end, for example when the print job cannot be finished, also counts as failed.
  return painter.end() ? PrintOutcome::kDone : PrintOutcome::kFailed;
}

}  // namespace qtp
