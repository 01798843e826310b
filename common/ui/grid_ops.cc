/*
 * Forwards each grid operation to the unit's GridModel through Change or Read from
 * grid_ops_access.h. Change finds the unit (the open batch's unit when the reference matches it)
 * and runs the model method. When that returns true, Change notifies the realisation at once or
 * marks the batch changed. Read gives a fallback when the window is not open. GridWriteBatch keeps
 * its grid in the shared grid_internal::g_batch, so operations inside it look the unit up once and
 * the realisation hears once, when the batch ends; range arguments go unchanged into
 * GridModel::MakeRange.
 */
#include "common/ui/grid_ops.h"

#include "common/grid/grid_model.h"
#include "common/ui/grid_ops_access.h"

using grid_internal::Change;
using grid_internal::Read;

namespace {

CellRange Range(int row1, int col1, int row2, int col2) {
  return GridModel::MakeRange(row1, col1, row2, col2);
}

}  // namespace

// Opens only when no batch is open and the unit has a grid model; otherwise opened_ stays false
// and the destructor does nothing, so a nested batch leaves the outer one in charge.
GridWriteBatch::GridWriteBatch(ui::GridRef g) {
  if (grid_internal::g_batch.unit) return;
  ui::Unit* u = ui::FindUnit(g);
  if (!u || !u->grid) return;
  grid_internal::g_batch = {g, u, false};
  opened_ = true;
}

GridWriteBatch::~GridWriteBatch() {
  if (!opened_) return;
  // The state is copied and cleared before notifying, so any grid operation reached during
  // GridTouched sees no open batch and notifies on its own.
  const grid_internal::Batch batch = grid_internal::g_batch;
  grid_internal::g_batch = {};
  // The unit found again: a window gone meanwhile is told nothing.
  if (batch.changed && ui::FindUnit(batch.ref) == batch.unit) ui::GridTouched(*batch.unit);
}

int GetGridCursorRow(ui::GridRef g) {
  return Read(g, -1, [](const GridModel& m) { return m.cursor_row(); });
}

// -1 is the fallback for a window that is not open.
int GetGridCursorColumn(ui::GridRef g) {
  return Read(g, -1, [](const GridModel& m) { return m.cursor_col(); });
}

bool SetGridCursor(ui::GridRef g, int row, int col) {
  return Change(g, [&](GridModel& m) { return m.SetCursor(row, col); });
}

bool SetGridCellData(ui::GridRef g, int row, int col, const Value& v) {
  return Change(g, [&](GridModel& m) { return m.SetCellData(row, col, v); });
}

// The lambda captures text by reference and runs only when the grid is found, so the text is moved
// into the model only then.
bool SetGridCellText(ui::GridRef g, int row, int col, std::string text) {
  return Change(g, [&](GridModel& m) { return m.SetText(row, col, std::move(text)); });
}

std::string GetGridCellData(ui::GridRef g, int row, int col) { return GridCellText(g, row, col); }

// kNoText is a function-local static, so the returned reference outlives the call when no model
// exists.
const std::string& GridCellText(ui::GridRef g, int row, int col) {
  static const std::string kNoText;
  const GridModel* m = grid_internal::Model(g);
  return m ? m->TextAt(row, col) : kNoText;
}

bool SetGridFontName(ui::GridRef g, int row1, int col1, int row2, int col2,
                     const std::string& face) {
  return Change(g,
                [&](GridModel& m) { return m.SetFontFace(Range(row1, col1, row2, col2), face); });
}

bool SetGridFontSize(ui::GridRef g, int row1, int col1, int row2, int col2, int height) {
  return Change(g,
                [&](GridModel& m) { return m.SetFontSize(Range(row1, col1, row2, col2), height); });
}

bool SetGridFontNameAndSize(ui::GridRef g, int row1, int col1, int row2, int col2,
                            const std::string& face, int height) {
  return Change(g, [&](GridModel& m) {
    return m.SetFontFaceAndSize(Range(row1, col1, row2, col2), face, height);
  });
}

bool SetGridFontStyle(ui::GridRef g, int row1, int col1, int row2, int col2, FontStyle style) {
  return Change(g,
                [&](GridModel& m) { return m.SetFontStyle(Range(row1, col1, row2, col2), style); });
}

bool SetGridAlignment(ui::GridRef g, int row1, int col1, int row2, int col2, Alignment alignment) {
  return Change(
      g, [&](GridModel& m) { return m.SetAlignment(Range(row1, col1, row2, col2), alignment); });
}

bool JoinGridCells(ui::GridRef g, int row1, int col1, int row2, int col2) {
  return Change(g, [&](GridModel& m) { return m.Join(Range(row1, col1, row2, col2)); });
}

bool ClearGridCells(ui::GridRef g, int row1, int col1, int row2, int col2) {
  return Change(g, [&](GridModel& m) { return m.ClearCells(Range(row1, col1, row2, col2)); });
}

bool ClearGrid(ui::GridRef g) {
  // Clear returns nothing; the comma operator makes the lambda yield true, so clearing an open
  // grid always succeeds and notifies.
  return Change(g, [](GridModel& m) { return m.Clear(), true; });
}

bool DropGridRow(ui::GridRef g, int row) {
  return Change(g, [&](GridModel& m) { return m.DropRow(row); });
}

bool InsertGridRow(ui::GridRef g, const std::string& title, int position) {
  return Change(g, [&](GridModel& m) { return m.InsertRow(title, position); });
}

bool InsertGridColumn(ui::GridRef g, const std::string& title, int position) {
  return Change(g, [&](GridModel& m) { return m.InsertColumn(title, position); });
}

bool SetGridColumnType(ui::GridRef g, int col, ColumnType type) {
  return Change(g, [&](GridModel& m) { return m.SetColumnType(col, type); });
}

bool AddGridChoiceItem(ui::GridRef g, int col, const std::string& text) {
  return Change(g, [&](GridModel& m) { return m.AddChoiceItem(col, text); });
}

bool ClearGridChoiceList(ui::GridRef g) {
  // Same comma form as ClearGrid: always true for an open grid.
  return Change(g, [](GridModel& m) { return m.ClearChoiceLists(), true; });
}

bool SetGridColumnWidth(ui::GridRef g, int col, int width) {
  return Change(g, [&](GridModel& m) { return m.SetColumnWidth(col, width); });
}

bool SetGridCellFlag(ui::GridRef g, int row1, int col1, int row2, int col2, bool on) {
  return Change(g, [&](GridModel& m) { return m.SetReadOnly(Range(row1, col1, row2, col2), on); });
}

bool SetGridCellAttribute(ui::GridRef g, int row1, int col1, int row2, int col2, int colour) {
  return Change(g, [&](GridModel& m) {
    // The int is converted to an unsigned 32-bit value with the same bits, so -1 becomes
    // 0xFFFFFFFF.
    return m.SetBackground(Range(row1, col1, row2, col2), static_cast<uint32_t>(colour));
  });
}

bool SetGridPrintTitle(ui::GridRef g, const std::string& title, const std::string& face, int size,
                       bool bold, Alignment alignment) {
  return Change(g, [&](GridModel& m) {
    return m.SetPrintTitle(PrintTitle{title, face, size, bold, alignment});
  });
}

bool SetGridPrintOption(ui::GridRef g, int item, int value) {
  // Item and value go unchecked to the model, whose setter decides what it accepts.
  return Change(g, [&](GridModel& m) { return m.SetPageOption(item, value); });
}
