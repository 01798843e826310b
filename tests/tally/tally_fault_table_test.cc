// The fault table of the saved tallies: each write, sync, truncation and rename that saving,
// deleting or clearing makes on the tally table fails in turn, once and from then on. None of
// them is reported to the clerk, so after each case the table must open sound holding its old
// or its new tallies, whole, and the list must show what is stored.
#include <iostream>

#include "tests/common/fault_sweep.h"
#include "tests/tally/tally_test_base.h"

namespace {

using fault_sweep::Said;

class TallyFaultTableTest : public TallyTest {
 protected:
  void SetUp() override {
    TallyTest::SetUp();
    WriteTemplates();
    AppendTally({"2024年4月1日", ByteSet(1300, 7), 12, 60, false, "北区"});
    AppendTally({"2024年4月2日", ByteSet(700, 9), 3, 18, false, "南区"});
    rdb_ = ReadFileToBinary(RunPath("码单数据库.rdb"));
    rdt_ = ReadFileToBinary(RunPath("码单数据库.RDT"));
    env_.OnlyFiles(
        [](const std::string& path) { return path.find("/码单数据库.") != std::string::npos; });
    SetCurrentEnv(&env_);
    before_ = StoredTallies();
  }
  void TearDown() override {
    CloseAllTables();
    SetCurrentEnv(nullptr);
    TallyTest::TearDown();
  }
  void Reset() {
    CloseAllTables();
    ASSERT_TRUE(WriteBinaryToFile(RunPath("码单数据库.rdb"), rdb_));
    ASSERT_TRUE(WriteBinaryToFile(RunPath("码单数据库.RDT"), rdt_));
    script_ = ScriptedPlatform();
    script_.SetNow(Now());
  }
  std::vector<std::string> StoredTallies() {
    CloseAllTables();
    return fault_sweep::FreshRecords(RunPath("码单数据库.rdb"), false);
  }
  ScriptedPlatform& OpenRecords() { return script_.Click(W::按钮4); }
  // The number of tallies the list shows, taken while it is open.
  void NoteList() {
    script_.Do([this] { listed_ = ui::FindUnit(R::超级列表框1)->rows.size(); });
  }

  // Sweeps the operation; `listed` when the list is noted after it and must match the table.
  void Sweep(const std::function<void(const std::function<void()>& arm)>& operation, bool listed) {
    std::vector<std::string> after;
    const int cases = fault_sweep::Run(
        env_, [this] { Reset(); },
        [&](const std::function<void()>& arm) {
          operation(arm);
          RunTallybench();
        },
        [&](const fault_sweep::Point& point) {
          const std::vector<std::string> got = StoredTallies();
          if (listed) {
            EXPECT_EQ(listed_, got.size()) << "the list does not show what is stored";
          }
          if (point.fault == fault_sweep::Fault::kNone) {
            after = got;
            EXPECT_NE(after, before_);
            return;
          }
          fault_sweep::ExpectTable(Said::kUnknown, got, before_, after);
        });
    std::cout << "[ fault table ] " << cases << " cases\n";
  }

  FaultEnv env_;
  ByteSet rdb_, rdt_;
  std::vector<std::string> before_;
  size_t listed_ = 0;
};

TEST_F(TallyFaultTableTest, SavingATallyAtTheClose) {
  Sweep(
      [this](const std::function<void()>& arm) {
        script_.Type(W::编辑框4, "西区").TypeCell(G, 26, 4, "10").TypeCell(G, 27, 4, "13");
        script_.Do(arm);
        CloseAnswering(MessageBoxAnswer::kOk);
      },
      false);
}

TEST_F(TallyFaultTableTest, DeletingATally) {
  Sweep(
      [this](const std::function<void()>& arm) {
        OpenRecords().ChooseListItem(R::超级列表框1, 3, false).Do(arm).ChooseMenu(R::删除本条);
        script_.ExpectMessageBox("是否要删除这条记录！", kYesNoQuestion, "询问：",
                                 MessageBoxAnswer::kYes);
        script_.Close(R::self);
        CloseQuietly();
      },
      false);
}

TEST_F(TallyFaultTableTest, ClearingEveryTally) {
  Sweep(
      [this](const std::function<void()>& arm) {
        OpenRecords().Do(arm).Click(R::按钮1);
        script_.ExpectMessageBox("你确定要清空所有数据！", kYesNoQuestion, "询问：",
                                 MessageBoxAnswer::kYes);
        NoteList();
        script_.Close(R::self);
        CloseQuietly();
      },
      true);
}

}  // namespace
