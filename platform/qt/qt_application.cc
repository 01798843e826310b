#include <langinfo.h>
#include <locale.h>
#include <malloc.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>
#include <string>
#include <vector>

#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_platform.h"

namespace qtp {

namespace {
// The words of Qt's file icon provider that its Chinese translation leaves out: the type
// column of the folder dialog.
class FileTypeWords : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    static const struct {
      const char* source;
      const char* chinese;
    } kWords[] = {
        {"Drive", "驱动器"}, {"Folder", "文件夹"}, {"Shortcut", "快捷方式"}, {"Unknown", "未知"}};
    for (const auto& w : kWords) {
      if (qstrcmp(source, w.source) == 0) return QString::fromUtf8(w.chinese);
    }
    return {};
  }
};

// Qt's own dialogs and buttons (message boxes, print preview, print and folder dialogs) speak
// Chinese, as the programs do, whatever the locale of the desktop.
void SpeakChinese(QApplication* app) {
  static bool done = false;
  if (done) return;
  done = true;
  QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
  auto* qt = new QTranslator(app);
  if (qt->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt);
  }
  QCoreApplication::installTranslator(new FileTypeWords(app));
}
// The desktop's own look, with the menu bar reached by the keyboard: Alt pressed and released
// marks its first menu, the arrow keys and Return choose from it (Alt with a menu's first
// letter needs letters the Chinese captions do not have).
class MenuBarByKeyboard : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_MenuBar_AltKeyNavigation) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

// What the clerk reads when the program cannot reach the desktop (started from a terminal
// without a desktop session, or over a connection without one).
constexpr char kNoDisplay[] = "无法连接到桌面显示，请在桌面环境中启动\n";

// Qt's messages while the application connects to the desktop are held back: passed on once
// it has connected, and dropped when it cannot connect, where Qt would print its advice to
// reinstall (in English) and abort. The program then says why in its own words and ends with
// status 1.
struct HeldMessage {
  QtMsgType type;
  std::string category;
  QString text;
};
std::vector<HeldMessage>* g_held = nullptr;

void HoldWhileConnecting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    if (write(STDERR_FILENO, kNoDisplay, sizeof kNoDisplay - 1) < 0) {
      // Nothing more can be said: standard error is gone too.
    }
    _exit(1);  // Qt's state is half made: nothing of it may run at exit
  }
  g_held->push_back({type, context.category ? context.category : "", text});
}

QApplication* ConnectToDesktop(int& argc, char** argv) {
  std::vector<HeldMessage> held;
  g_held = &held;
  const QtMessageHandler previous = qInstallMessageHandler(HoldWhileConnecting);
  auto* app = new QApplication(argc, argv);
  qInstallMessageHandler(previous);
  g_held = nullptr;
  for (const HeldMessage& m : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
    if (previous) {
      previous(m.type, context, m.text);
    } else {
      qt_message_output(m.type, context, m.text);
    }
  }
  return app;
}

}  // namespace

void GiveStartedProgramsUtf8FileNames() {
  const char* all = getenv("LC_ALL");
  const char* ctype = all && *all ? all : getenv("LC_CTYPE");
  if (!(ctype && *ctype)) ctype = getenv("LANG");
  if (!(ctype && *ctype)) ctype = "C";
  const locale_t probe = newlocale(LC_CTYPE_MASK, ctype, static_cast<locale_t>(0));
  const bool utf8 = probe && strcmp(nl_langinfo_l(CODESET, probe), "UTF-8") == 0;
  if (probe) freelocale(probe);
  if (utf8) return;
  setenv(all && *all ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
}

void KeepFreedMemory() {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

QApplication* StartApplication(int& argc, char** argv) {
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) {
    KeepFreedMemory();
    GiveStartedProgramsUtf8FileNames();
    app = ConnectToDesktop(argc, argv);
  }
  app->setQuitOnLastWindowClosed(false);  // windows end when the framework destroys them
  if (!dynamic_cast<MenuBarByKeyboard*>(QApplication::style()))
    QApplication::setStyle(new MenuBarByKeyboard);
  SpeakChinese(app);
  return app;
}

void ShowAsProgram(const char* name, const std::string& icon_asset) {
  QGuiApplication::setDesktopFileName(QString::fromUtf8(name));
  QApplication::setWindowIcon(QIcon(AssetPixmap(icon_asset)));
}

}  // namespace qtp
