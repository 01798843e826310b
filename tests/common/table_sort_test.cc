// Sorting into a new table file: the order of equal keys that the in-place sort gives,
// several keys and directions, deleted records, byte sets copied, and keys that cannot sort.
#include <algorithm>
#include <random>

#include "common/dates.h"
#include "common/table/exact_sort.h"
#include "tests/common/fake_platform.h"
#include "tests/common/table_test_util.h"

namespace {

using TableSortTest = TableTest;

// Sorts items by key only; returns their tags in the resulting order.
std::string SortTags(std::vector<std::pair<int, char>> items) {
  // The comparator returns negative, zero or positive, as ExactSort expects, and looks only at the
  // int, so the tags show where equal keys land.
  table_internal::ExactSort(items, [](const auto& a, const auto& b) {
    return a.first < b.first ? -1 : a.first > b.first ? 1 : 0;
  });
  std::string tags;
  for (const auto& item : items) tags += item.second;
  return tags;
}

TEST(ExactSortTest, EqualKeysComeOutInTheOrderOfTheInPlaceSort) {
  // Equal keys are not kept in input order: two equal items swap, and three come out as "BCA".
  EXPECT_EQ(SortTags({{1, 'A'}, {1, 'B'}}), "BA");
  EXPECT_EQ(SortTags({{1, 'A'}, {1, 'B'}, {1, 'C'}}), "BCA");
  EXPECT_EQ(SortTags({{3, 'a'}, {1, 'b'}, {2, 'c'}}), "bca");
  EXPECT_EQ(SortTags({{2, 'A'}, {1, 'x'}, {2, 'B'}}), "xBA");
  // Above eight elements the middle one is the pivot: these ten equal keys come out so.
  std::vector<std::pair<int, char>> ten;
  for (int i = 0; i < 10; ++i) ten.emplace_back(0, static_cast<char>('A' + i));
  EXPECT_EQ(SortTags(ten), "FBCDEAGHIJ");
}

TEST(ExactSortTest, SortsLargeInputsOfAnyShape) {
  // The fixed seed makes every run draw the same keys.
  std::mt19937 rng(7);
  for (int shape = 0; shape < 4; ++shape) {
    std::vector<std::pair<int, char>> v(5000);
    for (size_t i = 0; i < v.size(); ++i) {
      // The four shapes are random keys, ascending, descending, and keys from only three values,
      // so most items are duplicates.
      int k = shape == 0   ? static_cast<int>(rng() % 100000)
              : shape == 1 ? static_cast<int>(i)
              : shape == 2 ? static_cast<int>(v.size() - i)
                           : static_cast<int>(rng() % 3);
      v[i] = {k, 'x'};
    }
    table_internal::ExactSort(v, [](const auto& a, const auto& b) {
      return a.first < b.first ? -1 : a.first > b.first ? 1 : 0;
    });
    // std::is_sorted also compares the tag, but every tag is 'x', so only key order is checked.
    EXPECT_TRUE(std::is_sorted(v.begin(), v.end())) << shape;
  }
}

class SortToFileTest : public TableTest {
 protected:
  void AddDocket(int number, double date, const std::string& remark) {
    ASSERT_TRUE(AppendRecord(
        {int32_t{number}, DateTime{date}, false, 0.0, int32_t{0}, 0.0, 0.0, int32_t{0}, remark}));
  }
  // The remarks of the sorted copy, in its record order.
  std::string SortedRemarks(const std::vector<std::string>& keys, std::vector<bool> asc = {}) {
    // An empty asc is passed through as it is, so the default direction applies to every key.
    EXPECT_TRUE(SortTableToFile(Path("sorted.rdb"), keys, asc));
    EXPECT_TRUE(OpenTable(Path("sorted.rdb"), "出租单临时数据"));
    std::string out;
    for (int r = 1; r <= GetRecordCount(); ++r) {
      EXPECT_TRUE(GoToRecord(r));
      out += std::get<std::string>(ReadField("其它备注"));
    }
    EXPECT_TRUE(CloseTable());
    // The source is selected again so that the caller's later calls act on it and not on the copy.
    EXPECT_TRUE(SelectTable("出租数据"));
    return out;
  }
};

TEST_F(SortToFileTest, DatesSortAscendingAndEqualDatesAsTheSortGives) {
  OpenDockets();
  AddDocket(1, 3, "c");
  AddDocket(2, 1, "a");
  AddDocket(3, 2, "b");
  // Record 2 of the source is made current so the next check can show that sorting leaves it
  // there.
  ASSERT_TRUE(GoToRecord(2));
  EXPECT_EQ(SortedRemarks({"日期"}), "abc");
  EXPECT_EQ(std::get<std::string>(ReadField("其它备注")), "a");  // source position unchanged
  EXPECT_EQ(SortedRemarks({"日期"}, {false}), "cba");
  // With equal dates the copy keeps the in-place sort's order, "BA" and then "BCA", as in
  // ExactSortTest.
  ASSERT_TRUE(ClearTable());
  AddDocket(1, 5, "A");
  AddDocket(2, 5, "B");
  EXPECT_EQ(SortedRemarks({"日期"}), "BA");
  AddDocket(3, 5, "C");
  EXPECT_EQ(SortedRemarks({"日期"}), "BCA");
}

TEST_F(SortToFileTest, SeveralKeysAndTextOrder) {
  OpenDockets();
  AddDocket(2, 1, "b");
  AddDocket(1, 1, "B");
  AddDocket(1, 0, "a");
  AddDocket(3, 0, "乙");
  // Date ascending first: date 0 holds "a" (number 1) and "乙" (number 3), and number descending
  // puts 乙 first; date 1 then gives b (2) before B (1).
  EXPECT_EQ(SortedRemarks({"日期", "单号"}, {true, false}), "乙abB");
  EXPECT_EQ(SortedRemarks({"其它备注"}), "Bab乙");  // bytes: capitals first, GBK after ASCII
}

TEST_F(SortToFileTest, NewFileIsRenumberedAndKeepsDeletedMarks) {
  OpenDockets();
  AddDocket(1, 2, "x");
  AddDocket(2, 1, "y");
  // This deletes "y", the record appended last; its earlier date makes it sort first.
  ASSERT_TRUE(DeleteRecord());
  ASSERT_TRUE(SortTableToFile(Path("sorted.rdb"), {"日期"}));
  ByteSet out = FileBytes(Path("sorted.rdb"));
  ByteSet src = FileBytes(Path("出租单数据.rdb"));
  ASSERT_EQ(out.size(), 764u + 2 * 69);
  // The layout matches RawTable: the count at 16 and the next number at 20, which is 3 after two
  // records.
  EXPECT_EQ(I32At(out, 16), 2);
  EXPECT_EQ(I32At(out, 20), 3);
  EXPECT_NE(F64At(out, 8), F64At(src, 8));  // a fresh creation time
  // Everything from byte 24 to the first record is copied unchanged from the source.
  EXPECT_TRUE(std::equal(out.begin() + 24, out.begin() + 764, src.begin() + 24));
  EXPECT_EQ(I32At(out, 764), -1);  // the deleted record "y" sorts first
  // "x" was number 1 in the source and becomes number 2 in the copy.
  EXPECT_EQ(I32At(out, 764 + 69), 2);
  // After its first word, the copy's first record equals the source's second record, "y".
  EXPECT_TRUE(
      std::equal(out.begin() + 764 + 4, out.begin() + 764 + 69, src.begin() + 764 + 69 + 4));
}

TEST_F(SortToFileTest, ByteSetsAreCopiedIntoTheNewCompanion) {
  OpenContracts();
  // Contract 2 gets the larger byte set, so sorting by 合同号 must move each set with its record.
  ASSERT_TRUE(AppendRecord({int32_t{2}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, Pattern(1200, 2)}));
  ASSERT_TRUE(AppendRecord({int32_t{1}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, Pattern(30, 1)}));
  ASSERT_TRUE(SortTableToFile(Path("copy.rdb"), {"合同号"}));
  ASSERT_TRUE(OpenTable(Path("copy.rdb"), "copy"));
  EXPECT_EQ(std::get<ByteSet>(ReadField("数据")), Pattern(30, 1));
  ASSERT_TRUE(GoToRecord(2));
  EXPECT_EQ(std::get<ByteSet>(ReadField("数据")), Pattern(1200, 2));
  ByteSet rdt = FileBytes(Path("copy.rdt"));
  EXPECT_EQ(rdt.size(), 5u * 512);
  EXPECT_EQ(I32At(rdt, 16), 5);
}

// The copy's creation time is the platform clock's, so a fixed clock makes the same bytes.
TEST_F(SortToFileTest, BothFilesOfTheCopyAreStampedByThePlatformClock) {
  FakePlatform platform;
  platform.now = MakeDateTime(2015, 10, 7, 12, 30, 25);
  OpenContracts();
  ASSERT_TRUE(AppendRecord({int32_t{1}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, Pattern(700, 1)}));
  ASSERT_TRUE(SortTableToFile(Path("a.rdb"), {"合同号"}));
  ASSERT_TRUE(SortTableToFile(Path("b.rdb"), {"合同号"}));
  EXPECT_EQ(F64At(FileBytes(Path("a.rdb")), 8), platform.now.days);
  EXPECT_EQ(F64At(FileBytes(Path("a.rdt")), 8), platform.now.days);
  // Both copies are made at the same fixed time, so the two pairs of files are byte for byte
  // equal.
  EXPECT_EQ(FileBytes(Path("a.rdb")), FileBytes(Path("b.rdb")));
  EXPECT_EQ(FileBytes(Path("a.rdt")), FileBytes(Path("b.rdt")));
}

TEST_F(SortToFileTest, KeysThatCannotSortFailBeforeAnythingIsWritten) {
  OpenContracts();
  ASSERT_TRUE(AppendRecord({}));
  // 数据 holds a byte set and cannot serve as a sort key.
  EXPECT_FALSE(SortTableToFile(Path("s.rdb"), {"数据"}));
  EXPECT_FALSE(SortTableToFile(Path("s.rdb"), {"合同号", "没有"}));
  EXPECT_FALSE(SortTableToFile(Path("s.rdb"), {}));
  // None of the failing calls above created the target file.
  EXPECT_FALSE(PosixEnv()->Exists(Path("s.rdb")));
  EXPECT_FALSE(SortTableToFile(Path("合同.rdb"), {"合同号"}));  // the open table itself
  CloseAllTables();
  // With every table closed there is no source table, so the sort fails.
  EXPECT_FALSE(SortTableToFile(Path("s.rdb"), {"合同号"}));
}

TEST_F(SortToFileTest, TallySamplesSortWithEmptyByteSets) {
  OpenTally();
  // The sort is descending by date, so the copy's first record has the latest date.
  ASSERT_TRUE(SortTableToFile(Path("t.rdb"), {"日期"}, {false}));
  ASSERT_TRUE(OpenTable(Path("t.rdb"), "t"));
  EXPECT_EQ(std::get<std::string>(ReadField("日期")), "2014年3月30日");
  EXPECT_TRUE(std::get<ByteSet>(ReadField("码单数据")).empty());
  EXPECT_EQ(I32At(FileBytes(Path("t.rdb")), 548 + 24), 0);
}

}  // namespace
