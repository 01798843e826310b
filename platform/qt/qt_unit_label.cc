#include "platform/qt/qt_unit_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

#include "platform/qt/qt_text_fit.h"

namespace qtp {

namespace {

// Below the legible size, a figure still shows whole rather than not at all.
constexpr int kLastResortPixels = 6;

// Whether text shows whole in room at font: on one line as wide as room, or word-wrapped over
// the lines that room is high enough for. One line always has room, however high the font's
// line is: a caption is shrunk for want of width, never for its font's ascent and descent.
bool ShowsWhole(const QFont& font, const QString& text, const QSize& room) {
  const QFontMetrics metrics(font);
  if (!text.contains(u'\n') && metrics.horizontalAdvance(text) <= room.width()) return true;
  const int line = std::max(1, metrics.lineSpacing());
  const int lines = std::max(1, room.height() / line);
  const QRect wrapped =
      metrics.boundingRect(QRect(0, 0, room.width(), 1 << 16), Qt::TextWordWrap, text);
  return wrapped.width() <= room.width() && (wrapped.height() + line / 2) / line <= lines;
}

// The largest font from font down to smallest pixels at which text shows whole in room; the
// smallest tried when none does.
QFont Fitting(const QFont& font, const QString& text, const QSize& room, int smallest) {
  if (text.isEmpty() || room.width() <= 0 || ShowsWhole(font, text, room)) return font;
  QFont smaller = font;
  for (int pixels = font.pixelSize() - 1; pixels >= smallest; --pixels) {
    smaller.setPixelSize(pixels);
    if (ShowsWhole(smaller, text, room)) break;
  }
  return smaller;
}

}  // namespace

UnitLabel::UnitLabel(QWidget* parent, std::function<void(bool)> on_mouse)
    : QLabel(parent), on_mouse_(std::move(on_mouse)), font_(font()) {
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void UnitLabel::SetCaption(const QString& text) {
  setText(text);
  Fit();
}

void UnitLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() != QEvent::FontChange || fitting_) return;
  font_ = font();
  Fit();
}

void UnitLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void UnitLabel::Fit() {
  const QSize room = contentsRect().size();
  QFont shown = Fitting(font_, text(), room, SmallestWholePixels(font_.pixelSize()));
  if (!ShowsWhole(shown, text(), room)) shown = Fitting(font_, text(), room, kLastResortPixels);
  if (shown == font()) return;
  fitting_ = true;
  setFont(shown);
  fitting_ = false;
}

}  // namespace qtp
