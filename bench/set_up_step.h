#pragma once
// The benchmarks' set-up: a step that fails ends the program, since a figure measured on what
// it should have made would mean nothing.
#include <cstdio>
#include <cstdlib>

inline void SetUpStep(bool done, const char* what) {
  if (done) return;
  std::fprintf(stderr, "benchmark set-up failed: %s\n", what);
  std::exit(1);
}
