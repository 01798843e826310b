// A settlement run reads each docket once for all its sections: what it keeps of a docket is
// what the sections read from the table before, field by field, whatever the fields' types.
#include "settlement/run_dockets.h"

#include <gtest/gtest.h>

#include "common/dates.h"
#include "common/quantities.h"
#include "common/table/table.h"
#include "common/table/table_format.h"
#include "tests/common/table_test_util.h"

namespace {

using RunDocketsTest = TableTest;

// A docket table whose four quantities are a double, an integer, a float and a text.
ByteSet DocketTable() {
  return RawTable({{"n", table_format::kInt, 4, 0},
                   {"d", table_format::kDate, 8, 0},
                   {"o", table_format::kBool, 16, 0},
                   {"q1", table_format::kDouble, 17, 0},
                   {"q2", table_format::kInt, 25, 0},
                   {"q3", table_format::kFloat, 29, 0},
                   {"q4", table_format::kText, 33, 12}},
                  45, 0);
}

// What a run keeps of each docket: its record, its date with the time of day, its direction
// where the period holds it, and each quantity as a number and as the text the statement
// shows: a double in up to 13 digits, an integer in full, a float in up to 6 digits, a text
// as stored (read as the number it starts with).
TEST_F(RunDocketsTest, EachDocketReadsAsTheSectionsReadItFromTheTable) {
  PutFile(Path("d.rdb"), DocketTable());
  ASSERT_TRUE(OpenTable(Path("d.rdb"), "d"));
  const double first = MakeDateTime(2020, 3, 1).days, last = MakeDateTime(2020, 3, 31).days;
  struct Quantity {
    double number;
    const char* text;
  };
  const struct {
    double day;
    bool out;
    double pipe;
    int32_t fasteners;
    float jacks;
    const char* beams;
    Quantity read[kMaterialCount];  // as the run keeps it; empty text: not read
  } dockets[] = {
      // before the period
      {first - 10,
       true,
       120.5,
       30,
       0.1f,
       "12",
       {{120.5, "120.5"}, {30, "30"}, {0.100000001490116119384765625, "0.1"}, {12, "12"}}},
      // on its first day
      {first,
       true,
       1e15,
       -2147483647,
       1.5f,
       "0012",
       {{1e15, "1e+15"}, {-2147483647, "-2147483647"}, {1.5, "1.5"}, {12, "0012"}}},
      {first + 3.75,
       false,
       -0.3,
       -30,
       -2.25f,
       "-7.5e1",
       {{-0.3, "-0.3"}, {-30, "-30"}, {-2.25, "-2.25"}, {-75, "-7.5e1"}}},
      // on its last day
      {last,
       true,
       1.0 / 3,
       0,
       3.4e38f,
       "",
       {{1.0 / 3, "0.3333333333333"},
        {0, "0"},
        {339999995214436424907732413799364296704.0, "3.4e+38"},
        {0, ""}}},
      // after it
      {last + 1, true, 5, 5, 5, "5", {}},
      {first + 12,
       false,
       12345678901234.5,
       7,
       1e-7f,
       "abc",
       {{12345678901234.5, "1.234567890123e+13"},
        {7, "7"},
        {1.0000000116860974230803549289703369140625e-7, "1e-07"},
        {0, "abc"}}},
  };
  for (const auto& d : dockets) {
    ASSERT_TRUE(AppendRecord(
        {int32_t{1}, DateTime{d.day}, d.out, d.pipe, d.fasteners, d.jacks, std::string(d.beams)}));
  }
  const SettlementPeriod period{DateTime{first}, DateTime{first}, DateTime{last}};
  const std::vector<RunDocket> read = ReadRunDockets(period);
  const int expected_records[] = {1, 2, 3, 4, 6};
  ASSERT_EQ(read.size(), std::size(expected_records));
  for (size_t i = 0; i < read.size(); ++i) {
    const RunDocket& d = read[i];
    ASSERT_EQ(d.record, expected_records[i]);
    const auto& stored = dockets[d.record - 1];
    EXPECT_EQ(d.date.days, stored.day) << d.record;
    if (period.Holds(d.date)) {
      EXPECT_EQ(d.out, stored.out) << d.record;
    }
    for (int m = 0; m < kMaterialCount; ++m) {
      EXPECT_EQ(d.quantity[m], stored.read[m].number) << d.record << " " << m;
      EXPECT_EQ(QuantityText(d, m), stored.read[m].text) << d.record << " " << m;
    }
  }
}

}  // namespace
