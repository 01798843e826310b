// Docket editing when files refuse writes: a row that cannot be rewritten, a contract that
// cannot take the saved dockets, a delete that the sorted copy refuses.
#include "tests/ledger/docket_edit_test_base.h"
#include "tests/ledger/locking_env.h"

namespace {

class DocketEditFailureTest : public DocketEditTest {
 protected:
  void SetUp() override {
    DocketEditTest::SetUp();
    SetCurrentEnv(&env_);
    ASSERT_TRUE(CloseTable("合同"));  // opened again through the locking files
    ASSERT_TRUE(OpenTable(RunPath("合同.rdb"), "合同"));
  }
  void TearDown() override {
    SetCurrentEnv(nullptr);
    DocketEditTest::TearDown();
  }
  // From this point of the script, writes to the file fail.
  void LockFromHere(const std::string& name) {
    script_.Do([this, name] { env_.locked.insert(name); });
  }
  ledger_test::LockingEnv env_;
};

// Each row that fails says so once; the save goes on and the contract takes the sorted
// copy as it is on disk, in date order without the edits.
TEST_F(DocketEditFailureTest, RowsThatCannotBeRewrittenAreReportedEach) {
  PickContractWith({Rental(1, 9, 10), Rental(2, 3, 20)});
  script_.TypeCell(E::高级表格1, 1, 9, "不会存");
  LockFromHere("出租单临时数据.rdb");
  Save();
  Expect("修改失败");
  Expect("修改失败");
  Saved();
  Run();
  const auto d = DocketsOf(1);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].number, 2);
  EXPECT_EQ(d[0].remark, "");
  EXPECT_EQ(d[1].number, 1);
}

// A contract that cannot be written keeps its earlier dockets; the window closes all the same
// (the run ends).
TEST_F(DocketEditFailureTest, AStoreThatFailsIsReportedAndTheContractKeepsItsDockets) {
  PickContractWith({Rental(1, 9, 10), Rental(2, 3, 20)});
  const ByteSet before = DocketBytes(1);
  LockFromHere("合同.rdb");
  LockFromHere("合同.rdt");
  Save();
  Expect("出租单修改失败");
  Run();
  env_.locked.clear();
  EXPECT_EQ(DocketBytes(1), before);
}

// A sorted copy left on the disk (of another contract, by an earlier edit) is never taken for
// the picked contract's dockets: when the sort cannot replace it, the grid shows the contract's
// own dockets (in stored order) and the save stores nothing.
TEST_F(DocketEditFailureTest, AStaleSortedCopyIsNeverTakenForThePickedContracts) {
  ASSERT_TRUE(
      WriteBinaryToFile(RunPath("出租单临时数据.rdb"), DocketTableBytes({Rental(7, 1, 80)})));
  env_.kept.insert("出租单临时数据.rdb");
  PickContractWith({Rental(1, 9, 10), Rental(2, 3, 20)});
  script_.Do([] {
    EXPECT_EQ(GetGridRowCount(E::高级表格1), 3);
    EXPECT_EQ(Cell(E::高级表格1, 1, 1), "1");
  });
  Save();
  Expect("出租单修改失败");
  Run();
  env_.kept.clear();
  const auto d = DocketsOf(1);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].number, 1);
}

// A delete the sorted copy refuses, in whole or in its purge. Grid row i is written back into
// record i, so the grid loses a row only with its record; rows and records that differ in number
// are never saved (the purge is tried again first). Whatever the clerk is told, the contract
// holds its dockets as they were, or the saved ones with the edit on its own docket.
struct RefusedDeleteCase {
  const char* what;
  bool write_refused;             // the delete's write into the sorted copy fails
  bool purge_refused;             // replacing the sorted copy (the purge) fails at the delete
  bool purge_refused_at_save;     // ... and still at the save
  std::vector<const char*> said;  // after the question, in order
  int rows_after_delete;          // the grid's, header row included
  std::vector<int> saved;         // the contract's docket numbers after the save, in order
};

void PrintTo(const RefusedDeleteCase& c, std::ostream* os) { *os << c.what; }

const RefusedDeleteCase kRefusedDeleteCases[] = {
    {"the delete refused", true, false, false, {"删除失败", "出租单修改成功"}, 4, {1, 2, 3}},
    {"the purge refused, made at the save", false, true, false, {"出租单修改成功"}, 3, {1, 3}},
    {"the purge refused at the save too", false, true, true, {"出租单修改失败"}, 3, {1, 2, 3}},
};

class RefusedDeleteTest : public DocketEditFailureTest,
                          public ::testing::WithParamInterface<RefusedDeleteCase> {};

TEST_P(RefusedDeleteTest, KeepsGridRowsAndRecordsInStep) {
  const RefusedDeleteCase& c = GetParam();
  PickContractWith({Rental(1, 2, 100), Rental(2, 5, 20), Return(3, 9, 30)});
  GridClick(E::高级表格1, 2, 4);
  script_.Do([this, c] {
    if (c.write_refused) env_.locked.insert("出租单临时数据.rdb");
    if (c.purge_refused) env_.kept.insert("出租单临时数据.rdb");
  });
  script_.Click(E::按钮2);
  Expect("是否确定删除这条单据", MessageBoxFlags::kOkCancel);
  if (std::string(c.said[0]) == "删除失败") Expect(c.said[0]);
  script_.Do([this, c] {
    EXPECT_EQ(GetGridRowCount(E::高级表格1), c.rows_after_delete);
    env_.locked.clear();
    if (!c.purge_refused_at_save) env_.kept.clear();
  });
  // The remark goes to the last row, which is docket 3 whether or not docket 2 went.
  script_.TypeCell(E::高级表格1, c.rows_after_delete - 1, 9, "第三单");
  Save();
  Expect(c.said.back());
  Run();
  env_.kept.clear();
  std::vector<int> numbers;
  std::string remark_of_3;
  for (const StoredDocket& d : DocketsOf(1)) {
    numbers.push_back(static_cast<int>(d.number));
    if (d.number == 3) remark_of_3 = d.remark;
  }
  EXPECT_EQ(numbers, c.saved);
  const bool saved = std::string(c.said.back()) == "出租单修改成功";
  EXPECT_EQ(remark_of_3, saved ? "第三单" : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedDeleteTest, ::testing::ValuesIn(kRefusedDeleteCases));

}  // namespace
