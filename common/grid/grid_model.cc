/*
 * Implements the grid model's sizing, its row-by-row cell store, text writes, reads and equality.
 * store_ holds one RowCells per row up to the last row written, and each StoredCell pairs its text
 * with a number into styles_, where number 0 is the style a blank cell reads as. Every write takes
 * the same path: RowToWrite grows store_ to the row, GrowRow grows the row to the column, the cell
 * is changed, and TrimRow drops the blank cells left at the row's end. Text writes reuse the room
 * of texts kept in spare_texts_ through TakeText and MakeRoom, so filling a grid again allocates
 * less.
 */
#include "common/grid/grid_model.h"

#include <algorithm>

#include "common/text.h"

// Both setters reject a negative count and leave the size at zero; SetColumnCount also fills
// widths_ with each column's default width.
GridModel::GridModel(int rows, int cols, GridFont default_font)
    : default_font_(std::move(default_font)) {
  SetRowCount(rows);
  SetColumnCount(cols);
}

bool GridModel::SetRowCount(int n) {
  if (n < 0) return false;
  rows_ = n;
  // Rows past the stored ones are blank and of the default height: new rows take nothing
  // until they are written (room for them is made, not touched).
  if (static_cast<int>(store_.size()) > n) store_.resize(n);
  if (static_cast<int>(store_.capacity()) < n) store_.reserve(n);
  // heights_ is cut only; rows past its end read as the default height in RowHeight.
  if (static_cast<int>(heights_.size()) > n) heights_.resize(n);
  FitMerges();
  // FitMerges runs after rows_ changes, so it sees the new count.
  if (cursor_row_ >= n) ClearCursor();
  return true;
}

bool GridModel::SetColumnCount(int n) {
  if (n < 0) return false;
  cols_ = n;
  const int had = static_cast<int>(widths_.size());
  widths_.resize(n);
  // Going from 3 to 5 columns gives columns 3 and 4 their declared width, or kDefaultColumnWidth
  // when none is declared.
  for (int c = had; c < n; ++c) widths_[c] = DefaultColumnWidth(c);
  for (RowCells& row : store_) {
    if (static_cast<int>(row.size()) <= n) continue;
    row.resize(n);
    // Cutting a row can leave blank cells at its new end, which the store must not keep.
    TrimRow(row);
  }
  // lower_bound(n) finds the first kind keyed at column n or beyond, and every kind from there on
  // is dropped.
  kinds_.erase(kinds_.lower_bound(n), kinds_.end());
  FitMerges();
  if (cursor_col_ >= n) ClearCursor();
  return true;
}

int GridModel::DefaultColumnWidth(int c) const {
  return c >= 0 && c < static_cast<int>(declared_widths_.size()) ? declared_widths_[c]
                                                                 : kDefaultColumnWidth;
}

void GridModel::DeclareColumnWidths(std::vector<int> widths) {
  declared_widths_ = std::move(widths);
  // This overwrites every current width, including those set earlier by SetColumnWidth.
  for (int c = 0; c < cols_; ++c) widths_[c] = DefaultColumnWidth(c);
}

bool GridModel::SetFixedRows(int n) {
  if (n < 0) return false;
  fixed_rows_ = n;
  return true;
}

bool GridModel::SetFixedColumns(int n) {
  if (n < 0) return false;
  fixed_cols_ = n;
  return true;
}

bool GridModel::SetRowHeight(int r, int height) {
  if (r < 0 || r >= rows_ || height < 0 || height > kLargestCellSize) return false;
  if (r >= static_cast<int>(heights_.size())) {
    // A default height past the stored heights needs nothing stored. Setting row 10 to another
    // height while heights_ has 3 entries grows it to 11, with rows 3..9 at the default.
    if (height == kDefaultRowHeight) return true;
    heights_.resize(r + 1, kDefaultRowHeight);
  }
  heights_[r] = height;
  return true;
}

bool GridModel::SetColumnWidth(int c, int width) {
  if (c < 0 || c >= cols_ || width < 0 || width > kLargestCellSize) return false;
  widths_[c] = width;
  return true;
}

const GridModel::StoredCell* GridModel::Stored(int r, int c) const {
  // A missing row or a column past the row's end is blank, so nullptr stands for it.
  if (r < 0 || r >= static_cast<int>(store_.size()) || c < 0) return nullptr;
  const RowCells& row = store_[r];
  return c < static_cast<int>(row.size()) ? &row[c] : nullptr;
}

GridModel::RowCells& GridModel::RowToWrite(int r) {
  // Nothing checks r against rows_ here; callers check Inside first.
  if (r >= static_cast<int>(store_.size())) store_.resize(r + 1);
  return store_[r];
}

std::optional<GridCell> GridModel::Cell(int r, int c) const {
  const StoredCell* stored = Stored(r, c);
  if (!stored || stored->IsBlank()) return std::nullopt;
  GridCell cell;
  // Assigning to the CellStyle base copies only the style part; the text is set next.
  static_cast<CellStyle&>(cell) = styles_[stored->style];
  cell.text = stored->text;
  return cell;
}

const CellStyle& GridModel::StyleAt(int r, int c) const {
  const StoredCell* stored = Stored(r, c);
  // Style number 0 is the style every unstored cell shows.
  return styles_[stored ? stored->style : 0];
}

const std::string& GridModel::TextAt(int r, int c) const {
  // A static empty string lets a reference be returned for a missing cell.
  static const std::string kNoText;
  const StoredCell* stored = Stored(r, c);
  return stored ? stored->text : kNoText;
}

std::string GridModel::CellText(int r, int c) const { return TextAt(r, c); }

void GridModel::GrowRow(RowCells& row, int size) const {
  // A row is filled cell by cell from the left: room for the whole row at once, and the
  // cells added one by one (mostly one).
  if (static_cast<int>(row.capacity()) < size) row.reserve(std::max(size, cols_));
  while (static_cast<int>(row.size()) < size) row.emplace_back();
}

void GridModel::NormaliseFont(CellStyle& style) const {
  static const GridFont kFreshFont;
  // Both steps make equal-looking styles equal in value, so styles_ keeps them once. A style whose
  // own font equals the default loses has_font, and its font is reset so it matches a style that
  // never had one.
  if (style.has_font && style.font == default_font_) style.has_font = false;
  if (!style.has_font && !(style.font == kFreshFont)) style.font = kFreshFont;
}

uint32_t GridModel::StyleNumber(CellStyle style) {
  NormaliseFont(style);
  return styles_.Number(std::move(style));
}

void GridModel::TrimRow(RowCells& row) {
  while (!row.empty() && row.back().IsBlank()) row.pop_back();
}

// A cell made blank in the middle of a row stays as a placeholder; only trailing blanks are
// trimmed.
void GridModel::StoreCell(int r, int c, GridCell cell) {
  RowCells& row = RowToWrite(r);
  if (static_cast<int>(row.size()) <= c) GrowRow(row, c + 1);
  row[c].text = std::move(cell.text);
  row[c].style = StyleNumber(std::move(static_cast<CellStyle&>(cell)));
  TrimRow(row);
}

bool GridModel::SetText(int r, int c, const std::string& text) { return WriteText(r, c, text); }

bool GridModel::SetText(int r, int c, std::string&& text) {
  return WriteText(r, c, std::move(text));
}

template <class Text>
bool GridModel::WriteText(int r, int c, Text&& text) {
  if (!Inside(r, c)) return false;
  // Clearing a cell that is not stored creates no row.
  if (text.empty() && !Stored(r, c)) return true;  // a blank cell stays blank
  RowCells& row = RowToWrite(r);
  const int size = static_cast<int>(row.size());
  // When the row has exactly c cells and spare capacity, the cell is appended in place of a full
  // GrowRow.
  if (size == c && c < static_cast<int>(row.capacity())) {
    row.emplace_back();  // the next cell of a row filled from the left
  } else if (size <= c) {
    GrowRow(row, c + 1);
  }
  // Read before TakeText, which may move the text out.
  const bool empty = text.empty();
  TakeText(&row[c].text, std::forward<Text>(text));
  if (empty) TrimRow(row);  // a cell with a text is never blank
  return true;
}

void GridModel::MakeRoom(std::string* cell_text, size_t size) {
  // Only the last spare is tried; if it is too small, the cell keeps its own room.
  if (spare_texts_.empty() || size > spare_texts_.back().capacity()) return;
  *cell_text = std::move(spare_texts_.back());
  spare_texts_.pop_back();
}

// A text is copied into room at hand: a text made for the cell gives its own room back at
// once, to the next text made.
void GridModel::TakeText(std::string* cell_text, std::string&& text) {
  const size_t size = text.size();
  if (size > cell_text->capacity()) MakeRoom(cell_text, size);
  // When no room large enough was found, the given text's own buffer is moved in.
  if (size <= cell_text->capacity()) {
    cell_text->assign(text.data(), size);
  } else {
    *cell_text = std::move(text);
  }
}

void GridModel::TakeText(std::string* cell_text, const std::string& text) {
  if (text.size() > cell_text->capacity()) MakeRoom(cell_text, text.size());
  // A const text is always copied.
  cell_text->assign(text.data(), text.size());
}

void GridModel::CellList::Iterator::Skip() {
  // Advances to the next non-blank cell; at the end it leaves r_ at store_.size() and c_ at 0, so
  // the iterator equals end().
  while (r_ < g_->store_.size()) {
    const RowCells& row = g_->store_[r_];
    while (c_ < row.size() && row[c_].IsBlank()) ++c_;
    if (c_ < row.size()) return;
    ++r_;
    c_ = 0;
  }
  c_ = 0;
}

size_t GridModel::CellList::size() const {
  size_t n = 0;
  // Counts by walking the whole store, since blank placeholders sit among stored cells.
  for (const RowCells& row : g_.store_) {
    for (const StoredCell& cell : row) n += cell.IsBlank() ? 0 : 1;
  }
  return n;
}

bool operator==(const GridModel& a, const GridModel& b) {
  static const GridModel::RowCells kNoCells;
  // Rows past a grid's stored ones compare as empty rows.
  auto row = [](const GridModel& g, int r) -> const GridModel::RowCells& {
    return r < static_cast<int>(g.store_.size()) ? g.store_[r] : kNoCells;
  };
  auto same_heights = [&] {
    // RowHeight is used so that a default height stored explicitly equals one not stored.
    for (int r = 0; r < a.rows_; ++r) {
      if (a.RowHeight(r) != b.RowHeight(r)) return false;
    }
    return true;
  };
  auto same_cells = [&] {
    for (int r = 0; r < a.rows_; ++r) {
      const GridModel::RowCells &x = row(a, r), &y = row(b, r);
      // Rows are trimmed, so rows with the same cells have the same length.
      if (x.size() != y.size()) return false;
      for (size_t c = 0; c < x.size(); ++c) {
        if (x[c].text != y[c].text || !(a.styles_[x[c].style] == b.styles_[y[c].style]))
          return false;
      }
    }
    return true;
  };
  // rows_ is compared first; && stops there, so the loops over a.rows_ never run for grids of
  // different row counts.
  return a.rows_ == b.rows_ && a.cols_ == b.cols_ && a.fixed_rows_ == b.fixed_rows_ &&
         a.fixed_cols_ == b.fixed_cols_ && same_heights() && a.widths_ == b.widths_ &&
         a.declared_widths_ == b.declared_widths_ && a.default_font_ == b.default_font_ &&
         a.merges_ == b.merges_ && a.kinds_ == b.kinds_ && a.cursor_row_ == b.cursor_row_ &&
         a.cursor_col_ == b.cursor_col_ && a.settings == b.settings && same_cells();
}

namespace {

// Merges the given lambdas into one callable for std::visit, with the deduction guide below.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

// The text a value shows as in a cell; false for values that have no cell text.
bool ValueText(const Value& v, std::string* out) {
  // The generic lambda takes the remaining integer alternatives, because exact non-template
  // matches win. A ByteSet stops at its first zero byte: {'a', 'b', 0, 'c'} gives "ab".
  return std::visit(Overloaded{
                        [&](const std::string& s) { return *out = s, true; },
                        [&](double d) { return *out = ToText(d), true; },  // "%.13g"
                        [&](float f) { return *out = ToText(f), true; },   // "%.6g"
                        [&](bool b) { return *out = b ? "真" : "假", true; },
                        [&](const ByteSet& b) {
                          return *out = std::string(b.begin(), std::find(b.begin(), b.end(), 0)),
                                 true;
                        },
                        [](std::monostate) { return false; },
                        [](DateTime) { return false; },
                        [&](auto integer) { return *out = std::to_string(integer), true; },
                    },
                    v);
}

}  // namespace

bool GridModel::SetCellData(int r, int c, const Value& v) {
  if (!Inside(r, c)) return false;
  // A string value goes straight to SetText, without the copy into a temporary text.
  if (const std::string* given = std::get_if<std::string>(&v)) return SetText(r, c, *given);
  std::string text;
  // When ValueText fails, SetText is not called and the cell is unchanged.
  return ValueText(v, &text) && SetText(r, c, std::move(text));
}

bool GridModel::SetCursor(int r, int c) {
  if (!Inside(r, c)) return false;
  // A cell inside a merge moves the cursor to the merge's anchor.
  const GridMerge* m = MergeAt(r, c);
  cursor_row_ = m ? m->anchor_row : r;
  cursor_col_ = m ? m->anchor_col : c;
  return true;
}
