/*
 * Connects the framework's Platform calls to Qt: message boxes, the folder dialog, started
 * programs, web pages and the clock. MessageBox builds its buttons with MessageBoxButtons, picks
 * the Escape button from those buttons, and maps the button clicked back through MessageBoxResult.
 * These three must therefore agree on the same buttons. Times become a DateTime: a day count whose
 * fraction is the time of day.
 */
#include "platform/qt/qt_platform.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

#include "platform/qt/qt_text.h"

namespace qtp {

namespace {

// Flags with no icon, or an icon not listed here, show no icon.
QMessageBox::Icon QtIconOf(MessageBoxFlags flags) {
  switch (IconOf(flags)) {
    case MessageBoxFlags::kIconStop:
      return QMessageBox::Critical;
    case MessageBoxFlags::kIconQuestion:
      return QMessageBox::Question;
    case MessageBoxFlags::kIconExclamation:
      return QMessageBox::Warning;
    case MessageBoxFlags::kIconInformation:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// The button that Escape and the close box stand for; the first one when there is no Cancel.
QMessageBox::StandardButton EscapeButtonOf(int buttons) {
  // The order decides the Escape button. Abort/Retry/Ignore has no Cancel, so it escapes to
  // Ignore, and a lone Ok escapes to Ok.
  if (buttons & QMessageBox::Cancel) return QMessageBox::Cancel;
  if (buttons & QMessageBox::Ignore) return QMessageBox::Ignore;
  if (buttons & QMessageBox::Ok) return QMessageBox::Ok;
  return QMessageBox::NoButton;  // Yes/No: one of them must be chosen
}

}  // namespace

int MessageBoxButtons(MessageBoxFlags flags) {
  using B = QMessageBox;
  switch (ButtonsOf(flags)) {
    case MessageBoxFlags::kOkCancel:
      return B::Ok | B::Cancel;
    case MessageBoxFlags::kAbortRetryIgnore:
      return B::Abort | B::Retry | B::Ignore;
    case MessageBoxFlags::kYesNoCancel:
      return B::Yes | B::No | B::Cancel;
    case MessageBoxFlags::kYesNo:
      return B::Yes | B::No;
    case MessageBoxFlags::kRetryCancel:
      return B::Retry | B::Cancel;
    default:
      return B::Ok;
  }
}

// Any button not listed, NoButton included, answers kCancel.
MessageBoxAnswer MessageBoxResult(int standard_button) {
  switch (standard_button) {
    case QMessageBox::Ok:
      return MessageBoxAnswer::kOk;
    case QMessageBox::Abort:
      return MessageBoxAnswer::kAbort;
    case QMessageBox::Retry:
      return MessageBoxAnswer::kRetry;
    case QMessageBox::Ignore:
      return MessageBoxAnswer::kIgnore;
    case QMessageBox::Yes:
      return MessageBoxAnswer::kYes;
    case QMessageBox::No:
      return MessageBoxAnswer::kNo;
    default:
      return MessageBoxAnswer::kCancel;
  }
}

DateTime ToDateTime(const QDateTime& when) {
  static const QDate kEpoch(1899, 12, 30);
  const QTime time = when.time();
  // Milliseconds are dropped. For 1900-01-01 12:00:00 the days are 2 and the seconds 43200, which
  // gives 2.5.
  const int seconds = time.hour() * 3600 + time.minute() * 60 + time.second();
  return DateTime{static_cast<double>(kEpoch.daysTo(when.date())) + seconds / 86400.0};
}

MessageBoxAnswer QtPlatform::MessageBox(const std::string& text, MessageBoxFlags flags,
                                        const std::string& title) {
  const int buttons = MessageBoxButtons(flags);
  QMessageBox box(QtIconOf(flags), Q(title), Q(text), QMessageBox::StandardButtons(buttons));
  box.setWindowModality(Qt::ApplicationModal);
  const QMessageBox::StandardButton escape = EscapeButtonOf(buttons);
  if (escape != QMessageBox::NoButton) box.setEscapeButton(escape);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // A box closed without a click falls back to the Escape button. With none set (NoButton),
  // MessageBoxResult answers kCancel.
  const int chosen = clicked ? static_cast<int>(box.standardButton(clicked)) : escape;
  return MessageBoxResult(chosen);
}

std::string QtPlatform::BrowseForFolder(const std::string& title, bool list_files) {
  QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
  if (!list_files) options |= QFileDialog::ShowDirsOnly;
  const QString chosen =
      QFileDialog::getExistingDirectory(nullptr, Q(title), QDir::homePath(), options);
  return S(chosen);
}

bool QtPlatform::RunProgram(const std::string& command_line, bool wait, int window_mode) {
  // Qt's quoting rules split the line into words, with no shell, so redirections and variables
  // reach the program as plain words.
  QStringList words = QProcess::splitCommand(Q(command_line));
  if (words.isEmpty()) return false;
  const QString program = words.takeFirst();
  // Without waiting, the result only tells whether the program could be started.
  if (!wait) return QProcess::startDetached(program, words);
  QProcess process;
  process.start(program, words);
  if (!process.waitForStarted(-1)) return false;
  // The wait has no time limit, and the exit code is not looked at: a program that started and
  // then failed still gives true.
  process.waitForFinished(-1);
  return true;
}

void QtPlatform::OpenWebPage(const std::string& address) {
  // A relative file path is resolved against the current directory.
  QDesktopServices::openUrl(QUrl::fromUserInput(Q(address), QDir::currentPath()));
}

DateTime QtPlatform::Now() { return ToDateTime(QDateTime::currentDateTime()); }

}  // namespace qtp
