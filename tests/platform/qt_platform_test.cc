/*
 * Tests the Qt platform layer's pure mappings and a few live calls. Message-box flags become
 * QMessageBox button sets, and pressed buttons map back to answers. Clock values count
 * whole-second days from 30 December 1899. RunProgram reports whether a process started, keys map
 * to virtual codes, and CJK font names gain installed fallbacks. Live message boxes are answered
 * by a zero-delay timer, which must be queued before the blocking MessageBox call because it only
 * fires inside the box's own event loop.
 */
#include "platform/qt/qt_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/qt/qt_font.h"
#include "platform/qt/qt_keys.h"
#include "tests/common/scoped_variable.h"

namespace {

using B = QMessageBox;
using F = MessageBoxFlags;
using A = MessageBoxAnswer;

// Each case pairs flags with the OR of the standard buttons expected; an icon flag added to a
// button flag must leave that set unchanged.
TEST(QtMessageBoxTest, ButtonsFollowTheLowNibble) {
  const struct {
    MessageBoxFlags flags;
    int buttons;
  } cases[] = {
      {F::kOk, B::Ok},
      {F::kOkCancel, B::Ok | B::Cancel},
      {F::kAbortRetryIgnore, B::Abort | B::Retry | B::Ignore},
      {F::kYesNoCancel, B::Yes | B::No | B::Cancel},
      {F::kYesNo, B::Yes | B::No},
      {F::kRetryCancel, B::Retry | B::Cancel},
      {F::kOkCancel | F::kIconExclamation, B::Ok | B::Cancel},  // the icon leaves the buttons
      {F::kYesNo | F::kIconInformation, B::Yes | B::No},
  };
  for (const auto& c : cases) {
    // The flags are streamed as an int so a failure names its case.
    EXPECT_EQ(qtp::MessageBoxButtons(c.flags), c.buttons) << static_cast<int>(c.flags);
  }
}

TEST(QtMessageBoxTest, ResultsAreTheAnswers) {
  const struct {
    int button;
    MessageBoxAnswer answer;
  } cases[] = {{B::Ok, A::kOk},       {B::Cancel, A::kCancel},  {B::Abort, A::kAbort},
               {B::Retry, A::kRetry}, {B::Ignore, A::kIgnore},  {B::Yes, A::kYes},
               {B::No, A::kNo},       {B::NoButton, A::kCancel}};
  for (const auto& c : cases) EXPECT_EQ(qtp::MessageBoxResult(c.button), c.answer) << c.button;
}

TEST(QtClockTest, DaysCountFrom18991230) {
  // 1899-12-30 is day zero and 1900-01-01 is day 2; 2014-01-05 at noon is 41644 days plus 12/24 =
  // 0.5.
  EXPECT_EQ(qtp::ToDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0))).days, 0.0);
  EXPECT_EQ(qtp::ToDateTime(QDateTime(QDate(1900, 1, 1), QTime(0, 0))).days, 2.0);
  EXPECT_DOUBLE_EQ(qtp::ToDateTime(QDateTime(QDate(2014, 1, 5), QTime(12, 0, 0, 999))).days,
                   41644.5);  // milliseconds are dropped
  qtp::QtPlatform platform;
  const double now = platform.Now().days;
  const double seconds = now * 86400.0;
  // Now() in seconds lies within a millisecond of a whole number, so Now() also drops
  // milliseconds.
  EXPECT_NEAR(seconds, std::round(seconds), 1e-3);
  // A tolerance of two seconds, in days, allows the clock to tick between the two reads.
  EXPECT_NEAR(now, qtp::ToDateTime(QDateTime::currentDateTime()).days, 2.0 / 86400);
}

TEST(QtPlatformTest, RunProgramStartsWithoutAShell) {
  qtp::QtPlatform platform;
  // The result says the program started, not how it exited: a nonzero exit status still gives
  // true.
  EXPECT_TRUE(platform.RunProgram("true", true, 1));
  EXPECT_TRUE(platform.RunProgram("sh -c \"exit 3\"", true, 1));  // ran, whatever it returned
  // A missing program fails even with arguments; a shell wrapper would itself start, so this shows
  // none is used.
  EXPECT_FALSE(platform.RunProgram("/nonexistent/program --flag", true, 1));
  EXPECT_FALSE(platform.RunProgram("/nonexistent/program", false, 1));
  EXPECT_FALSE(platform.RunProgram("   ", false, 1));
}

TEST(QtKeysTest, VirtualKeyCodes) {
  const struct {
    int qt, vk;
  } cases[] = {{Qt::Key_Return, 13}, {Qt::Key_Enter, 13},    {Qt::Key_Escape, 27},
               {Qt::Key_Tab, 9},     {Qt::Key_Backspace, 8}, {Qt::Key_Delete, 46},
               {Qt::Key_Left, 37},   {Qt::Key_Down, 40},     {Qt::Key_A, 65},
               {Qt::Key_Z, 90},      {Qt::Key_0, 48},        {Qt::Key_F1, 112},
               {Qt::Key_F12, 123},   {Qt::Key_Menu, 0}};
  // Return and Enter both give 13, letters and digits keep their ASCII codes, F1 to F12 run 112 to
  // 123, and an unmapped key gives 0.
  for (const auto& c : cases) EXPECT_EQ(qtp::VirtualKey(c.qt), c.vk) << c.qt;
}

TEST(QtFontTest, DeclaredFacesFallBackToInstalledCjkFonts) {
  // The declared face stays first, with the installed CJK family second as the fallback.
  const QStringList song = qtp::FontFamilies("宋体");
  EXPECT_EQ(song.front(), QString("宋体"));
  EXPECT_EQ(song.value(1), QString("Noto Serif CJK SC"));
  // A name with a character beyond the known face still receives the sans fallback list.
  const QStringList hei = qtp::FontFamilies("黑体字");
  EXPECT_EQ(hei.value(1), QString("Noto Sans CJK SC"));
  EXPECT_TRUE(hei.contains("WenQuanYi Zen Hei"));

  const QFont font = qtp::MakeFont(ui::Font{"微软雅黑", 16, 700});
  EXPECT_EQ(font.pixelSize(), 16);
  EXPECT_EQ(font.weight(), QFont::Bold);
  EXPECT_EQ(font.families().value(0), QString("微软雅黑"));
  // A negative size gives the pixel size of its magnitude; weight 0 gives Normal, while 700 above
  // gives Bold.
  EXPECT_EQ(qtp::MakeFont(ui::Font{"宋体", -12, 0}).pixelSize(), 12);
  EXPECT_EQ(qtp::MakeFont(ui::Font{"宋体", -12, 0}).weight(), QFont::Normal);
}

}  // namespace

namespace {

// Presses the button of the message box that will be open next, once the loop runs.
void AnswerNextMessageBox(QMessageBox::StandardButton button, QString* seen_text,
                          QString* seen_title) {
  // With zero delay the lambda runs once the modal box's event loop spins, so it finds the box as
  // the active modal widget.
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // An ASSERT here only returns from the lambda, leaving the box open.
    ASSERT_NE(box, nullptr);
    *seen_text = box->text();
    *seen_title = box->windowTitle();
    box->button(button)->click();
  });
}

TEST(QtMessageBoxTest, AnswersComeBackAsTheButtonPressed) {
  qtp::QtPlatform platform;
  const struct {
    MessageBoxFlags flags;
    QMessageBox::StandardButton pressed;
    MessageBoxAnswer answer;
  } cases[] = {{F::kOk, B::Ok, A::kOk},
               {F::kOkCancel | F::kIconQuestion, B::Cancel, A::kCancel},
               {F::kAbortRetryIgnore, B::Abort, A::kAbort},
               {F::kRetryCancel, B::Retry, A::kRetry},
               {F::kAbortRetryIgnore, B::Ignore, A::kIgnore},
               {F::kYesNo | F::kIconQuestion, B::Yes, A::kYes},
               {F::kYesNoCancel | F::kIconExclamation, B::No, A::kNo}};
  for (const auto& c : cases) {
    QString text, title;
    // The answer is queued first because MessageBox blocks until the box closes.
    AnswerNextMessageBox(c.pressed, &text, &title);
    EXPECT_EQ(platform.MessageBox("找不到tallybench。", c.flags, "信息："), c.answer)
        << static_cast<int>(c.flags);
    EXPECT_EQ(text, QString("找不到tallybench。"));
    EXPECT_EQ(title, QString("信息："));
  }
}

TEST(QtMessageBoxTest, EscapeMeansCancelOrTheOnlyButton) {
  qtp::QtPlatform platform;
  for (const auto& [flags, answer] :
       {std::pair{F::kOkCancel, A::kCancel}, std::pair{F::kOk, A::kOk}}) {
    // Closing a box without a button gives Cancel when there is one, else the only button's
    // answer.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(platform.MessageBox("确定要删除吗？", flags, "信息："), answer)
        << static_cast<int>(flags);
  }
}

}  // namespace

// A started program reads the UTF-8 file names the programs hand it, whatever the desktop's
// character locale.
TEST(QtStartedProgramsTest, SeeAUtf8CharacterType) {
  const struct {
    std::optional<std::string> lang, lc_all, lc_ctype;
  } cases[] = {
      {std::nullopt, std::nullopt, std::nullopt},
      {"C", std::nullopt, std::nullopt},
      {"C.UTF-8", "C", std::nullopt},
      {std::nullopt, std::nullopt, "POSIX"},
      {"C.UTF-8", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    // Each case sets or leaves unset LANG, LC_ALL and LC_CTYPE, including an LC_ALL of C that
    // would override LANG.
    ScopedVariable lang("LANG", c.lang), all("LC_ALL", c.lc_all), ctype("LC_CTYPE", c.lc_ctype);
    qtp::GiveStartedProgramsUtf8FileNames();
    // The child started by popen reports the charmap it sees after the call above.
    FILE* child = popen("locale charmap 2>/dev/null", "r");
    ASSERT_NE(child, nullptr);
    char charmap[64] = {};
    // fgets keeps the newline, hence the expected "UTF-8\n".
    ASSERT_NE(fgets(charmap, sizeof charmap, child), nullptr);
    pclose(child);
    EXPECT_STREQ(charmap, "UTF-8\n") << c.lang.value_or("-") << " " << c.lc_all.value_or("-");
  }
}
