// The tally window's handlers. The larger work they start (start-up, the closing check, the
// read-out and the key echo) is in the files of that work.
#include "common/programs.h"
#include "common/ui/grid_ops.h"
#include "tally/tally_commands.h"
#include "tally/tally_compute.h"
#include "tally/tally_grid_layout.h"
#include "tally/tally_records.h"
#include "tally/tally_window.h"

namespace {

using W = TallyWindow;
constexpr ui::GridRef G = W::高级表格1;

constexpr int kRightButton = 2;

}  // namespace

void TallyWindow_OnCreated() { RunTallyStartUp(); }

void TallyWindow_OnDestroy() { RunTallyClosingCheck(); }

void TallyWindow_OnResized() {
  ui::Rect r = ui::GetRect(W::高级表格1);
  r.height = static_cast<int>(static_cast<double>(ui::GetClientHeight(W::self)) - 20);
  ui::SetRect(W::高级表格1, r);
}

void TallyWindow_OnFastenerCountChanged() {
  const std::string count = ui::GetText(W::编辑框2);
  if (ui::GetChecked(W::单选框2)) {
    SetGridCellData(G, kDoubleFastenerCell.row, kDoubleFastenerCell.col, count);
  }
  if (ui::GetChecked(W::单选框1)) {
    SetGridCellData(G, kSingleFastenerCell.row, kSingleFastenerCell.col, count);
  }
}

void TallyWindow_OnComputeClick() { RecomputeTally(); }
void TallyWindow_OnSingleLayoutClick() { BuildTallyGrid(); }
void TallyWindow_OnDoubleLayoutClick() { BuildTallyGrid(); }
void TallyWindow_OnGridRightMouseUp() { TallyWindow_OnHelpClick(); }

void TallyWindow_OnRightMouseDown(const ui::EventArgs& args) {
  if (args.code == kRightButton) OpenHelpWindow();
}
void TallyWindow_OnHelpClick() { OpenHelpWindow(); }

void TallyWindow_OnPrintClick() { PrintTallySheet(false); }
void TallyWindow_OnPrintPreviewClick() { PrintTallySheet(true); }

// The read-out gives the keyboard to the fastener mirror, which the clerk never sees: what
// was typed next went nowhere. The first count cell takes the typing of the new sheet.
void TallyWindow_OnClearDataClick() {
  BuildTallyGrid();
  TallyWindow_OnReadOutClick();
  SetGridCursor(G, 1, 1);
  ui::SetFocusToUnit(W::高级表格1);
}

void TallyWindow_OnReadOutClick() { ReadOutTally(); }

void TallyWindow_OnCalculatorClick() { RunProgram("C:\\Windows\\System32\\calc.exe", false); }

void TallyWindow_OnGridCharInput(const ui::EventArgs& args) { PlayKeyClip(args.code); }

void TallyWindow_OnOpenRecordsClick() { ui::LoadWindow(TallyRecordsWindowDecl(), true); }
