#pragma once
// The fault table: an operation run once for each of its writes, syncs, truncations and renames
// failing, once (EIO) and from then on (ENOSPC). After each case the tables are opened afresh
// and must be sound (they open, every record reads, no block is named twice, nothing counted
// lies outside its file), and each record must hold what the program said: its new state after
// an operation reported done, its old one after a reported failure, either (whole) where the
// program said it could not tell.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "common/table/table.h"
#include "tests/common/fault_env.h"
#include "tests/common/table_check.h"
#include "tests/common/table_contents.h"

namespace fault_sweep {

enum class Fault { kNone, kOnce, kFromThenOn };

// One case: the call-th counted call of the operation fails as fault says.
struct Point {
  int call = 0;
  Fault fault = Fault::kNone;
  std::string what;  // the call, as the run without a fault made it
};

inline std::string Describe(const Point& p) {
  if (p.fault == Fault::kNone) return "no call fails";
  return "call " + std::to_string(p.call) + " (" + p.what + ") fails " +
         (p.fault == Fault::kOnce ? "once, EIO" : "from then on, ENOSPC");
}

// What the program said of a change.
enum class Said { kDone, kFailed, kUnknown };

// Runs the sweep. reset() puts the files and the program back as they were before the
// operation; operation(arm) performs it, calling arm() where its calls begin to count; check
// looks at what a case left (first for the run without a fault). Syncs count. Returns the
// number of cases with a failing call.
inline int Run(FaultEnv& env, const std::function<void()>& reset,
               const std::function<void(const std::function<void()>& arm)>& operation,
               const std::function<void(const Point&)>& check) {
  env.CountSyncs(true);
  env.Heal();
  reset();
  int begun = -1;
  operation([&] { begun = env.writes(); });
  EXPECT_GE(begun, 0) << "the operation never began";
  if (begun < 0) return 0;
  const std::vector<std::string> calls(env.calls().begin() + begun, env.calls().end());
  EXPECT_FALSE(calls.empty()) << "the operation writes nothing";
  {
    SCOPED_TRACE(Describe(Point{}));
    check(Point{});
  }
  int cases = 0;
  for (int n = 1; n <= static_cast<int>(calls.size()); ++n) {
    for (Fault fault : {Fault::kOnce, Fault::kFromThenOn}) {
      const Point point{n, fault, calls[static_cast<size_t>(n - 1)]};
      SCOPED_TRACE(Describe(point));
      env.Heal();
      reset();
      const int failures = env.failures();
      operation([&] {
        if (fault == Fault::kOnce) env.FailWrite(n);
        if (fault == Fault::kFromThenOn) env.StopWritesFrom(n);
      });
      env.Heal();
      EXPECT_GT(env.failures(), failures) << "the failing call never came";
      check(point);
      ++cases;
    }
  }
  return cases;
}

// The records of the table at path, opened afresh (writable: as any open mends it), each one
// text; the table must open, every record read, and its files be sound.
inline std::vector<std::string> FreshRecords(const std::string& path, bool dockets) {
  std::vector<std::string> records;
  EXPECT_TRUE(table_contents::RecordTexts(path, dockets, path + ".docket-check", &records))
      << path << " does not open";
  (void)PosixEnv()->Remove(path + ".docket-check");  // there when a record held dockets
  for (const std::string& r : records)
    EXPECT_EQ(r.find("[unreadable]"), std::string::npos) << "a field does not read: " << r;
  EXPECT_EQ(table_check::Problems(path), "");
  return records;
}

// A record (or "none" for a record that is not there) must be its new state after kDone, its old
// one after kFailed, and one of them after kUnknown.
inline void ExpectRecord(Said said, const std::string& got, const std::string& old_state,
                         const std::string& new_state, const std::string& which) {
  switch (said) {
    case Said::kDone:
      EXPECT_EQ(got, new_state) << which << ": reported done";
      break;
    case Said::kFailed:
      EXPECT_EQ(got, old_state) << which << ": reported failed";
      break;
    case Said::kUnknown:
      EXPECT_TRUE(got == old_state || got == new_state)
          << which << ": neither its old nor its new state\n"
          << got << "\nold: " << old_state << "\nnew: " << new_state;
      break;
  }
}

// A whole table (its records one after another), as ExpectRecord.
inline void ExpectTable(Said said, const std::vector<std::string>& got,
                        const std::vector<std::string>& old_state,
                        const std::vector<std::string>& new_state) {
  auto joined = [](const std::vector<std::string>& records) {
    std::string all = std::to_string(records.size()) + " records";
    for (const std::string& r : records) all += "\n" + r;
    return all;
  };
  ExpectRecord(said, joined(got), joined(old_state), joined(new_state), "the table");
}

// Record k of records, or "none".
inline std::string RecordOr(const std::vector<std::string>& records, size_t k) {
  return k < records.size() ? records[k] : "none";
}

}  // namespace fault_sweep
