// The print settings of the grid model.
#include "common/grid/grid_model.h"

namespace {
bool ValidPosition(PrintPosition position) { return IsPrintPosition(static_cast<int>(position)); }
}  // namespace

bool GridModel::SetPrintTitle(PrintTitle title) {
  // The title's alignment must be 1 to 3 and its size at least 1; otherwise the stored title stays
  // as it was and false is returned.
  if (!IsAlignment(static_cast<int>(title.alignment)) || title.size < 1) return false;
  settings.title = std::move(title);
  return true;
}

bool GridModel::SetPageOption(int item, int value) {
  // The item is counted from 1 over the seven page options, so item 3 (the right margin) writes
  // page_options[2]; the value is stored unchecked.
  if (item < 1 || item > 7) return false;
  settings.page_options[item - 1] = value;
  return true;
}

bool GridModel::SetPrintDatePosition(PrintPosition position) {
  if (!ValidPosition(position)) return false;
  settings.print_date_position = position;
  return true;
}

bool GridModel::SetPageNumberPosition(PrintPosition position) {
  if (!ValidPosition(position)) return false;
  settings.page_number_position = position;
  return true;
}

bool GridModel::SetKeepWithNext(int r, bool on) {
  // Only an existing row can be marked; inserting a row already marked, or erasing one that is
  // not, changes nothing and still returns true.
  if (r < 0 || r >= rows_) return false;
  if (on) {
    settings.keep_with_next.insert(r);
  } else {
    settings.keep_with_next.erase(r);
  }
  return true;
}

bool GridModel::KeepsWithNext(int r) const { return settings.keep_with_next.count(r) > 0; }
