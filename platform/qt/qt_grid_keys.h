#pragma once
// The keys of a grid unit's table while no cell editor is open, as on the desktop grid: a
// printable key (or an input method's text) on the cursor cell starts editing it with that key
// in place of its text; Delete and Backspace empty it; Return moves the cursor on; Tab moves
// to the next cell, and from the last cell out of the grid to the next unit of the window
// (Shift+Tab back, out before the first cell; Ctrl+Tab and Ctrl+Shift+Tab out at once).
#include <QObject>

#include "common/ui/ui.h"

class QAbstractItemView;
class QKeyEvent;
class QModelIndex;
class QTableView;

namespace qtp {

class WindowView;

class GridKeys : public QObject {
 public:
  // Watches table for unit u; install it before the key reporter, which then reports each key
  // before it acts.
  GridKeys(WindowView* view, ui::Unit& u, QTableView* table);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Opens the cursor cell's editor (an editable cell only) and types the key or text into it.
  void StartEditing(QEvent* event);
  bool Clear();
  bool Return();
  bool Tab(const QKeyEvent* key);

  WindowView* view_;
  ui::Unit& unit_;
  QTableView* table_;
};

// Tells the model of the cell the table shows as its cursor before a Return is reported or
// acts: the table takes a cursor cell with the focus, which the model is not told of (no move of
// the user's), and Return is the clerk acting on the cell they see. Install it after the key
// reporter, so that it sees each key first.
class ShownCursorKeys : public QObject {
 public:
  ShownCursorKeys(WindowView* view, ui::Unit& u, QTableView* table);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  WindowView* view_;
  ui::Unit& unit_;
  QTableView* table_;
};

// Tells the model of the cell `at` that the table shows as its cursor (a joined cell as its
// first cell) as the user's click, unless the model has its cursor there already.
void TellCursorCell(ui::Unit& u, const QModelIndex& at);
// True when a Tab (forward) or Shift+Tab (back) with the key's modifiers leaves the table from
// the cell `at` instead of moving to another of its cells: Ctrl held, at the last cell
// (forward) or the first one (back), or no cell to move to.
bool TabLeavesTable(const QTableView* table, const QModelIndex& at, bool forward, bool control);
// Gives the focus to the unit of the window that takes it after (or before) the table in the
// window's order, passing over the table's own parts; false when there is none.
bool FocusBeyondTable(QAbstractItemView* table, bool forward);

}  // namespace qtp
