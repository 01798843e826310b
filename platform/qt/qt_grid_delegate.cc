/*
 * Makes and runs the in-place editors of a grid table's cells. Each cell gets a combo box if its
 * column is a choice type and a frameless line edit otherwise, and each editor is tagged with its
 * cell's row and column as properties. setEditorData loads the cell's edit text, and setModelData
 * stores the editor's text only when it differs. eventFilter queues Return to EndWithReturn, which
 * marks the editor ended, closes it without storing and hands the text to hooks.returned. Tab at
 * the grid's edge commits, closes and moves the focus past the table.
 */
#include "platform/qt/qt_grid_delegate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

#include "platform/qt/qt_grid_cell_paint.h"
#include "platform/qt/qt_grid_keys.h"
#include "platform/qt/qt_grid_table.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/qt_typing.h"

namespace qtp {

namespace {

// The cell an editor edits, and whether Return has ended it.
constexpr char kRow[] = "rent_row";
constexpr char kColumn[] = "rent_column";
constexpr char kEnded[] = "rent_ended";

// A column kind is found only when the index's model is a GridTable holding a grid; otherwise the
// result is null and MakeEditor falls back to a text line edit.
const ColumnKind* KindOf(const QModelIndex& index) {
  auto* table = dynamic_cast<const GridTable*>(index.model());
  const GridModel* m = table ? table->grid() : nullptr;
  return m ? m->Kind(index.column()) : nullptr;
}

// What a cell of the column type takes as typed.
TypedKind TypedKindOf(const ColumnKind* kind) {
  if (kind && kind->type == ColumnType::kNumeric) return TypedKind::kDecimal;
  if (kind && kind->type == ColumnType::kDate) return TypedKind::kDate;
  return TypedKind::kText;
}

QComboBox* MakeChoiceEditor(QWidget* parent, const ColumnKind& kind, const GridDelegate* delegate) {
  auto* combo = new QComboBox(parent);
  // Only kChoiceOrTyped lets the user type; other choice types can only pick an item from the
  // list.
  combo->setEditable(kind.type == ColumnType::kChoiceOrTyped);
  for (const std::string& choice : kind.choices) combo->addItem(Q(choice));
  // A choice taken is the whole edit.
  QObject::connect(combo, &QComboBox::activated, delegate, [delegate, combo] {
    emit const_cast<GridDelegate*>(delegate)->commitData(combo);
    emit const_cast<GridDelegate*>(delegate)->closeEditor(combo);
  });
  return combo;
}

// The text the editor would store; none when it has none (a list without a choice).
std::optional<QString> EditorText(QWidget* editor) {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // A list that cannot be typed in and has nothing picked (setEditorData gives -1 for a text
    // that is not a choice) yields no text, so nothing is stored or reported.
    if (!combo->isEditable() && combo->currentIndex() < 0) return std::nullopt;
    return combo->currentText();
  }
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) return edit->text();
  return std::nullopt;
}

// Tab (true), Shift+Tab (false), or neither.
std::optional<bool> TabForward(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return std::nullopt;
  const auto* key = static_cast<const QKeyEvent*>(event);
  if (key->key() == Qt::Key_Backtab) return false;
  if (key->key() != Qt::Key_Tab) return std::nullopt;
  // Shift+Tab may arrive as Key_Tab with Shift held rather than as Key_Backtab, so both count as
  // backward.
  return !(key->modifiers() & Qt::ShiftModifier);
}

bool IsReturn(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

QWidget* GridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const {
  QWidget* editor = MakeEditor(parent, index);
  // The cell is kept on the editor itself, so LeavesWithTab and EndWithReturn can find it without
  // the view's current index.
  editor->setProperty(kRow, index.row());
  editor->setProperty(kColumn, index.column());
  if (hooks_.made) hooks_.made(editor);
  return editor;
}

QWidget* GridDelegate::MakeEditor(QWidget* parent, const QModelIndex& index) const {
  const ColumnKind* kind = KindOf(index);
  const int bytes = hooks_.bytes ? hooks_.bytes(index.row(), index.column()) : 0;
  if (kind && IsChoiceType(kind->type)) {
    QComboBox* combo = MakeChoiceEditor(parent, *kind, this);
    // Only an editable list has a line edit; its typed text is limited as plain text.
    if (combo->lineEdit()) TakeTypedText(combo->lineEdit(), TypedKind::kText, bytes);
    return combo;
  }
  auto* edit = new QLineEdit(parent);
  edit->setFrame(false);
  // The text is edited where the cell shows it (a centred quantity stays centred).
  const auto aligned = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
  // The cell's horizontal alignment is kept and the text is always centred vertically.
  edit->setAlignment((aligned & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
  TakeTypedText(edit, TypedKindOf(kind), bytes);
  return edit;
}

void GridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  const QString text = index.data(Qt::EditRole).toString();
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    // findText gives -1 for a text that is not among the choices, which leaves nothing picked; an
    // editable list still shows that text through setEditText.
    const int at = combo->findText(text);
    combo->setCurrentIndex(at);
    if (combo->isEditable()) combo->setEditText(text);
  } else if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
    edit->setText(text);
  }
}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  if (!PaintPlainCell(painter, option, index)) QStyledItemDelegate::paint(painter, option, index);
}

void GridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
  // Closing the editor can still lead here, so an edit that Return has already handed to
  // hooks.returned is not stored a second time.
  if (editor->property(kEnded).toBool()) return;  // Return has stored it already
  const std::optional<QString> text = EditorText(editor);
  // Leaving the text unchanged sends nothing to the model, so just opening and closing an editor
  // makes no edit.
  if (!text || *text == index.data(Qt::EditRole).toString()) return;  // nothing was changed
  model->setData(index, *text, Qt::EditRole);
}

bool GridDelegate::eventFilter(QObject* object, QEvent* event) {
  auto* editor = qobject_cast<QWidget*>(object);
  // Once Return has ended the editor, its later events pass through untouched.
  if (editor && editor->property(kEnded).toBool()) return false;
  if (editor && IsReturn(event)) {
    QPointer<QWidget> alive(editor);
    // The call is queued so that the editor and the key reporter see Return first. QPointer skips
    // the call if the editor is deleted before it runs.
    QMetaObject::invokeMethod(
        this,
        [this, alive] {
          if (alive) EndWithReturn(alive);
        },
        Qt::QueuedConnection);
    return false;
  }
  // TabForward comes first because LeavesWithTab dereferences its result, which is set only for
  // Tab keys.
  if (editor && TabForward(event) && LeavesWithTab(editor, event)) return true;
  return QStyledItemDelegate::eventFilter(object, event);
}

// Tab in the editor of the grid's last cell (Shift+Tab in the first's, Ctrl+Tab in any) stores
// the edit and leaves the grid, where the styled delegate would go round to its other end.
bool GridDelegate::LeavesWithTab(QWidget* editor, const QEvent* event) {
  // The editor sits in the table's viewport, so the table is its parent's parent; for any other
  // layout the styled delegate handles Tab.
  QWidget* viewport = editor->parentWidget();
  auto* table = qobject_cast<QTableView*>(viewport ? viewport->parentWidget() : nullptr);
  if (!table) return false;
  const bool forward = *TabForward(event);
  const bool control = static_cast<const QKeyEvent*>(event)->modifiers() & Qt::ControlModifier;
  const QModelIndex at =
      table->model()->index(editor->property(kRow).toInt(), editor->property(kColumn).toInt());
  if (!TabLeavesTable(table, at, forward, control)) return false;
  // The edit is committed before the editor closes and the focus moves, so it is stored first.
  emit commitData(editor);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
  FocusBeyondTable(table, forward);
  return true;
}

void GridDelegate::EndWithReturn(QWidget* editor) {
  if (editor->property(kEnded).toBool()) return;
  // The text is read before closing, and kEnded is set before closeEditor so that setModelData, if
  // reached while closing, stores nothing.
  const std::optional<QString> text = EditorText(editor);
  editor->setProperty(kEnded, true);
  emit closeEditor(editor, QAbstractItemDelegate::NoHint);
  if (hooks_.returned)
    hooks_.returned(editor->property(kRow).toInt(), editor->property(kColumn).toInt(), text);
}

}  // namespace qtp
