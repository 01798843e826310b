// libFuzzer target: the grid save file reader, and what it accepts written and read again.
#include <cstdio>
#include <cstdlib>

#include "fuzz/grid_fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string broken = grid_fuzz::RunGridInput(data, size);
  if (!broken.empty()) {
    std::fprintf(stderr, "grid fuzz: %s\n", broken.c_str());
    std::abort();
  }
  return 0;
}
