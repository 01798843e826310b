// The saved-tally list window: one item per saved tally; a double-click reloads it into the
// tally window, the pop-up menu deletes one, the button deletes them all.
#include "common/files.h"
#include "common/grid/grid_file.h"
#include "common/message_box.h"
#include "common/record_fields.h"
#include "common/table/table.h"
#include "common/text.h"
#include "common/ui/grid_ops.h"
#include "tally/tally_compute.h"
#include "tally/tally_records.h"
#include "tally/tally_window.h"

namespace {

using R = TallyRecordsWindow;
using W = TallyWindow;

Value Field(const RecordField& field) { return ReadField(field.name); }

// Yes/No with the question icon under "询问："; true for Yes.
bool AskYes(const std::string& question) {
  return ShowMessageBox(question, MessageBoxFlags::kYesNo | MessageBoxFlags::kIconQuestion,
                        "询问：") == MessageBoxAnswer::kYes;
}

void SelectLayoutOption(bool single) {
  ui::SetChecked(W::单选框1, single);
  ui::SetChecked(W::单选框2, !single);
}

ui::WindowDecl MakeTallyRecordsWindowDecl() {
  ui::WindowDecl d;
  d.name = R::kName;
  d.rect = {0, 0, 414, 331};
  ui::UnitDecl list = ui::Declare(R::超级列表框1, {0, 0, 400, 232});
  list.Items({"日期", "单位名称", "扣件", "钢管"});
  list.item_widths = {110, 130, 70, 90};
  d.units = {list, ui::Declare(R::按钮1, {136, 244, 128, 36}).Text("清空所有数据")};
  ui::MenuDecl entry;
  entry.caption = "删除本条";
  entry.name = R::删除本条.name;
  ui::MenuDecl menu;
  menu.caption = "删除";
  menu.name = R::删除.name;
  menu.visible = false;
  menu.items = {entry};
  d.menu = {menu};
  d.bindings = {
      ui::BindWindow(ui::Event::kCreated, TallyRecordsWindow_OnCreated),
      ui::Bind(R::超级列表框1, ui::Event::kItemDoubleClick, TallyRecordsWindow_OnListDoubleClick),
      ui::Bind(R::超级列表框1, ui::Event::kItemRightClick, TallyRecordsWindow_OnListRightClick),
      ui::Bind(R::删除本条, ui::Event::kClick, TallyRecordsWindow_OnMenuDeleteEntry),
      ui::Bind(R::按钮1, ui::Event::kClick, TallyRecordsWindow_OnClearAllClick),
  };
  return d;
}

ByteSet GridBytes() {
  Value bytes = Field(kTallyGrid);
  ByteSet* set = std::get_if<ByteSet>(&bytes);
  return set ? std::move(*set) : ByteSet{};
}

// Loads the record's grid file. It is written to "2.tmp" too (when there is a temporary folder
// of the user's own), but the grid is loaded from the record's bytes: that folder serves every
// tallybench the user runs, in any folder, so the file could be another one's by the time it
// were read, or an earlier reload's left behind.
void LoadGridFile(const ByteSet& bytes) {
  const std::string folder = GetSpecialFolder(11);
  if (!folder.empty()) (void)WriteBinaryToFile(folder + "2.tmp", bytes);  // a copy, never read
  if (ImportGrid(&ui::Grid(W::高级表格1), bytes)) ui::GridTouched(W::高级表格1);
}

}  // namespace

const ui::WindowDecl& TallyRecordsWindowDecl() {
  static const ui::WindowDecl decl = MakeTallyRecordsWindowDecl();
  return decl;
}

void TallyRecordsWindow_OnCreated() { FillTallyRecordList(); }

void FillTallyRecordList() {
  ui::ClearListView(R::超级列表框1);
  const int n = GetRecordCount();
  for (int i = 1; i <= n; ++i) {
    (void)GoToRecord(i);  // within the count
    ui::InsertListViewItem(R::超级列表框1);
    ui::SetListViewItemText(R::超级列表框1, i - 1, 0, ToText(Field(kTallyDate)));
    ui::SetListViewItemText(R::超级列表框1, i - 1, 1, ToText(Field(kTallyUnitName)));
    ui::SetListViewItemText(R::超级列表框1, i - 1, 2, ToText(Field(kTallyFasteners)));
    ui::SetListViewItemText(R::超级列表框1, i - 1, 3, ToText(Field(kTallyMetres)));
  }
}

void TallyRecordsWindow_OnListDoubleClick() {
  const int k = ui::GetListViewSelected(R::超级列表框1);
  if (k == -1) return;
  (void)GoToRecord(k + 1);  // item k is record k + 1
  const ByteSet bytes = GridBytes();
  const Value single = Field(kTallySingleLayout);
  LayoutIsSingle = std::get_if<bool>(&single) && std::get<bool>(single);
  SetGridRowCount(W::高级表格1, 1);
  SetGridColumnCount(W::高级表格1, 1);
  ui::SetText(W::编辑框4, ToText(Field(kTallyUnitName)));
  SelectLayoutOption(LayoutIsSingle);
  LoadGridFile(bytes);
  RecomputeTally();
}

void TallyRecordsWindow_OnListRightClick() { ui::PopupMenu(R::self, R::删除.name); }

void TallyRecordsWindow_OnMenuDeleteEntry() {
  const int k = ui::GetListViewSelected(R::超级列表框1);
  if (k == -1 || !AskYes("是否要删除这条记录！")) return;
  (void)GoToRecord(k + 1);  // item k is record k + 1
  // Nothing is said of a delete that fails: the list, filled again, shows what is stored.
  (void)DeleteRecord();
  (void)PurgeDeletedRecords();
  FillTallyRecordList();
}

void TallyRecordsWindow_OnClearAllClick() {
  if (!AskYes("你确定要清空所有数据！")) return;
  (void)ClearTable();  // as a delete: the list shows what is stored
  FillTallyRecordList();
}
