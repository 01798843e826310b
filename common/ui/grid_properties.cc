// The grid unit's numbered properties.
#include "common/grid/grid_model.h"
#include "common/ui/grid_ops.h"
#include "common/ui/grid_ops_access.h"

using grid_internal::Change;
using grid_internal::Read;

// Counts read 0 when the window is not open, the same as an empty grid.
int GetGridRowCount(ui::GridRef g) {
  return Read(g, 0, [](const GridModel& m) { return m.rows(); });
}

// Whether n is valid is left to the model; when it refuses, the realisation is not notified.
bool SetGridRowCount(ui::GridRef g, int n) {
  return Change(g, [&](GridModel& m) { return m.SetRowCount(n); });
}

int GetGridColumnCount(ui::GridRef g) {
  return Read(g, 0, [](const GridModel& m) { return m.cols(); });
}

bool SetGridColumnCount(ui::GridRef g, int n) {
  return Change(g, [&](GridModel& m) { return m.SetColumnCount(n); });
}

int GetGridFixedRows(ui::GridRef g) {
  return Read(g, 0, [](const GridModel& m) { return m.fixed_rows(); });
}

bool SetGridFixedRows(ui::GridRef g, int n) {
  return Change(g, [&](GridModel& m) { return m.SetFixedRows(n); });
}

bool GetGridEditable(ui::GridRef g) {
  return Read(g, false, [](const GridModel& m) { return m.settings.editable; });
}

bool SetGridEditable(ui::GridRef g, bool editable) {
  // Writes the setting directly; the comma operator makes the change always succeed, so an open
  // grid is notified even when the value is unchanged.
  return Change(g, [&](GridModel& m) { return m.settings.editable = editable, true; });
}

int GetGridBackColour(ui::GridRef g) {
  // The unsigned colour is cast back to int, so 0xFFFFFFFF reads as -1, undoing
  // SetGridBackColour's cast; a closed window reads 0.
  return Read(g, 0, [](const GridModel& m) { return static_cast<int>(m.settings.back_colour); });
}

bool SetGridBackColour(ui::GridRef g, int colour) {
  return Change(g, [&](GridModel& m) {
    return m.settings.back_colour = static_cast<uint32_t>(colour), true;
  });
}

// Both print positions go through model setters that may refuse a value.
bool SetGridPrintDatePosition(ui::GridRef g, PrintPosition position) {
  return Change(g, [&](GridModel& m) { return m.SetPrintDatePosition(position); });
}

bool SetGridPageNumberPosition(ui::GridRef g, PrintPosition position) {
  return Change(g, [&](GridModel& m) { return m.SetPageNumberPosition(position); });
}
