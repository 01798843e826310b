#include "platform/qt/qt_typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRegularExpression>

#include "common/text.h"
#include "platform/qt/qt_balloon.h"
#include "platform/qt/qt_text.h"

namespace qtp {

namespace {

constexpr int kBalloonMs = 4000;

// The whole text the kind takes; nullptr for any.
const QRegularExpression* PatternOf(TypedKind kind) {
  using R = QRegularExpression;
  static const R integer(R::anchoredPattern("-?[0-9]*"));
  static const R decimal(R::anchoredPattern("-?[0-9]*\\.?[0-9]*"));
  static const R date(R::anchoredPattern("[0-9/-]*"));
  switch (kind) {
    case TypedKind::kInteger:
      return &integer;
    case TypedKind::kDecimal:
      return &decimal;
    case TypedKind::kDate:
      return &date;
    default:
      return nullptr;
  }
}

// Full-width forms (U+FF01..U+FF5E) as their ASCII characters, one for one.
void MakeHalfWidth(QString& text) {
  for (QChar& ch : text) {
    if (ch.unicode() >= 0xFF01 && ch.unicode() <= 0xFF5E) ch = QChar(ch.unicode() - 0xFEE0);
  }
}

// The balloon of a number box that refused a character, at the box's caret.
void ShowOnlyDigits(QLineEdit* edit) {
  const QPoint caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  BalloonOf(edit)->ShowAt(edit->mapToGlobal(QPoint(caret.x(), edit->height() - 2)),
                          QString::fromUtf8(kOnlyDigits), kBalloonMs);
}

bool IsPoint(const QString& typed) {
  return typed == u"." || typed == u"．" || typed == u"。";
}

bool IsDigits(const QString& typed) {
  if (typed.isEmpty()) return false;
  for (QChar ch : typed) {
    if (!(ch >= u'0' && ch <= u'9') && !(ch >= u'０' && ch <= u'９')) return false;
  }
  return true;
}

// In an integer box a decimal point ends the number: the point is refused, and so is every
// digit typed at its place after it, until the caret leaves that place (a click, an arrow,
// Backspace) or the box loses the focus. 12.5 keeps 12, not 125.
class PointEndsNumber : public QObject {
 public:
  explicit PointEndsNumber(QLineEdit* edit) : QObject(edit) {
    edit->installEventFilter(this);
    QObject::connect(edit, &QLineEdit::cursorPositionChanged, this, [this](int, int now) {
      if (now != point_at_) point_at_ = -1;
    });
    QObject::connect(edit, &QLineEdit::textChanged, this, [this] { point_at_ = -1; });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* edit = static_cast<QLineEdit*>(watched);
    if (event->type() == QEvent::FocusOut || event->type() == QEvent::MouseButtonPress) {
      point_at_ = -1;
    }
    if (event->type() != QEvent::KeyPress) return false;
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    if (IsPoint(typed)) {
      point_at_ = edit->hasSelectedText() ? -1 : edit->cursorPosition();
      return false;  // refused by the box's validator, which shows why
    }
    if (point_at_ >= 0 && IsDigits(typed) && !edit->hasSelectedText() &&
        edit->cursorPosition() == point_at_) {
      ShowOnlyDigits(edit);
      return true;
    }
    point_at_ = -1;
    return false;
  }

 private:
  int point_at_ = -1;  // where a refused point stands, -1 for none
};

}  // namespace

TypedTextValidator::TypedTextValidator(TypedKind kind, int max_bytes, QObject* parent)
    : QValidator(parent), kind_(kind), max_bytes_(max_bytes) {}

// Text beyond the byte limit is cut from what was just put in (it ends at the caret), as the
// desktop's boxes cut what is typed or pasted into a full box.
QValidator::State TypedTextValidator::validate(QString& input, int& pos) const {
  if (const QRegularExpression* pattern = PatternOf(kind_)) {
    MakeHalfWidth(input);
    if (!pattern->match(input).hasMatch()) return Invalid;
  }
  if (max_bytes_ <= 0 || GetTextLength(S(input)) <= max_bytes_) return Acceptable;
  while (pos > 0 && GetTextLength(S(input)) > max_bytes_) {
    const int n = pos > 1 && input.at(pos - 1).isLowSurrogate() ? 2 : 1;
    input.remove(pos - n, n);
    pos -= n;
  }
  QApplication::beep();
  return GetTextLength(S(input)) <= max_bytes_ ? Acceptable : Invalid;
}

void TakeTypedText(QLineEdit* edit, TypedKind kind, int max_bytes) {
  if (kind == TypedKind::kText && max_bytes <= 0) return;
  edit->setValidator(new TypedTextValidator(kind, max_bytes, edit));
  if (kind == TypedKind::kText) return;
  QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit] { ShowOnlyDigits(edit); });
  if (kind == TypedKind::kInteger) new PointEndsNumber(edit);
}

}  // namespace qtp
