#pragma once
// The grid save file fuzz entry: the bytes are read as a save file; when accepted, the grid is
// laid out on pages (when small enough to be worth drawing), written, and read again. Shared
// by the fuzz target and the test that replays the corpus; returns "" or the rule that broke:
//   - an accepted file is read back from what it was written as;
//   - that read, written again, gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/grid/grid_file.h"
#include "common/grid/grid_model.h"
#include "common/grid/page_layout.h"

namespace grid_fuzz {

inline std::string RunGridInput(const uint8_t* data, size_t size) {
  GridModel first(3, 3, GridFont{});
  if (!ImportGrid(&first, ByteSet(data, data + size))) return "";
  // The layout sees hostile sizes too.
  if (static_cast<long>(first.rows()) * first.cols() <= 20000) LayoutPages(first, PageSetup{});
  ByteSet written, again;
  GridModel second;
  if (!ExportGrid(first, &written) || !ImportGrid(&second, written)) return "re-read refused";
  if (!ExportGrid(second, &again) || again != written) return "second write differs";
  return "";
}

}  // namespace grid_fuzz
