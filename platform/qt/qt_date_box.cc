#include "platform/qt/qt_date_box.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

namespace qtp {

namespace {

// The digit a key types (full-width digits too), -1 for none.
int DigitOf(const QKeyEvent* event) {
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return -1;
  const QString text = event->text();
  if (text.size() != 1) return -1;
  const char16_t ch = text.at(0).unicode();
  if (ch >= u'0' && ch <= u'9') return ch - u'0';
  if (ch >= u'０' && ch <= u'９') return ch - u'０';
  return -1;
}

bool IsDatePart(QDateTimeEdit::Section part) {
  return part == QDateTimeEdit::YearSection || part == QDateTimeEdit::MonthSection ||
         part == QDateTimeEdit::DaySection;
}

// One part of the date being typed: what it is and the date it is typed into.
struct Part {
  QDateTimeEdit::Section section;
  QDate date;

  int Width() const { return section == QDateTimeEdit::YearSection ? 4 : 2; }
  int Largest() const {
    if (section == QDateTimeEdit::YearSection) return 9999;
    return section == QDateTimeEdit::MonthSection ? 12 : date.daysInMonth();
  }
  // Whether the value can stand in the part (a year of the box's range, a month, a day the
  // date's month has).
  bool Valid(int value) const {
    if (section == QDateTimeEdit::YearSection) return value >= 100 && value <= 9999;
    return value >= 1 && value <= Largest();
  }
  // Whether no further digit can go on the digits.
  bool Complete(const QString& digits) const {
    return digits.size() >= Width() || digits.toInt() * 10 > Largest();
  }
  // Whether the digits can stand in the part, or begin what can.
  bool Takes(const QString& digits) const {
    return digits.size() <= Width() && (Valid(digits.toInt()) || !Complete(digits));
  }
  // Whether the digits are the part's value now: a year only once complete, so that its
  // first digits never stand for a year (nor move a 29 February).
  bool IsValue(const QString& digits) const {
    return Valid(digits.toInt()) &&
           (section != QDateTimeEdit::YearSection || Complete(digits));
  }
  // The date with the part set to value; a day the new month lacks becomes its last day.
  QDate With(int value) const {
    int year = date.year(), month = date.month(), day = date.day();
    if (section == QDateTimeEdit::YearSection) year = value;
    if (section == QDateTimeEdit::MonthSection) month = value;
    if (section == QDateTimeEdit::DaySection) day = value;
    return QDate(year, month, std::min(day, QDate(year, month, 1).daysInMonth()));
  }
};

// The runs of digits of the shown text: one per part, in order.
std::vector<std::pair<int, int>> DigitRuns(const QString& text) {
  std::vector<std::pair<int, int>> runs;
  for (int i = 0; i < text.size(); ++i) {
    if (!text.at(i).isDigit()) continue;
    int end = i;
    while (end < text.size() && text.at(end).isDigit()) ++end;
    runs.emplace_back(i, end);
    i = end;
  }
  return runs;
}

}  // namespace

DateBox::DateBox(QWidget* parent) : QDateEdit(parent) {
  setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
  lineEdit()->installEventFilter(this);
  // A date chosen another way (the calendar, the arrow keys, the program) ends the typing.
  connect(this, &QDateEdit::dateChanged, this, [this] {
    if (!writing_) typed_.clear();
  });
}

void DateBox::keyPressEvent(QKeyEvent* event) {
  const int digit = DigitOf(event);
  if (digit < 0 || !IsDatePart(currentSection())) {
    LeavePart();
    QDateEdit::keyPressEvent(event);
    return;
  }
  if (!TypeDigit(digit)) QApplication::beep();
}

bool DateBox::TypeDigit(int digit) {
  if (typed_.isEmpty()) {
    part_ = currentSectionIndex();
    ShowHeldDate();  // whatever the edit shows, a part starts from the date the box holds
  }
  const Part part{sectionAt(part_), date()};
  const QString alone(QChar(u'0' + digit));
  QString digits = typed_ + alone;
  if (typed_.isEmpty() || part.Complete(typed_) || !part.Takes(digits)) digits = alone;
  if (!part.Takes(digits)) return false;
  const bool value = part.IsValue(digits);
  if (value) {
    writing_ = true;
    setDate(part.With(digits.toInt()));
    writing_ = false;
    ShowHeldDate();
  }
  if (value && part.Complete(digits)) {
    if (part_ + 1 < sectionCount()) {
      SelectPart(part_ + 1);
      return true;
    }
    SelectPart(part_);  // the last part: a further digit starts it anew
  } else {
    ShowTyped(digits);
  }
  typed_ = digits;
  return true;
}

void DateBox::ShowTyped(const QString& digits) {
  setCurrentSectionIndex(part_);
  QString text = lineEdit()->text();
  const auto runs = DigitRuns(text);
  if (part_ >= static_cast<int>(runs.size())) return;
  const auto [from, to] = runs[part_];
  text.replace(from, to - from, digits);
  // Not a date yet: the edit is not to read it as one.
  const QSignalBlocker quiet(lineEdit());
  lineEdit()->setText(text);
  lineEdit()->setCursorPosition(from + digits.size());
}

void DateBox::ShowHeldDate() {
  const QString shown = textFromDateTime(dateTime());
  if (lineEdit()->text() != shown) lineEdit()->setText(shown);
}

void DateBox::LeavePart() {
  if (!typed_.isEmpty()) ShowHeldDate();  // a part left half typed shows the date held
  typed_.clear();
}

void DateBox::SelectPart(int part) {
  part_ = part;
  setCurrentSectionIndex(part);
  setSelectedSection(sectionAt(part));
  typed_.clear();
}

void DateBox::SelectPartAt(int position) {
  const auto runs = DigitRuns(lineEdit()->text());
  int part = 0;
  for (int i = 0; i < static_cast<int>(runs.size()); ++i) {
    if (position >= runs[i].first) part = i;
  }
  LeavePart();
  SelectPart(std::min(part, sectionCount() - 1));
}

void DateBox::focusInEvent(QFocusEvent* event) {
  QDateEdit::focusInEvent(event);
  typed_.clear();
}

void DateBox::focusOutEvent(QFocusEvent* event) {
  LeavePart();
  QDateEdit::focusOutEvent(event);
}

// A press in the text selects the part under the mouse (no caret, no drag selection).
bool DateBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched != lineEdit()) return QDateEdit::eventFilter(watched, event);
  const QEvent::Type type = event->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
      type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
    return QDateEdit::eventFilter(watched, event);
  auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() == Qt::LeftButton && type != QEvent::MouseButtonRelease) {
    if (!hasFocus()) setFocus(Qt::MouseFocusReason);
    SelectPartAt(lineEdit()->cursorPositionAt(mouse->position().toPoint()));
  }
  return mouse->buttons() & Qt::LeftButton || mouse->button() == Qt::LeftButton;
}

}  // namespace qtp
