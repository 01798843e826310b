// The fault table of the ledger's windows: each write, sync, truncation and rename that an
// operation makes on the contract files fails in turn, once and from then on, while the clerk
// stores a docket, retries it at the close and stores one into another contract, adds, changes
// or deletes a contract, or saves edited dockets. After each case the contract table opens
// sound, every contract holds what the windows told the clerk, and the contract grid shows
// what is stored.
#include <iostream>
#include <set>

#include "ledger/contract_window.h"
#include "ledger/docket_entry.h"
#include "tests/common/fault_sweep.h"
#include "tests/ledger/docket_edit_test_base.h"

namespace {

using fault_sweep::Said;
using C = ContractWindow;
using Entry = DocketEntryWindow;

const char* const kStored = "添加成功";
const char* const kKept = "出租单已留在本窗口中，但还没有存入合同，关闭窗口时会再存一次";
const char* const kCloseFailed = "出租单录入数据库失败";
const char* const kCloseUnsure = "不能确定出租单是否已录入数据库，请重新选择这个合同查看出租单";
const char* const kContractFailed = "添加合同失败";
const char* const kContractUnsure = "不能确定合同是否已保存，请以表格中显示的为准";
const char* const kEditSaved = "出租单修改成功";
const char* const kEditFailed = "出租单修改失败";
const char* const kEditUnsure = "不能确定出租单是否已修改，请重新选择这个合同查看出租单";

class LedgerFaultTableTest : public DocketEditTest {
 protected:
  void SetUp() override {
    DocketEditTest::SetUp();
    env_.OnlyFiles(
        [](const std::string& path) { return path.find("/合同.") != std::string::npos; });
    SetCurrentEnv(&env_);
  }
  void TearDown() override {
    CloseAllTables();
    SetCurrentEnv(nullptr);
    DocketEditTest::TearDown();
  }

  // Contracts 甲 and 乙 with a few dockets each: the state every case starts from.
  void TwoContracts() {
    AppendContract("甲", 1,
                   DocketTableBytes({Rental(1, 9, 40), Rental(2, 3, 25), Return(3, 12, 5)}));
    AppendContract("乙", 2, DocketTableBytes({Rental(7, 1, 80), Return(8, 2, 30)}));
    CloseAllTables();
    rdb_ = ReadFileToBinary(RunPath("合同.rdb"));
    rdt_ = ReadFileToBinary(RunPath("合同.rdt"));
    before_ = Contracts();
  }
  // Back to the starting state: the files, the program's values and a fresh desktop on which
  // the messages that depend on the fault may come.
  void Reset(const std::vector<std::string>& may_say) {
    CloseAllTables();
    ASSERT_TRUE(WriteBinaryToFile(RunPath("合同.rdb"), rdb_));
    ASSERT_TRUE(WriteBinaryToFile(RunPath("合同.rdt"), rdt_));
    (void)DeleteDiskFile(RunPath("出租数据.rdb"));  // either may be missing
    (void)DeleteDiskFile(RunPath("出租单临时数据.rdb"));
    ASSERT_TRUE(OpenTable(RunPath("合同.rdb"), "合同"));
    ContractAddMode = 0;
    EditedContractRecord = 0;
    PickedContract = {};
    script_ = ScriptedPlatform();
    script_.SetNow(MakeDateTime(2024, 5, 6, 9, 30, 0));
    script_.AllowMessageBoxes(may_say);
  }
  // Every contract as stored, read afresh (the table must be sound).
  std::vector<std::string> Contracts() {
    CloseAllTables();
    return fault_sweep::FreshRecords(RunPath("合同.rdb"), true);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : script_.message_boxes()) texts.push_back(box.text);
    return texts;
  }
  // Notes the messages of a case; ExpectHeard tells whether every one of texts came in some
  // case, so that the sweep is known to reach each way of failing.
  void Note(const std::vector<std::string>& said) { heard_.insert(said.begin(), said.end()); }
  void ExpectHeard(const std::vector<std::string>& texts) const {
    for (const std::string& t : texts) EXPECT_EQ(heard_.count(t), 1u) << "no case said " << t;
  }

  // The names the contract grid shows, taken while the window is open.
  void NoteGrid() {
    script_.Do([this] {
      grid_.clear();
      for (int r = 1; r < GetGridRowCount(C::高级表格1); ++r)
        grid_.push_back(Cell(C::高级表格1, r, 2));
    });
  }
  // The grid must show the contracts that are stored.
  void ExpectGridShowsTheTable() {
    std::vector<std::string> names;
    EXPECT_TRUE(OpenTable(RunPath("合同.rdb"), "合同"));
    for (int r = 1; r <= GetRecordCount(); ++r) names.push_back(ContractName(r));
    CloseAllTables();
    EXPECT_EQ(grid_, names) << "the grid does not show what is stored";
  }
  static std::string ContractName(int record) {
    EXPECT_TRUE(GoToRecord(record));
    return ToText(ReadField(2));
  }

  // Sweeps an operation of the contract window that ends in one of the messages of a save.
  int SweepContractSave(const std::function<void()>& before_save) {
    TwoContracts();
    std::vector<std::string> after;
    const int cases = fault_sweep::Run(
        env_,
        [&] {
          Reset({kContractFailed, kContractUnsure});
        },
        [&](const std::function<void()>& arm) {
          before_save();
          script_.Do(arm).Click(C::按钮5);
          NoteGrid();
          script_.Close(C::self);
          RunWindow(ContractWindowDecl());
        },
        [&](const fault_sweep::Point& point) {
          const std::vector<std::string> said = Messages(), got = Contracts();
          ExpectGridShowsTheTable();
          if (point.fault == fault_sweep::Fault::kNone) {
            EXPECT_TRUE(said.empty());
            after = got;
            return;
          }
          ASSERT_LE(said.size(), 1u);
          Note(said);
          const fault_sweep::Said s = said.empty()                 ? Said::kDone
                                      : said[0] == kContractFailed ? Said::kFailed
                                                                   : Said::kUnknown;
          fault_sweep::ExpectTable(s, got, before_, after);
        });
    ExpectHeard({kContractFailed, kContractUnsure});
    return cases;
  }

  FaultEnv env_;
  ByteSet rdb_, rdt_;
  std::vector<std::string> before_, grid_;
  std::set<std::string> heard_;
};

// The clerk stores a docket into 甲 and closes (the close stores the working table again), then
// stores one into 乙. A store the window reports keeps its docket; one that failed leaves the
// contract as it was, unless the window said it could not tell.
TEST_F(LedgerFaultTableTest, DocketStoresTheirRetryAtTheCloseAndAStoreIntoAnotherContract) {
  DocketMode = DocketModeValue::kEntry;
  TwoContracts();
  std::vector<std::string> after;
  auto session = [this](int contract, const std::string& pipes, const std::function<void()>& arm) {
    GridClick(P::高级表格1, contract).Click(P::按钮1);
    GridEdit(Entry::高级表格1, 1, 1, pipes);
    if (arm) script_.Do(arm);
    script_.Click(Entry::按钮1).Do([] { EXPECT_EQ(Cell(Entry::高级表格1, 1, 1), ""); });
    script_.Click(Entry::按钮4);
    RunWindow(ContractPickWindowDecl());
  };
  const int cases = fault_sweep::Run(
      env_,
      [&] {
        Reset({kStored, kKept, kCloseFailed, kCloseUnsure});
      },
      [&](const std::function<void()>& arm) {
        session(1, "100", arm);
        session(2, "7", nullptr);
      },
      [&](const fault_sweep::Point& point) {
        const std::vector<std::string> said = Messages(), got = Contracts();
        if (point.fault == fault_sweep::Fault::kNone) {
          EXPECT_EQ(said, (std::vector<std::string>{kStored, kStored}));
          after = got;
          return;
        }
        ASSERT_EQ(got.size(), 2u);
        Note(said);
        size_t at = 0;
        for (size_t contract = 0; contract < 2; ++contract) {
          ASSERT_LT(at, said.size());
          const std::string entered = said[at++];
          ASSERT_TRUE(entered == kStored || entered == kKept) << entered;
          std::string closed;
          if (at < said.size() && (said[at] == kCloseFailed || said[at] == kCloseUnsure))
            closed = said[at++];
          const fault_sweep::Said s = entered == kStored || closed.empty() ? Said::kDone
                                      : closed == kCloseFailed             ? Said::kFailed
                                                                           : Said::kUnknown;
          fault_sweep::ExpectRecord(s, got[contract], before_[contract], after[contract],
                                    contract == 0 ? "甲" : "乙");
        }
        EXPECT_EQ(at, said.size()) << "more messages than one per store";
      });
  ExpectHeard({kStored, kKept, kCloseFailed, kCloseUnsure});
  std::cout << "[ fault table ] " << cases << " cases\n";
}

TEST_F(LedgerFaultTableTest, AddingAContract) {
  const int cases = SweepContractSave([this] { script_.Click(C::按钮1).Type(C::编辑框2, "丙"); });
  std::cout << "[ fault table ] " << cases << " cases\n";
}

TEST_F(LedgerFaultTableTest, ChangingAContract) {
  const int cases = SweepContractSave([this] {
    GridClick(C::高级表格1, 2).Click(C::按钮4).Type(C::编辑框2, "乙方").Type(C::编辑框5, "2.5");
  });
  std::cout << "[ fault table ] " << cases << " cases\n";
}

// The delete reports nothing: the contract is there or gone, whole, and the other intact.
TEST_F(LedgerFaultTableTest, DeletingAContractAndPurging) {
  TwoContracts();
  std::vector<std::string> after;
  const int cases = fault_sweep::Run(
      env_, [&] { Reset({}); },
      [&](const std::function<void()>& arm) {
        GridClick(C::高级表格1, 1).Do(arm).Click(C::按钮3);
        Expect("是否确定删除这条合同", MessageBoxFlags::kOkCancel);
        script_.Close(C::self);
        RunWindow(ContractWindowDecl());
      },
      [&](const fault_sweep::Point& point) {
        const std::vector<std::string> got = Contracts();
        if (point.fault == fault_sweep::Fault::kNone) {
          after = got;
          ASSERT_EQ(after.size(), 1u);
          return;
        }
        fault_sweep::ExpectTable(Said::kUnknown, got, before_, after);
      });
  std::cout << "[ fault table ] " << cases << " cases\n";
}

// The edit save stores the sorted dockets into the contract and says whether it did.
TEST_F(LedgerFaultTableTest, SavingEditedDockets) {
  TwoContracts();
  std::vector<std::string> after;
  const int cases = fault_sweep::Run(
      env_,
      [&] {
        Reset({kEditSaved, kEditFailed, kEditUnsure});
      },
      [&](const std::function<void()>& arm) {
        DocketMode = DocketModeValue::kEdit;
        GridClick(P::高级表格1, 1).Click(P::按钮1);
        script_.TypeCell(E::高级表格1, 2, 4, "33").Do(arm);
        Save();
        RunWindow(ContractPickWindowDecl());
      },
      [&](const fault_sweep::Point& point) {
        const std::vector<std::string> said = Messages(), got = Contracts();
        ASSERT_EQ(said.size(), 1u);
        if (point.fault == fault_sweep::Fault::kNone) {
          EXPECT_EQ(said[0], kEditSaved);
          after = got;
          return;
        }
        Note(said);
        const fault_sweep::Said s = said[0] == kEditSaved    ? Said::kDone
                                    : said[0] == kEditFailed ? Said::kFailed
                                                             : Said::kUnknown;
        fault_sweep::ExpectTable(s, got, before_, after);
      });
  ExpectHeard({kEditFailed, kEditUnsure});
  std::cout << "[ fault table ] " << cases << " cases\n";
}

}  // namespace
