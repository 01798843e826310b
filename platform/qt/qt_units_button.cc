// Buttons, picture buttons, check boxes and radio boxes.
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_units.h"
#include "platform/qt/qt_window_view.h"

namespace qtp {

namespace {

using ui::Kind;

// A picture button lies flat on its window; while it has the keyboard's focus it stands raised,
// so that the clerk sees which one Space or Return would press.
class RaisedWhileFocused : public QObject {
 public:
  explicit RaisedWhileFocused(QToolButton* button) : QObject(button) {
    button->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* button = qobject_cast<QToolButton*>(watched);  // none while it is being destroyed
    if (button && event->type() == QEvent::FocusIn) button->setAutoRaise(false);
    if (button && event->type() == QEvent::FocusOut) button->setAutoRaise(true);
    return false;
  }
};

// Return presses the button that has the focus, as Space does (a button on a window that is
// no dialog of Qt's would take Space only).
class ReturnPresses : public QObject {
 public:
  explicit ReturnPresses(QAbstractButton* button) : QObject(button), button_(button) {
    button->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    if (!key->isAutoRepeat()) button_->click();
    return true;
  }

 private:
  QAbstractButton* button_;
};

QAbstractButton* NewButton(WindowView* view, const ui::Unit& u) {
  QWidget* parent = view->client();
  switch (u.kind) {
    case Kind::kCheckBox:
      return new QCheckBox(parent);
    case Kind::kRadio: {
      auto* radio = new QRadioButton(parent);
      radio->setAutoExclusive(false);  // the model clears the other radios
      return radio;
    }
    case Kind::kPictureButton: {
      auto* button = new QToolButton(parent);
      button->setIcon(QIcon(AssetPixmap(u.picture)));
      button->setIconSize(QSize(u.rect.width, u.rect.height));
      button->setAutoRaise(true);
      button->setToolButtonStyle(u.text.empty() ? Qt::ToolButtonIconOnly
                                                : Qt::ToolButtonTextUnderIcon);
      new RaisedWhileFocused(button);
      new ReturnPresses(button);
      return button;
    }
    default: {
      auto* button = new QPushButton(parent);
      new ReturnPresses(button);
      return button;
    }
  }
}

// After the user's click the boxes show what the model holds (radios: the whole window's).
void ShowModelChecks(WindowView* view) {
  for (auto& unit : view->model().units) {
    if (unit->kind == Kind::kCheckBox || unit->kind == Kind::kRadio) {
      ApplyUnit(*unit, ui::Prop::kChecked);
    }
  }
}

}  // namespace

QWidget* MakeButtonWidget(WindowView* view, ui::Unit& u) {
  QAbstractButton* button = NewButton(view, u);
  // A click is the press, the release and the click of the model.
  QObject::connect(button, &QAbstractButton::clicked, view, [view, &u] {
    if (!view->Live()) return;
    ui::user::Click(u);
    if (view->Live()) ShowModelChecks(view);
  });
  return button;
}

}  // namespace qtp
