// Column kinds, choice lists and the rules for what the user may type into a cell.
#include <algorithm>

#include "common/grid/grid_model.h"

namespace {
bool ValidType(ColumnType type) { return IsColumnType(static_cast<int>(type)); }
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Numeric entry: digits, one leading minus sign and at most one decimal point.
bool NumericText(const std::string& text) {
  size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
  auto rest = text.begin() + static_cast<long>(start);
  return std::count(rest, text.end(), '.') <= 1 &&
         std::all_of(rest, text.end(), [](char ch) { return IsDigit(ch) || ch == '.'; });
}

// Date entry: digits, "-" and "/".
bool DateText(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](char ch) { return IsDigit(ch) || ch == '-' || ch == '/'; });
}

bool TextSuitsType(ColumnType type, const std::string& text) {
  if (type == ColumnType::kNumeric) return NumericText(text);
  if (type == ColumnType::kDate) return DateText(text);
  // A choice-only column takes no typed text; every other kind takes any text.
  return type != ColumnType::kChoiceOnly;
}
}  // namespace

bool GridModel::SetColumnType(int c, ColumnType type) {
  if (c < 0 || c >= cols_ || !ValidType(type)) return false;
  // operator[] makes a default kind for a column without one, then sets its type.
  kinds_[c].type = type;
  return true;
}

const ColumnKind* GridModel::Kind(int c) const {
  auto it = kinds_.find(c);
  return it == kinds_.end() ? nullptr : &it->second;
}

bool GridModel::SetColumnKind(int c, ColumnKind kind) {
  if (c < 0 || c >= cols_ || !ValidType(kind.type)) return false;
  kinds_[c] = std::move(kind);
  return true;
}

bool GridModel::AddChoiceItem(int c, const std::string& text) {
  if (c < 0 || c >= cols_) return false;
  // A column without a kind gets a default-built one; duplicate choices are added again.
  kinds_[c].choices.push_back(text);
  return true;
}

void GridModel::ClearChoiceLists() {
  for (auto& [c, kind] : kinds_) kind.choices.clear();
}

bool GridModel::CellWritable(int r, int c) const {
  // Header rows and columns, those below fixed_rows_ and fixed_cols_, never take user text.
  if (!settings.editable || !Inside(r, c) || r < fixed_rows_ || c < fixed_cols_) return false;
  return !(StyleAt(r, c).state & kCellReadOnly);
}

bool GridModel::UserEditAllowed(int r, int c, const std::string& text) const {
  const ColumnKind* kind = Kind(c);
  return CellWritable(r, c) && TextSuitsType(kind ? kind->type : ColumnType::kPlain, text);
}

bool GridModel::UserChoiceAllowed(int r, int c, const std::string& choice) const {
  const ColumnKind* kind = Kind(c);
  if (!CellWritable(r, c) || !kind || !IsChoiceType(kind->type)) return false;
  // The choice must match a listed item exactly.
  return std::find(kind->choices.begin(), kind->choices.end(), choice) != kind->choices.end();
}
