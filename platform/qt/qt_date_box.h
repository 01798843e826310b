#pragma once
// The date box: a date edit that takes typed dates the way desktop date pickers do. A click
// selects the part (year, month, day) under it; a part that is complete (four year digits, two
// month or day digits, or digits that no further digit can go on) moves on to the next part;
// a digit that cannot go on the part's digits starts the part anew, so no typed digit is lost.
//
// The box reads the digits itself: each typed digit makes the part's digits from those typed
// into it since it was selected (never from the text the edit happens to show, nor from where
// its caret stands), and the box writes the resulting date whole. A part that is not yet a
// value (the first digits of a year, a leading 0) shows its digits until the part is
// complete, left or ended with Return.
#include <QDateEdit>

namespace qtp {

class DateBox : public QDateEdit {
 public:
  explicit DateBox(QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Types one digit into the current part; false when the part refuses it even anew.
  bool TypeDigit(int digit);
  // Shows the part's digits, which are no date yet, in its place, the caret after them.
  void ShowTyped(const QString& digits);
  // Shows the date the box holds.
  void ShowHeldDate();
  // Ends the typing of the part (a part left half typed shows the date held again).
  void LeavePart();
  // Selects the part: typing into it starts anew.
  void SelectPart(int part);
  // Selects the part under position (a character index of the shown text).
  void SelectPartAt(int position);

  int part_ = 0;    // the part typed digits go to
  QString typed_;   // the digits typed into it since it was selected
  bool writing_ = false;  // the box is writing a typed date
};

}  // namespace qtp
