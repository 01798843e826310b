// The range operations of the grid model: fonts, alignment, flags, colours, clearing, merges.
#include <algorithm>

#include "common/grid/grid_model.h"

CellRange GridModel::MakeRange(int row1, int col1, int row2, int col2) {
  // A negative end means a single row or column: MakeRange(2, 3, -1, -1) gives rows 2..2 and
  // columns 3..3.
  return {row1, col1, row2 < 0 ? row1 : row2, col2 < 0 ? col1 : col2};
}

bool GridModel::Clamp(CellRange* range) const {
  CellRange& g = *range;
  // The corners are put in order first, then a range lying wholly outside the grid is refused, and
  // only then is it cut to the grid: with 5 rows, rows 7..-2 become -2..7 and then 0..4.
  if (g.row1 > g.row2) std::swap(g.row1, g.row2);
  if (g.col1 > g.col2) std::swap(g.col1, g.col2);
  if (g.row2 < 0 || g.col2 < 0 || g.row1 >= rows_ || g.col1 >= cols_) return false;
  g.row1 = std::max(g.row1, 0);
  g.col1 = std::max(g.col1, 0);
  g.row2 = std::min(g.row2, rows_ - 1);
  g.col2 = std::min(g.col2, cols_ - 1);
  return true;
}

namespace {
// The style's own font, made from the default font on first change.
GridFont& OwnFont(CellStyle& style, const GridFont& default_font) {
  // A style without its own font shows the default font, so the default is copied in first;
  // setting only the face then keeps the default height, weight and charset.
  if (!style.has_font) style.font = default_font;
  style.has_font = true;
  return style.font;
}
}  // namespace

bool GridModel::SetFontFace(CellRange range, const std::string& face) {
  return ForRange(range, [&](CellStyle& style) { OwnFont(style, default_font_).face = face; });
}

bool GridModel::SetFontSize(CellRange range, int height) {
  if (height <= 0) return false;
  return ForRange(range, [&](CellStyle& style) { OwnFont(style, default_font_).height = height; });
}

bool GridModel::SetFontFaceAndSize(CellRange range, const std::string& face, int height) {
  if (height <= 0) return false;
  return ForRange(range, [&](CellStyle& style) {
    GridFont& f = OwnFont(style, default_font_);
    f.face = face;
    f.height = height;
  });
}

bool GridModel::SetFontStyle(CellRange range, FontStyle style) {
  if (!IsFontStyle(static_cast<int>(style))) return false;
  const bool bold = style == FontStyle::kBold || style == FontStyle::kBoldItalic;
  const bool italic = style == FontStyle::kItalic || style == FontStyle::kBoldItalic;
  return ForRange(range, [&](CellStyle& s) {
    GridFont& f = OwnFont(s, default_font_);
    // Every style sets all three fields: bold weighs 700 and any other style 400, and underline is
    // on only for kUnderline, so kUnderline clears bold and italic.
    f.weight = bold ? 700 : 400;
    f.italic = italic;
    f.underline = style == FontStyle::kUnderline;
  });
}

bool GridModel::SetAlignment(CellRange range, Alignment alignment) {
  if (!IsAlignment(static_cast<int>(alignment))) return false;
  return ForRange(range, [&](CellStyle& style) {
    // Only the two alignment bits change, and the other DrawText flags stay: kRight (3) puts 2
    // into those bits.
    style.format = (style.format & ~kTextAlignMask) | TextAlignBits(alignment);
  });
}

bool GridModel::SetReadOnly(CellRange range, bool on) {
  return ForRange(range, [&](CellStyle& style) {
    style.state = on ? (style.state | kCellReadOnly) : (style.state & ~kCellReadOnly);
  });
}

bool GridModel::SetBackground(CellRange range, uint32_t colour) {
  return ForRange(range, [&](CellStyle& style) { style.colour_a = colour; });
}

bool GridModel::ClearCells(CellRange range) {
  if (!Clamp(&range)) return false;
  // The stored rows can be fewer than rows_, and a stored row can hold fewer cells than cols_, so
  // both loops stop at what is stored.
  for (int r = range.row1; r <= std::min(range.row2, static_cast<int>(store_.size()) - 1); ++r) {
    RowCells& row = store_[r];
    const int end = std::min(range.col2 + 1, static_cast<int>(row.size()));
    for (int c = range.col1; c < end; ++c) row[c].text.clear();
  }
  return ForRange(range, [](CellStyle& style) {
    const int32_t format = style.format;  // the cell's alignment stays for the next text
    style = CellStyle{};
    style.format = format;
  });
}

bool GridModel::Join(CellRange range) {
  if (!Clamp(&range)) return false;
  // Every merge that overlaps the range, even by one cell, is dropped; a range of several cells
  // then becomes one merge anchored at its top-left, while a single cell only undoes merges.
  std::erase_if(merges_, [&](const GridMerge& m) {
    const CellRange& o = m.range;
    return o.row1 <= range.row2 && range.row1 <= o.row2 && o.col1 <= range.col2 &&
           range.col1 <= o.col2;
  });
  if (range.row1 != range.row2 || range.col1 != range.col2) {
    merges_.push_back({range.row1, range.col1, range});
  }
  return true;
}

const GridMerge* GridModel::MergeAt(int r, int c) const {
  for (const GridMerge& m : merges_) {
    // The first merge in the list that holds the cell is returned, or null when none holds it.
    if (m.range.Contains(r, c)) return &m;
  }
  return nullptr;
}

bool GridModel::AddMerge(const GridMerge& m) {
  const CellRange& g = m.range;
  // The range must be in order, lie inside the grid and hold the anchor cell.
  bool fits = g.row1 >= 0 && g.col1 >= 0 && g.row1 <= g.row2 && g.col1 <= g.col2 &&
              g.row2 < rows_ && g.col2 < cols_ && g.Contains(m.anchor_row, m.anchor_col);
  if (!fits) return false;
  merges_.push_back(m);
  return true;
}

void GridModel::FitMerges() {
  for (GridMerge& m : merges_) {
    m.range.row2 = std::min(m.range.row2, rows_ - 1);
    m.range.col2 = std::min(m.range.col2, cols_ - 1);
    // The upper bound is at least row1, so std::clamp gets an ordered pair even when the cut range
    // came out empty; such merges, and those shrunk to one cell, are dropped next.
    m.anchor_row = std::clamp(m.anchor_row, m.range.row1, std::max(m.range.row1, m.range.row2));
    m.anchor_col = std::clamp(m.anchor_col, m.range.col1, std::max(m.range.col1, m.range.col2));
  }
  std::erase_if(merges_, [](const GridMerge& m) {
    const CellRange& g = m.range;
    return g.row1 > g.row2 || g.col1 > g.col2 || (g.row1 == g.row2 && g.col1 == g.col2);
  });
}
