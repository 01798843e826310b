/*
 * Shows a frameless label as a speech balloon that takes no input. ShowAt sizes the box to the
 * wrapped text, picks whether the stem points up or down, places the box on the screen, cuts the
 * window to the outline and starts the hide timer. Outline builds the rounded box and its stem
 * from the stored tip and stem side, and both the mask and paintEvent use it. While shown, an
 * application-wide event filter closes the balloon on a press inside it, and hideEvent removes
 * that filter.
 */
#include "platform/qt/qt_balloon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QScreen>

namespace qtp {

namespace {
constexpr int kStem = 12;    // height of the stem
constexpr int kStemAt = 20;  // how far from the box's left edge the stem stands
constexpr int kRadius = 6;
constexpr int kPadding = 8;
constexpr int kWidest = 360;  // longer texts wrap
}  // namespace

BalloonTip::BalloonTip(QWidget* parent)
    : QLabel(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus) {
  setObjectName("balloon");
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void BalloonTip::ShowAt(QPoint at, const QString& shown, int ms) {
  QString text = shown;
  text.replace("\r\n", "\n");
  setText(text);
  setMaximumWidth(kWidest);
  setMargin(0);
  const QSize text_size =
      fontMetrics()
          .boundingRect(QRect(0, 0, kWidest - 2 * kPadding, 10000), Qt::TextWordWrap, text)
          .size();
  const QSize box(text_size.width() + 2 * kPadding, text_size.height() + 2 * kPadding);
  const QScreen* screen = QGuiApplication::screenAt(at);
  const QRect room =
      screen ? screen->availableGeometry() : QRect(QPoint(), QSize(1 << 14, 1 << 14));
  // The stem goes on top (box below the point) when the box fits below, or when it cannot fit
  // above either. Example: at.y 900, box height 100 and room bottom 1000 give 900+12+100 = 1012,
  // which does not fit, so the box goes above.
  stem_on_top_ =
      at.y() + kStem + box.height() <= room.bottom() || at.y() - kStem - box.height() < room.top();
  setContentsMargins(kPadding, kPadding + (stem_on_top_ ? kStem : 0), kPadding,
                     kPadding + (stem_on_top_ ? 0 : kStem));
  // The stem stands kStemAt right of the box's left edge, but the box is kept inside the room. The
  // max() holds when the box is wider than the room. Example: at.x 10 and room.left 0 clamp -10 to
  // 0.
  const int left =
      std::clamp(at.x() - kStemAt, room.left(), std::max(room.left(), room.right() - box.width()));
  const int top = stem_on_top_ ? at.y() : at.y() - kStem - box.height();
  // The widget's height includes the strip where the stem is drawn.
  setGeometry(left, top, box.width(), box.height() + kStem);
  tip_ = at;
  // The window takes the balloon's shape (no compositor needed for the corners and stem).
  QPainterPathStroker border;
  border.setWidth(2);
  // The outline is widened by its own 2-pixel stroke, so the mask keeps the antialiased border pen
  // that paintEvent draws on the edge.
  const QPainterPath shape = Outline().united(border.createStroke(Outline()));
  setMask(QRegion(shape.toFillPolygon().toPolygon()));
  show();
  raise();
  qApp->installEventFilter(this);
  if (ms > 0) {
    timer_.start(ms);
  } else {
    // Stopping the timer keeps a timeout from an earlier call from hiding this text.
    timer_.stop();
  }
}

QPainterPath BalloonTip::Outline() const {
  const QRectF box = QRectF(rect()).adjusted(0.5, stem_on_top_ ? kStem + 0.5 : 0.5, -0.5,
                                             stem_on_top_ ? -0.5 : -kStem - 0.5);
  // The stem's tip, in the balloon's own coordinates.
  const double x = tip_.x() - geometry().x() + 0.5;
  QPainterPath path;
  path.addRoundedRect(box, kRadius, kRadius);
  QPainterPath stem;
  // The base sits one pixel inside the box so that the united path has no seam between stem and
  // box.
  const double base = stem_on_top_ ? box.top() + 1 : box.bottom() - 1;
  stem.moveTo(x, stem_on_top_ ? 0.5 : height() - 0.5);
  stem.lineTo(x + kStem, base);
  stem.lineTo(x + 2, base);
  stem.closeSubpath();
  return path.united(stem);
}

void BalloonTip::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(118, 118, 118), 1));
  painter.setBrush(QColor(255, 255, 225));
  painter.drawPath(Outline());
  QLabel::paintEvent(event);
}

void BalloonTip::hideEvent(QHideEvent* event) {
  qApp->removeEventFilter(this);
  QLabel::hideEvent(event);
}

bool BalloonTip::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType() &&
      geometry().contains(static_cast<QMouseEvent*>(event)->globalPosition().toPoint())) {
    hide();
  }
  return false;  // the press goes on to where it was going
}

BalloonTip* BalloonOf(QWidget* owner) {
  auto* balloon = owner->findChild<BalloonTip*>(QString(), Qt::FindDirectChildrenOnly);
  return balloon ? balloon : new BalloonTip(owner);
}

}  // namespace qtp
