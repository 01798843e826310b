#include "platform/qt/qt_text_fit.h"

#include <QFontMetrics>
#include <QRect>
#include <algorithm>

namespace qtp {

namespace {
constexpr int kLegible = 9;

// True when text shows whole in room; *line_width is its width on one line when it shows so,
// -1 otherwise. known_width, when not negative, is that width already measured.
bool ShowsWhole(const QFont& font, const QString& text, const QSize& room, qreal* line_width,
                qreal known_width = -1) {
  *line_width = -1;
  const QFontMetrics metrics(font);
  if (metrics.height() > room.height()) return false;
  // Measured exactly; the whole pixels are what QFontMetrics would give.
  const qreal width = known_width >= 0 ? known_width : QFontMetricsF(font).horizontalAdvance(text);
  if (qRound(width) <= room.width()) {
    *line_width = width;
    return true;
  }
  if (2 * metrics.lineSpacing() > room.height() + metrics.leading()) return false;
  const QRect wrapped =
      metrics.boundingRect(QRect(0, 0, room.width(), 1 << 16), Qt::TextWordWrap, text);
  return wrapped.width() <= room.width() && wrapped.height() <= room.height();
}
}  // namespace

QFont FitWhole(const QFont& font, const QString& text, const QSize& room, int smallest, bool* whole,
               qreal* line_width, qreal known_width) {
  qreal unused = -1;
  if (!line_width) line_width = &unused;
  *whole = true;
  *line_width = text.isEmpty() ? 0 : -1;
  if (text.isEmpty() || room.width() <= 0 || ShowsWhole(font, text, room, line_width, known_width))
    return font;
  QFont smaller = font;
  for (int pixels = font.pixelSize() - 1; pixels >= smallest; --pixels) {
    smaller.setPixelSize(pixels);
    if (ShowsWhole(smaller, text, room, line_width)) return smaller;
  }
  *whole = false;
  return font;
}

int SmallestWholePixels(int grid_font_pixels) {
  return std::max(kLegible, (grid_font_pixels * 2 + 2) / 3);
}

}  // namespace qtp
