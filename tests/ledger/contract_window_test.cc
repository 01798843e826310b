// The contract window as the clerk uses it: listing, adding, changing and deleting contracts.
#include "ledger/contract_window.h"

#include "common/message_box.h"
#include "tests/ledger/ledger_window_test_base.h"

namespace {

using W = ContractWindow;

// Shown by 保存 whenever the name box is empty, whether after 新增 or after a modify save, which
// empties it.
const char* const kIncomplete = "合同信息填写不完整，请把必要信息填写完整。";
// Shown by 修改 and 删除 with no contract row chosen, and by 保存 once a delete has ended editing.
const char* const kNoRow = "还没有选中一条记录";
const char* const kAskDelete = "是否确定删除这条合同";

class ContractWindowTest : public LedgerWindowTest {
 protected:
  // The clerk starts a new contract, types its name and saves it.
  void AddByHand(const std::string& name) {
    // 按钮1 is 新增 and 按钮5 is 保存; only the name is typed, so every other field is saved as the form
    // holds it.
    script_.Click(W::按钮1).Type(W::编辑框2, name).Click(W::按钮5);
  }
  void Open() {
    // Closing ends the queued script; RunWindow then plays every queued step in a fresh window, so
    // checks after Open see the stored table and the globals the window left.
    script_.Close(W::self);
    RunWindow(ContractWindowDecl());
  }
  // Field 11 holds the serial and field 2 the name, read from the stored record, not from the
  // grid.
  static int Serial(int record) { return static_cast<int>(ToNumber(ContractField(record, 11))); }
  static std::string Name(int record) { return ToText(ContractField(record, 2)); }
  // The form counts as locked only when both the name box and the date box are disabled.
  static bool FormDisabled() { return ui::GetDisabled(W::编辑框2) && ui::GetDisabled(W::日期框1); }
};

TEST_F(ContractWindowTest, AnEmptyTableShowsTheHeaderRowAndTheDefaultStartDate) {
  script_.Do([] {
    EXPECT_EQ(Cell(W::高级表格1, 0, 0), "序号");
    EXPECT_EQ(Cell(W::高级表格1, 0, 9), "洗油费单价");
    EXPECT_EQ(Cell(W::高级表格1, 0, 10), "备注");
    EXPECT_EQ(Cell(W::高级表格1, 0, 11), "");
    EXPECT_EQ(GetGridRowCount(W::高级表格1), 1);
    EXPECT_EQ(GetGridColumnCount(W::高级表格1), 12);
    EXPECT_EQ(ui::GetDate(W::日期框1), MakeDateTime(2024, 1, 1, 12, 30, 25));
    EXPECT_TRUE(FormDisabled());
    EXPECT_EQ(ui::GetTitle(W::self), "添加与修改合同");
    EXPECT_EQ(ui::GetWindowWidth(W::self), 1061);
    EXPECT_EQ(ui::GetWindowHeight(W::self), 539);
    EXPECT_FALSE(ui::GetVisible(W::按钮2));
  });
  AddByHand("甲建筑");
  Open();
  EXPECT_EQ(Serial(1), 1);
  // Only the day of the date box's default reaches the stored start date; 12:30:25 is dropped.
  EXPECT_EQ(ToDateTime(ContractField(1, 3)), MakeDateTime(2024, 1, 1));
  EXPECT_TRUE(DocketBytes(1).empty());
}

TEST_F(ContractWindowTest, SerialsCountUpAndReuseTheLowestFreed) {
  AddByHand("甲");
  // After an add save the form stays open, so 乙 and 丙 need no 新增 and take serials 2 and 3 after
  // 甲's 1.
  script_.Type(W::编辑框2, "乙").Click(W::按钮5).Type(W::编辑框2, "丙").Click(W::按钮5);
  // Deleting 甲 moves 乙 up to record 1 and frees serial 1, which 丁, appended as record 3, takes.
  GridClick(W::高级表格1, 1).Click(W::按钮3);
  Expect(kAskDelete, MessageBoxFlags::kOkCancel);
  script_.Do([] { EXPECT_EQ(Cell(W::高级表格1, 1, 2), "乙"); });
  AddByHand("丁");
  Open();
  ASSERT_EQ(GetRecordCount(), 3);
  EXPECT_EQ(Name(1), "乙");
  EXPECT_EQ(Serial(1), 2);
  EXPECT_EQ(Serial(2), 3);
  EXPECT_EQ(Name(3), "丁");
  EXPECT_EQ(Serial(3), 1);
}

TEST_F(ContractWindowTest, TheGapInSerialsOneTwoFourIsFilled) {
  AppendContract("甲", 1);
  AppendContract("乙", 2);
  AppendContract("丁", 4);
  // Serials 1, 2 and 4 leave 3 as the lowest unused, so 丙, appended as record 4, takes 3.
  AddByHand("丙");
  Open();
  EXPECT_EQ(Serial(4), 3);
}

TEST_F(ContractWindowTest, AddStartsAsACopyOfTheLastShownContract) {
  AppendContract("甲", 1, ByteSet{1, 2, 3});
  GridClick(W::高级表格1, 1).Do([] {
    EXPECT_TRUE(FormDisabled());
    EXPECT_EQ(ui::GetText(W::编辑框2), "甲");
    EXPECT_EQ(ui::GetText(W::编辑框5), "1.5");
  });
  // 新增 keeps every shown field but the name, here 101 in 编辑框1.
  script_.Click(W::按钮1).Do([] {
    EXPECT_FALSE(FormDisabled());
    EXPECT_EQ(ui::GetText(W::编辑框2), "");
    EXPECT_EQ(ui::GetText(W::编辑框1), "101");
  });
  script_.Type(W::编辑框2, "乙").Click(W::按钮5).Click(W::按钮5);  // 保存 twice: two contracts
  Open();
  ASSERT_EQ(GetRecordCount(), 3);
  // Both copies take the shown contract's fields but not its dockets, and get the next free
  // serials 2 and 3.
  for (int record : {2, 3}) {
    SCOPED_TRACE(record);
    EXPECT_EQ(Name(record), "乙");
    EXPECT_EQ(ToNumber(ContractField(record, 1)), 101);
    EXPECT_EQ(ToDateTime(ContractField(record, 3)), MakeDateTime(2023, 3, 4));
    EXPECT_EQ(ToNumber(ContractField(record, 4)), 0.5);
    EXPECT_EQ(ToText(ContractField(record, 7)), "2");
    EXPECT_EQ(ToText(ContractField(record, 9)), "备注甲");
    EXPECT_EQ(ToNumber(ContractField(record, 10)), 0.75);
    EXPECT_TRUE(DocketBytes(record).empty());
  }
  EXPECT_EQ(Serial(2), 2);
  EXPECT_EQ(Serial(3), 3);
  EXPECT_EQ(ContractAddMode, 1);
}

TEST_F(ContractWindowTest, ModifyKeepsSerialAndDocketsAndEmptiesTheName) {
  AppendContract("甲", 7, ByteSet{9, 8, 7});
  AppendContract("乙", 8);
  GridClick(W::高级表格1, 1).Click(W::按钮4).Do([] { EXPECT_FALSE(FormDisabled()); });
  script_.Type(W::编辑框2, "甲改").Type(W::编辑框6, "0.3").Click(W::按钮5).Do([] {
    // A modify save empties the name box, unlike an add save, so the 保存 that follows is refused.
    EXPECT_EQ(ui::GetText(W::编辑框2), "");
    EXPECT_EQ(Cell(W::高级表格1, 1, 2), "甲改");
    EXPECT_EQ(Cell(W::高级表格1, 1, 6), "0.3");
  });
  script_.Click(W::按钮5);
  Expect(kIncomplete, MessageBoxFlags::kIconInformation);
  Open();
  ASSERT_EQ(GetRecordCount(), 2);
  EXPECT_EQ(Name(1), "甲改");
  // The record is rewritten in place: its serial 7 and its docket bytes survive.
  EXPECT_EQ(Serial(1), 7);
  EXPECT_EQ(DocketBytes(1), (ByteSet{9, 8, 7}));
  EXPECT_EQ(Name(2), "乙");
  EXPECT_EQ(ContractAddMode, 0);
  EXPECT_EQ(EditedContractRecord, 1);
}

TEST_F(ContractWindowTest, AnEmptyNameIsRefused) {
  // 编辑框1 alone is not enough: with no name, nothing is appended.
  script_.Click(W::按钮1).Type(W::编辑框1, "12").Click(W::按钮5);
  Expect(kIncomplete, MessageBoxFlags::kIconInformation);
  Open();
  EXPECT_EQ(GetRecordCount(), 0);
}

// Every price goes through single precision: a double field keeps 6 significant digits.
TEST_F(ContractWindowTest, SixPricesAreReadThroughToFloat) {
  script_.Click(W::按钮1).Type(W::编辑框2, "甲");
  // Each price box gets eight significant digits; 编辑框4, typed below, is the remark.
  for (ui::EditRef box : {W::编辑框3, W::编辑框5, W::编辑框6, W::编辑框7, W::编辑框8, W::编辑框9}) {
    script_.Type(box, "1.2345678");
  }
  script_.Type(W::编辑框4, "说明").Click(W::按钮5).Do([] {
    for (int col : {4, 5, 6, 7, 8, 9}) EXPECT_EQ(Cell(W::高级表格1, 1, col), "1.23457") << col;
    EXPECT_EQ(Cell(W::高级表格1, 1, 10), "说明");
    EXPECT_EQ(Cell(W::高级表格1, 1, 3), "2024年1月1日");
    EXPECT_EQ(Cell(W::高级表格1, 1, 0), "1");
  });
  Open();
  // Fields 4 and 10 are doubles holding the rounded 1.23457; field 5 is a float holding the float
  // nearest 1.2345678.
  EXPECT_EQ(std::get<double>(ContractField(1, 4)), 1.23457);
  EXPECT_EQ(std::get<double>(ContractField(1, 10)), 1.23457);
  EXPECT_EQ(std::get<float>(ContractField(1, 5)), 1.2345678f);
}

TEST_F(ContractWindowTest, ColumnsNineAndTenShowWashPriceThenRemark) {
  AppendContract("甲", 1);
  script_.Do([] {
    // Grid column 9 shows field 10, the wash price 0.75, and column 10 shows field 9, the remark.
    EXPECT_EQ(Cell(W::高级表格1, 1, 9), "0.75");
    EXPECT_EQ(Cell(W::高级表格1, 1, 10), "备注甲");
    EXPECT_EQ(Cell(W::高级表格1, 1, 1), "101");
    EXPECT_EQ(Cell(W::高级表格1, 1, 3), "2023年3月4日");
    EXPECT_EQ(Cell(W::高级表格1, 1, 11), "");
  });
  Open();
}

// 修改 and 删除 without a contract row: no cursor at all, or the cursor on the header row,
// which shows no contract either. Nothing is changed or deleted.
struct NoRowCase {
  const char* what;
  bool header_clicked;
};

const NoRowCase kNoRowCases[] = {{"without a cursor row", false}, {"on the header row", true}};

void PrintTo(const NoRowCase& c, std::ostream* os) { *os << c.what; }

class NoRowTest : public ContractWindowTest, public ::testing::WithParamInterface<NoRowCase> {};

TEST_P(NoRowTest, EditAndDeleteAreRefused) {
  AppendContract("甲", 1);
  if (GetParam().header_clicked) {
    // The header row fills no field, so the name box stays empty.
    GridClick(W::高级表格1, 0).Do([] { EXPECT_EQ(ui::GetText(W::编辑框2), ""); });
  }
  script_.Click(W::按钮4);
  Expect(kNoRow);
  script_.Click(W::按钮3);
  Expect(kNoRow);
  Open();
  EXPECT_EQ(GetRecordCount(), 1);
  // No contract was chosen, so the edited record stays 0.
  EXPECT_EQ(EditedContractRecord, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, NoRowTest, ::testing::ValuesIn(kNoRowCases));

// After a delete the next contract takes the deleted one's record number: a 保存 must not
// overwrite it with the deleted contract's values.
TEST_F(ContractWindowTest, DeleteEndsEditingSoThatSaveOverwritesNothing) {
  AppendContract("甲", 1);
  AppendContract("乙", 2);
  AppendContract("丙", 3);
  GridClick(W::高级表格1, 2).Click(W::按钮4).Click(W::按钮3);
  Expect(kAskDelete, MessageBoxFlags::kOkCancel).Do([] {
    EXPECT_TRUE(FormDisabled());
    EXPECT_EQ(ContractAddMode, 0);
    // 丙 is now grid row 2 and record 2, the record 乙 was being edited under.
    EXPECT_EQ(Cell(W::高级表格1, 2, 2), "丙");
  });
  script_.Click(W::按钮5);
  Expect(kNoRow);
  Open();
  ASSERT_EQ(GetRecordCount(), 2);
  EXPECT_EQ(Name(2), "丙");
  EXPECT_EQ(Serial(2), 3);
}

TEST_F(ContractWindowTest, ACancelledDeleteKeepsTheContract) {
  AppendContract("甲", 1);
  GridClick(W::高级表格1, 1).Click(W::按钮3);
  Expect(kAskDelete, MessageBoxFlags::kOkCancel, MessageBoxAnswer::kCancel);
  Open();
  EXPECT_EQ(GetRecordCount(), 1);
  // The clicked row stays the chosen record after a cancelled delete.
  EXPECT_EQ(EditedContractRecord, 1);
}

TEST_F(ContractWindowTest, TheModeOutlivesTheWindow) {
  script_.Click(W::按钮1);
  Open();
  EXPECT_EQ(ContractAddMode, 1);
  // The add mode survives, yet the new window starts locked: typing the name is refused until 新增
  // is clicked again.
  script_.Type(W::编辑框2, "甲").Refused().Click(W::按钮1).Type(W::编辑框2, "甲");
  script_.Click(W::按钮5);
  Open();
  EXPECT_EQ(GetRecordCount(), 1);
}

}  // namespace
