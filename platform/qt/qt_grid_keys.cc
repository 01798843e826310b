#include "platform/qt/qt_grid_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>
#include <algorithm>
#include <functional>
#include <utility>

#include "common/grid/grid_model.h"
#include "platform/qt/qt_key_reporter.h"
#include "platform/qt/qt_window_view.h"

namespace qtp {

namespace {

// A key that types a character (no shortcut with Ctrl, Alt or Meta).
bool Types(const QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  return !key->text().isEmpty() && key->text().at(0).isPrint();
}

bool Editable(const QModelIndex& at) {
  return at.isValid() && (at.flags() & Qt::ItemIsEditable) && (at.flags() & Qt::ItemIsEnabled);
}

// The line the editor types into (a line edit, or the line of an editable list).
QLineEdit* LineOf(QWidget* editor) {
  if (auto* line = qobject_cast<QLineEdit*>(editor)) return line;
  auto* combo = qobject_cast<QComboBox*>(editor);
  return combo ? combo->lineEdit() : nullptr;
}

}  // namespace

GridKeys::GridKeys(WindowView* view, ui::Unit& u, QTableView* table)
    : QObject(table), view_(view), unit_(u), table_(table) {
  table->installEventFilter(this);
}

bool GridKeys::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::InputMethod) return false;
  if (watched != table_ || !view_->Live()) return false;
  if (table_->indexWidget(table_->currentIndex())) return false;  // its editor has the keys
  if (type == QEvent::InputMethod) {
    auto* typed = static_cast<QInputMethodEvent*>(event);
    if (typed->commitString().isEmpty() && typed->preeditString().isEmpty()) return false;
    StartEditing(event);
    return true;  // as a key: no search for a cell that starts with the text
  }
  auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return Tab(key);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Return();
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
      return Clear();
    default:
      if (!Types(key)) return false;
      StartEditing(event);
      return true;  // a character never searches the grid for a cell that starts with it
  }
}

void GridKeys::StartEditing(QEvent* event) {
  const QModelIndex at = table_->currentIndex();
  if (!Editable(at)) return;
  table_->edit(at);
  QWidget* editor = table_->indexWidget(at);
  if (!editor) return;
  QLineEdit* line = LineOf(editor);
  if (line) line->selectAll();  // the key takes the place of the cell's text
  QWidget* target = line ? line : editor;
  ForwardedKey already_reported;
  QApplication::sendEvent(target, event);
}

bool GridKeys::Clear() {
  const QModelIndex at = table_->currentIndex();
  if (!Editable(at)) return false;
  if (!at.data(Qt::EditRole).toString().isEmpty()) {
    ui::user::GridEdit(unit_, at.row(), at.column(), "");
  }
  return true;
}

bool GridKeys::Tab(const QKeyEvent* key) {
  const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
  const bool control = key->modifiers() & Qt::ControlModifier;
  if (!TabLeavesTable(table_, table_->currentIndex(), forward, control)) return false;
  FocusBeyondTable(table_, forward);
  return true;  // a key that leaves never moves the cursor round to the other end
}

bool GridKeys::Return() {
  const QModelIndex at = table_->currentIndex();
  if (!at.isValid()) return false;
  ui::user::GridReturn(unit_, at.row(), at.column(), std::nullopt);
  return true;
}

}  // namespace qtp

namespace qtp {

namespace {

// The rows (or columns) the table shows, first and last; -1 when none.
std::pair<int, int> ShownRange(int count, const std::function<bool(int)>& hidden) {
  int first = 0, last = count - 1;
  while (first < count && hidden(first)) ++first;
  while (last >= 0 && hidden(last)) --last;
  return first < count ? std::pair(first, last) : std::pair(-1, -1);
}

// A unit's widget that the Tab key may give the focus to.
bool TakesTabFocus(const QWidget* w, const QWidget* window) {
  return w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
         w->isVisibleTo(window) && w->focusProxy() == nullptr;
}

}  // namespace

bool TabLeavesTable(const QTableView* table, const QModelIndex& at, bool forward, bool control) {
  if (control) return true;
  if (!at.isValid()) return false;  // Tab first puts the cursor on a cell
  const QAbstractItemModel* m = table->model();
  const auto [first_row, last_row] =
      ShownRange(m->rowCount(), [table](int r) { return table->isRowHidden(r); });
  const auto [first_col, last_col] =
      ShownRange(m->columnCount(), [table](int c) { return table->isColumnHidden(c); });
  if (first_row < 0 || first_col < 0) return true;
  if (forward) {
    const int right = at.column() + std::max(1, table->columnSpan(at.row(), at.column())) - 1;
    const int bottom = at.row() + std::max(1, table->rowSpan(at.row(), at.column())) - 1;
    return bottom >= last_row && right >= last_col;
  }
  return at.row() <= first_row && at.column() <= first_col;
}

bool FocusBeyondTable(QAbstractItemView* table, bool forward) {
  const QWidget* window = table->window();
  // The whole grid: the table, or the table that the overlay of its fixed rows covers.
  QWidget* grid = table;
  for (QWidget* p = table->parentWidget(); p; p = p->parentWidget()) {
    if (qobject_cast<QAbstractItemView*>(p)) grid = p;
  }
  QWidget* w = grid;
  for (;;) {
    w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    if (w == grid) return false;  // round the whole window: nothing else takes the focus
    if (grid->isAncestorOf(w) || !TakesTabFocus(w, window)) continue;
    w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
  }
}

ShownCursorKeys::ShownCursorKeys(WindowView* view, ui::Unit& u, QTableView* table)
    : QObject(table), view_(view), unit_(u), table_(table) {
  table->installEventFilter(this);
}

bool ShownCursorKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || watched != table_ || !view_->Live()) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  const QModelIndex at = table_->currentIndex();
  if (at.isValid() && !table_->indexWidget(at)) TellCursorCell(unit_, at);
  return false;
}

void TellCursorCell(ui::Unit& u, const QModelIndex& at) {
  if (!u.grid) return;
  int row = at.row(), col = at.column();
  if (const GridMerge* merge = u.grid->MergeAt(row, col)) {
    row = merge->anchor_row;
    col = merge->anchor_col;
  }
  if (u.grid->cursor_row() != row || u.grid->cursor_col() != col)
    ui::user::GridClick(u, at.row(), at.column());
}

}  // namespace qtp
