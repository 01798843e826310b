#pragma once
// The cases of a fault table over one operation: each of its writes (syncs counted) failing in
// turn, once with EIO, and from there on with ENOSPC as on a full disk.
#include <string>
#include <vector>

#include "tests/common/fault_env.h"

struct FaultCase {
  int n;        // the n-th write from the moment the case is armed
  bool sticky;  // every write from the n-th on fails
};

inline std::string Describe(const FaultCase& c) {
  return "write " + std::to_string(c.n) + (c.sticky ? " and every later one fail" : " fails once");
}

// Every case of an operation that makes `writes` writes when nothing fails.
inline std::vector<FaultCase> FaultCases(int writes) {
  std::vector<FaultCase> cases;
  for (bool sticky : {false, true}) {
    for (int n = 1; n <= writes; ++n) cases.push_back({n, sticky});
  }
  return cases;
}

// Arms env for the case from now on, its syncs counted as writes.
inline void Arm(FaultEnv& env, const FaultCase& c) {
  env.CountSyncs(true);
  if (c.sticky) {
    env.StopWritesFrom(c.n);
  } else {
    env.FailWrite(c.n);
  }
}
