// Saving the edited dockets: the negative-balance questions, the sorted copy rewritten from
// the grid, and its bytes stored into the picked contract's 数据.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "common/dates.h"
#include "common/files.h"
#include "common/grid/grid_model.h"
#include "common/message_box.h"
#include "common/quantities.h"
#include "common/record_fields.h"
#include "common/table/table.h"
#include "common/text.h"
#include "common/ui/grid_ops.h"
#include "ledger/contract_pick_dockets.h"
#include "ledger/docket_edit.h"
#include "ledger/negative_rent_questions.h"
#include "ledger/program_state.h"

namespace {

using W = DocketEditWindow;

// The docket grid's cells, looked up once; every text is "" when the window is not open.
class GridCells {
 public:
  GridCells() {
    const ui::Unit* unit = ui::FindUnit(W::高级表格1);
    grid_ = unit ? unit->grid.get() : nullptr;
  }
  // The cell's text as the grid holds it, without a copy.
  const std::string& Text(int row, int col) const {
    static const std::string kNone;
    return grid_ ? grid_->TextAt(row, col) : kNone;
  }
  double Number(int row, int col) const { return ToNumber(Text(row, col)); }

 private:
  const GridModel* grid_;
};

// The final on-rent balance per material over every docket the grid shows.
std::array<double, kMaterialCount> FinalBalances() {
  const GridCells cells;
  std::array<double, kMaterialCount> sum{};
  const int dockets = GetGridRowCount(W::高级表格1) - 1;
  for (int row = 1; row <= dockets; ++row) {
    for (int m = 0; m < kMaterialCount; ++m) sum[m] += cells.Number(row, kFirstQuantityColumn + m);
  }
  return sum;
}

// The nine DocketRecord values of the grid's row, with the direction out (the caller carries
// it over from the row before when the row's cell holds neither choice).
std::vector<Value> DocketValues(const GridCells& cells, int row, bool out) {
  std::vector<Value> values;
  values.reserve(kDocketFieldCount);
  values.push_back(cells.Number(row, 1));
  values.push_back(ToDateTime(cells.Text(row, 2)));
  values.push_back(out);
  for (int col = kFirstQuantityColumn; col <= 8; ++col) values.push_back(cells.Number(row, col));
  values.push_back(ToText(cells.Text(row, 9)));
  return values;
}

// True when the closed sorted copy opens as a table; it is closed again.
bool SortedCopyIsTable() {
  if (!OpenTable(SortedDocketFile(), kSortedDocketAlias, Durability::kScratch)) return false;
  (void)CloseTable(kSortedDocketAlias);  // opened just now
  return true;
}

// True when the current table (the sorted copy) has one record for each docket row of the grid,
// so that row i can be written into record i; a delete whose purge failed is purged first.
bool RowsInStepWithRecords() {
  const int dockets = GetGridRowCount(W::高级表格1) - 1;
  if (GetRecordCount() != dockets) (void)PurgeDeletedRecords();  // the count tells
  return GetRecordCount() == dockets;
}

// Stores the sorted copy's bytes into the picked contract's 数据; false (数据 kept) when the
// copy cannot be read as a table or the write fails.
bool StoreSortedCopy() {
  ByteSet bytes = ReadFileToBinary(SortedDocketFile());
  const bool readable = !bytes.empty() && SortedCopyIsTable();
  (void)SelectTable(kContractAlias);        // open for the whole run
  (void)GoToRecord(PickedContract.record);  // a row of the pick's grid
  return readable && WriteField(kContractDockets.number, std::move(bytes));
}

}  // namespace

void WriteDocketGridBack() {
  const GridCells cells;
  bool out = false;
  std::vector<int> failed;
  (void)GoToRecord(1);  // the sorted copy is current
  (void)ModifyRecords(  // each row not written is in failed
      GetRecordCount(),
      [&](int k) {
        const std::string& direction = cells.Text(k + 1, kDirectionColumn);
        if (direction == "出库") out = true;
        if (direction == "入库") out = false;
        return DocketValues(cells, k + 1, out);
      },
      &failed);
  for (size_t k = 0; k < failed.size(); ++k) ShowMessageBox("修改失败");
}

// Only a sorted copy that is open, with a record for each row, can be saved: without it the
// grid shows the working table and the copy on disk is no account of these dockets.
void DocketEditWindow_OnSaveClick() {
  if (!ConfirmNegativeRents(FinalBalances(), NegativeRentAsker::kDocketEdit)) return;
  const bool savable = SelectTable(kSortedDocketAlias) && RowsInStepWithRecords();
  if (savable) WriteDocketGridBack();
  // Both go, whichever is open.
  (void)CloseTable(kWorkingDocketAlias);
  (void)CloseTable(kSortedDocketAlias);
  const bool stored = savable && StoreSortedCopy();
  if (stored) {
    ShowMessageBox("出租单修改成功");
  } else if (savable && LastOutcomeUnknown()) {
    ShowMessageBox("不能确定出租单是否已修改，请重新选择这个合同查看出租单");
  } else {
    ShowMessageBox("出租单修改失败");
  }
  ui::DestroyWindowUnit(W::self);
}
