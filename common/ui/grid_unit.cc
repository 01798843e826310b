// The model of every grid unit: made when the framework builds the unit, freed with it, and
// reached by the grid operations.
#include <cstdio>
#include <cstdlib>

#include "common/grid/grid_model.h"
#include "common/ui/framework_state.h"

namespace ui {
namespace {

// The size a declared grid starts with, before its window sets its own.
constexpr int kDeclaredRows = 11;
constexpr int kDeclaredColumns = 6;

GridFont FontOf(const Font& f) {
  GridFont font;
  font.face = f.face;
  font.height = f.height;
  font.weight = f.weight;
  font.charset = f.charset;
  font.italic = f.italic;
  font.underline = f.underline;
  return font;
}

}  // namespace

void GridModelDeleter::operator()(GridModel* g) const { delete g; }

GridModel* internal::NewGridModel(const UnitDecl& decl) {
  auto* grid = new GridModel(kDeclaredRows, kDeclaredColumns, FontOf(decl.font));
  grid->DeclareColumnWidths(decl.item_widths);
  // A grid declared read-only is a list to choose from: the user types into none of its cells.
  grid->settings.editable = decl.mode != InputMode::kReadOnly;
  return grid;
}

GridModel& Grid(GridRef r) {
  Unit* u = FindUnit(r);
  if (!u || !u->grid) {
    std::fprintf(stderr, "grid %s of window %s is not open\n", r.name, r.window);
    std::abort();
  }
  return *u->grid;
}

void GridTouched(GridRef r) {
  if (Unit* u = FindUnit(r)) GridTouched(*u);
}

void GridTouched(Unit& grid) { internal::Notify(*grid.window, &grid, Prop::kGrid); }

}  // namespace ui
