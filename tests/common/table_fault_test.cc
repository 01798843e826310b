// Tables on a file system that fails: a failed write reports false and leaves a file that
// opens and reads as before (or with the change complete); read-only tables; range locks.
#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>

#include "tests/common/fault_env.h"
#include "tests/common/fault_sweep.h"
#include "tests/common/table_test_util.h"

namespace {

class TableFaultTest : public TableTest {
 protected:
  // The contract table with two records holding byte sets, as the baseline of each run.
  void MakeBaseline() {
    OpenContracts();
    ASSERT_TRUE(
        AppendRecord({int32_t{1}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, Pattern(1200, 1)}));
    ASSERT_TRUE(
        AppendRecord({int32_t{2}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, Pattern(700, 2)}));
    CloseAllTables();
    rdb_ = FileBytes(Path("合同.rdb"));
    rdt_ = FileBytes(Path("合同.rdt"));
  }
  void RestoreBaseline() {
    CloseAllTables();
    PutFile(Path("合同.rdb"), rdb_);
    PutFile(Path("合同.rdt"), rdt_);
  }
  // What the last table operation told its caller.
  static fault_sweep::Said Said(bool ok) {
    if (ok) return fault_sweep::Said::kDone;
    return LastOutcomeUnknown() ? fault_sweep::Said::kUnknown : fault_sweep::Said::kFailed;
  }
  std::vector<std::string> Records() { return fault_sweep::FreshRecords(Path("合同.rdb"), false); }

  // The fault table of op on the baseline: after each case the table holds what op reported.
  // Returns the number of cases.
  int SweepEveryCall(const std::function<bool()>& op) {
    return SweepEveryCall([&op] { return Said(op()); });
  }
  int SweepEveryCall(const std::function<fault_sweep::Said()>& op) {
    RestoreBaseline();
    const std::vector<std::string> before = Records();
    std::vector<std::string> after;
    fault_sweep::Said said = fault_sweep::Said::kDone;
    ScopedFaultEnv env;
    return fault_sweep::Run(
        env.env(), [&] { RestoreBaseline(); },
        [&](const std::function<void()>& arm) {
          EXPECT_TRUE(OpenTable(Path("合同.rdb"), "合同"));
          arm();
          said = op();
          CloseAllTables();
        },
        [&](const fault_sweep::Point& point) {
          if (point.fault == fault_sweep::Fault::kNone) {
            EXPECT_EQ(said, fault_sweep::Said::kDone);
            after = Records();
            EXPECT_NE(after, before);
            return;
          }
          fault_sweep::ExpectTable(said, Records(), before, after);
        });
  }

  ByteSet rdb_, rdt_;
};

TEST_F(TableFaultTest, FailedAppendLeavesTheTableAsItWas) {
  OpenDockets();
  ByteSet before = FileBytes(Path("出租单数据.rdb"));
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    {
      ScopedFaultEnv env;
      CloseAllTables();
      OpenDockets();
      env->FailWrite(n);
      EXPECT_FALSE(AppendRecord({int32_t{1}}));
      EXPECT_EQ(GetRecordCount(), 0);
      EXPECT_EQ(I32At(FileBytes(Path("出租单数据.rdb")), 16), 0);
    }
    CloseAllTables();
    OpenDockets();  // a record written without its count is cut at the next open
    EXPECT_EQ(GetRecordCount(), 0);
    EXPECT_EQ(FileBytes(Path("出租单数据.rdb")), before);
  }
  ASSERT_TRUE(AppendRecord({int32_t{1}}));
  EXPECT_EQ(I32At(FileBytes(Path("出租单数据.rdb")), 764), 15);
}

// Each table operation the programs make, with every write, sync, truncation and rename of it
// failing in turn, once and from then on.
TEST_F(TableFaultTest, EveryCallOfEveryOperationFailingLeavesWhatWasReported) {
  MakeBaseline();
  const struct {
    const char* what;
    std::function<fault_sweep::Said()> op;
  } kCases[] = {
      {"an append with a byte set",
       [] {
         return Said(
             AppendRecord({int32_t{3}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, Pattern(1100, 3)}));
       }},
      {"a byte set shortened",
       [] { return Said(GoToRecord(2) && WriteField("数据", Pattern(10, 4))); }},
      {"a byte set grown",
       [] { return Said(GoToRecord(1) && WriteField("数据", Pattern(2300, 5))); }},
      {"plain fields changed, the byte set kept",
       [] {
         return Said(GoToRecord(1) && ModifyRecord({int32_t{11}, std::string("乙方")}));
       }},
      // A record marked deleted is gone at the next open, purged or not.
      {"a delete and its purge",
       [] {
         const fault_sweep::Said deleted = Said(DeleteRecord());
         (void)PurgeDeletedRecords();  // the delete's outcome decides (above)
         return deleted;
       }},
      {"a clear", [] { return Said(ClearTable()); }},
  };
  int cases = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    cases += SweepEveryCall(c.op);
  }
  std::cout << "[ fault table ] " << cases << " cases\n";
}

// A byte set grown from free blocks inside the file: they are taken off the free chain.
TEST_F(TableFaultTest, AByteSetGrownFromFreeBlocksLeavesWhatWasReported) {
  MakeBaseline();
  RestoreBaseline();
  ASSERT_TRUE(OpenTable(Path("合同.rdb"), "合同"));
  ASSERT_TRUE(WriteField("数据", Pattern(10, 5)));  // frees two blocks inside the file
  CloseAllTables();
  rdb_ = FileBytes(Path("合同.rdb"));
  rdt_ = FileBytes(Path("合同.rdt"));
  const int cases =
      SweepEveryCall([] { return GoToRecord(2) && WriteField("数据", Pattern(1900, 6)); });
  std::cout << "[ fault table ] " << cases << " cases\n";
}

// A store into a record, its retry, then a store into another record (the docket entry's
// store, the store at the window's close, and the next contract's): whatever fails, no two
// records share a block, and each holds what its stores reported.
TEST_F(TableFaultTest, AStoreItsRetryAndAStoreIntoAnotherRecord) {
  using fault_sweep::Said;
  MakeBaseline();
  RestoreBaseline();
  const std::vector<std::string> before = Records();
  std::vector<std::string> after;
  Said first = Said::kDone, retry = Said::kDone, other = Said::kDone;
  ScopedFaultEnv env;
  const int cases = fault_sweep::Run(
      env.env(), [&] { RestoreBaseline(); },
      [&](const std::function<void()>& arm) {
        ASSERT_TRUE(OpenTable(Path("合同.rdb"), "合同"));
        arm();
        first = TableFaultTest::Said(GoToRecord(1) && WriteField("数据", Pattern(1600, 7)));
        retry = TableFaultTest::Said(GoToRecord(1) && WriteField("数据", Pattern(1600, 7)));
        other = TableFaultTest::Said(GoToRecord(2) && WriteField("数据", Pattern(900, 8)));
        CloseAllTables();
      },
      [&](const fault_sweep::Point& point) {
        const std::vector<std::string> got = Records();
        if (point.fault == fault_sweep::Fault::kNone) {
          after = got;
          return;
        }
        ASSERT_EQ(got.size(), 2u);
        // The retry writes what the first store wrote: either one done means the new value;
        // a clean failure of the retry puts back whatever the first store left.
        const Said one = retry == Said::kDone || first == Said::kDone       ? Said::kDone
                         : retry == Said::kFailed && first == Said::kFailed ? Said::kFailed
                                                                            : Said::kUnknown;
        fault_sweep::ExpectRecord(one, got[0], before[0], after[0], "the first record");
        fault_sweep::ExpectRecord(other, got[1], before[1], after[1], "the other record");
      });
  std::cout << "[ fault table ] " << cases << " cases\n";
}

// A failed sync leaves the outcome unknown, so the engine never frees the chain that the record
// on the disk names: the record reads its new value, and the next store takes other blocks.
TEST_F(TableFaultTest, AFailedSyncOfTheRecordFreesNoChainTheRecordMayName) {
  MakeBaseline();
  RestoreBaseline();
  ScopedFaultEnv env;
  env->CountSyncs(true);
  ASSERT_TRUE(OpenTable(Path("合同.rdb"), "合同"));
  ASSERT_TRUE(GoToRecord(1));
  // The store's calls: its header words, its blocks, its sync, the record, the record's sync.
  env->StopWritesFrom(5);
  EXPECT_FALSE(WriteField("数据", Pattern(1600, 7)));
  EXPECT_TRUE(LastOutcomeUnknown());
  env->Heal();
  EXPECT_EQ(std::get<ByteSet>(ReadField("数据")), Pattern(1600, 7));  // as the disk holds it
  ASSERT_TRUE(GoToRecord(2));
  ASSERT_TRUE(WriteField("数据", Pattern(900, 8)));
  CloseAllTables();
  EXPECT_EQ(table_check::Problems(Path("合同.rdb")), "");
  const std::vector<std::string> got = Records();
  ASSERT_EQ(got.size(), 2u);
  ASSERT_TRUE(OpenTable(Path("合同.rdb"), "合同"));
  EXPECT_EQ(std::get<ByteSet>(ReadField("数据")), Pattern(1600, 7));
  ASSERT_TRUE(GoToRecord(2));
  EXPECT_EQ(std::get<ByteSet>(ReadField("数据")), Pattern(900, 8));
}

// A failed sync of a new count puts the old one back: the add reported failed is not there.
TEST_F(TableFaultTest, AFailedSyncOfTheCountPutsTheOldCountBack) {
  MakeBaseline();
  RestoreBaseline();
  ScopedFaultEnv env;
  env->CountSyncs(true);
  ASSERT_TRUE(OpenTable(Path("合同.rdb"), "合同"));
  // A record without byte sets: the record, its sync, the count, the count's sync.
  env->FailWrite(4);
  EXPECT_FALSE(AppendRecord({int32_t{3}}));
  EXPECT_FALSE(LastOutcomeUnknown());
  EXPECT_EQ(GetRecordCount(), 2);
  EXPECT_EQ(I32At(FileBytes(Path("合同.rdb")), 16), 2);
  // When the old count cannot be put back either, the table shows the count on the disk.
  env->StopWritesFrom(4);
  EXPECT_FALSE(AppendRecord({int32_t{3}}));
  EXPECT_TRUE(LastOutcomeUnknown());
  EXPECT_EQ(GetRecordCount(), I32At(FileBytes(Path("合同.rdb")), 16));
}

// Blocks that a failed store or a cut left taken but unnamed come back at the next writable
// open, and the block count never runs past the end of the file.
TEST_F(TableFaultTest, LeakedBlocksAreGivenBackAtTheNextOpen) {
  MakeBaseline();
  RestoreBaseline();
  {
    ScopedFaultEnv env;
    env->CountSyncs(true);
    ASSERT_TRUE(OpenTable(Path("合同.rdb"), "合同"));
    for (int i = 0; i < 3; ++i) {  // a nearly full disk: the header takes, the blocks fail
      env->StopWritesFrom(2);
      EXPECT_FALSE(WriteField("数据", Pattern(4000, i)));
      env->Heal();
    }
    env->FailWrite(3);  // the blocks written, their sync fails: taken, named by nothing
    EXPECT_FALSE(WriteField("数据", Pattern(4000, 9)));
    CloseAllTables();
  }
  const ByteSet leaky = FileBytes(Path("合同.rdt"));
  EXPECT_GT(leaky.size(), rdt_.size());
  ASSERT_TRUE(OpenTable(Path("合同.rdb"), "合同"));
  CloseAllTables();
  const ByteSet mended = FileBytes(Path("合同.rdt"));
  EXPECT_EQ(mended.size(), rdt_.size());
  EXPECT_EQ(I32At(mended, 16), I32At(rdt_, 16));
  EXPECT_EQ(table_check::Problems(Path("合同.rdb")), "");
  ASSERT_TRUE(OpenTable(Path("合同.rdb"), "合同"));
  CloseAllTables();
  EXPECT_EQ(FileBytes(Path("合同.rdt")), mended);  // a sound file is not written
}

TEST_F(TableFaultTest, ReadOnlyTableReadsButRefusesWrites) {
  MakeBaseline();
  ScopedFaultEnv env;
  env->DenyReadWrite(true);
  ASSERT_TRUE(OpenTable(Path("合同.rdb"), "合同"));
  EXPECT_EQ(std::get<ByteSet>(ReadField("数据")), Pattern(1200, 1));
  EXPECT_FALSE(AppendRecord({int32_t{9}}));
  EXPECT_FALSE(ModifyRecord({int32_t{9}}));
  EXPECT_FALSE(WriteField("数据", Pattern(3)));
  EXPECT_FALSE(DeleteRecord());
  EXPECT_FALSE(PurgeDeletedRecords());
  EXPECT_FALSE(ClearTable());
  EXPECT_EQ(GetRecordCount(), 2);
  EXPECT_EQ(FileBytes(Path("合同.rdb")), rdb_);
  EXPECT_EQ(FileBytes(Path("合同.rdt")), rdt_);
}

TEST_F(TableFaultTest, FailedSortKeepsAnExistingTarget) {
  MakeBaseline();
  PutFile(Path("old.rdb"), ByteSet{1, 2, 3});
  ASSERT_TRUE(OpenTable(Path("合同.rdb"), "合同"));
  ScopedFaultEnv env;
  env->StopWritesFrom(1);
  EXPECT_FALSE(SortTableToFile(Path("old.rdb"), {"合同号"}));
  EXPECT_EQ(FileBytes(Path("old.rdb")), (ByteSet{1, 2, 3}));
  std::vector<std::string> names;
  ASSERT_TRUE(PosixEnv()->ListDirectory(dir_, &names));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"old.rdb", "合同.rdb", "合同.rdt"}));  // no temporary
}

// A working table's record rewrites need only their record's region (a kept table's take the
// header too, to follow a purge by another process: see table_processes_test.cc).
TEST_F(TableFaultTest, LockedRegionsFailAfterTheWait) {
  ASSERT_TRUE(OpenTable(Template("出租单数据.rdb"), "出租数据", Durability::kScratch));
  ASSERT_TRUE(AppendRecord({int32_t{1}}));
  ASSERT_TRUE(AppendRecord({int32_t{2}}));
  auto other = PosixEnv()->Open(Path("出租单数据.rdb"), OpenMode::kReadWrite);
  ASSERT_TRUE(other->Lock(16, 8, 0));  // another holder of the count
  auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(AppendRecord({int32_t{3}}));
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(1900));
  EXPECT_EQ(GetRecordCount(), 2);
  ASSERT_TRUE(GoToRecord(2));
  EXPECT_TRUE(ModifyRecord({int32_t{20}}));  // the record region is free
  ASSERT_TRUE(other->Unlock(16, 8));
  ASSERT_TRUE(other->Lock(764 + 69, 69, 0));  // now the second record is held
  EXPECT_FALSE(ModifyRecord({int32_t{21}}));
  EXPECT_EQ(std::get<int32_t>(ReadField("单号")), 20);
  ASSERT_TRUE(GoToRecord(1));
  EXPECT_TRUE(ModifyRecord({int32_t{10}}));
  EXPECT_TRUE(AppendRecord({int32_t{3}}));
}

}  // namespace

namespace {

using TableSharedTest = TableTest;

// Two opens of one file (as two programs would hold it): an append through one is seen by
// the next append through the other, which numbers after it instead of over it.
TEST_F(TableSharedTest, AppendTakesOverTheCountWrittenByAnotherHolder) {
  std::string a = Template("出租单数据.rdb");
  std::string b = Path("link.rdb");
  std::filesystem::create_hard_link(a, b);
  ASSERT_TRUE(OpenTable(a, "a"));
  ASSERT_TRUE(OpenTable(b, "b"));
  ASSERT_TRUE(AppendRecord({int32_t{1}}));
  ASSERT_TRUE(SelectTable("a"));
  ASSERT_TRUE(AppendRecord({int32_t{2}}));
  EXPECT_EQ(GetRecordCount(), 2);
  ByteSet raw = FileBytes(a);
  EXPECT_EQ(I32At(raw, 764), 15);
  EXPECT_EQ(I32At(raw, 764 + 69), 16);
  EXPECT_EQ(I32At(raw, 20), 17);
}

}  // namespace
