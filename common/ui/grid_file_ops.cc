// The grid unit's save file on disk.
#include "common/env.h"
#include "common/grid/grid_file.h"
#include "common/ui/grid_ops.h"
#include "common/ui/grid_ops_access.h"

// Exports to memory first, so the file is replaced only after the model has exported; a grid whose
// window is not open gives false.
bool ExportGridToFile(ui::GridRef g, const std::string& path) {
  const GridModel* m = grid_internal::Model(g);
  ByteSet bytes;
  return m && ExportGrid(*m, &bytes) && ReplaceFileDurably(path, bytes);
}

// The realisation follows only a successful import.
bool ImportGridFromFile(ui::GridRef g, const std::string& path) {
  ByteSet bytes;
  return ReadWholeFile(path, &bytes) &&
         grid_internal::Change(g, [&](GridModel& m) { return ImportGrid(&m, bytes); });
}
