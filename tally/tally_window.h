#pragma once
// The tally window of tallybench: the tally grid where the clerk types how many pipes of each
// length class were counted, and the panel with the results, the handling-fee price, the
// sheet's date and unit name and the command buttons.
#include <string>

#include "common/ui/ui.h"

// The units by their declared names; the comments give each one's role (and the name the
// tally's rules call it by, where they do).
struct TallyWindow {
  static constexpr const char* kName = "TallyWindow";
  static constexpr ui::WindowRef self{kName};
  static constexpr ui::GridRef 高级表格1{kName, "高级表格1"};  // TallyGrid: the tally grid
  static constexpr ui::GroupBoxRef 分组框1{kName, "分组框1"};  // the panel of the units below
  static constexpr ui::LabelRef 标签1{kName, "标签1"};         // TotalMetresLabel: total metres
  static constexpr ui::LabelRef 标签2{kName, "标签2"};         // SixMetreLabel: metres of 6 m pipe
  static constexpr ui::LabelRef 标签3{kName, "标签3"};         // OddLengthLabel: odd lengths
  static constexpr ui::LabelRef 标签4{kName, "标签4"};         // TonnageLabel: tonnes
  static constexpr ui::LabelRef 标签5{kName, "标签5"};         // HandlingFeeLabel: the fee
  static constexpr ui::LabelRef 标签6{kName, "标签6"};         // "搬运费每吨/元"
  static constexpr ui::EditRef 编辑框1{kName, "编辑框1"};      // HandlingFeeBox: fee per tonne
  static constexpr ui::LabelRef 标签7{kName, "标签7"};         // "日   期"
  static constexpr ui::DateBoxRef 日期框1{kName, "日期框1"};   // SheetDatePicker: sheet's date
  static constexpr ui::LabelRef 标签11{kName, "标签11"};       // "单位名称"
  static constexpr ui::EditRef 编辑框4{kName, "编辑框4"};      // UnitNameBox: the unit's name
  static constexpr ui::ButtonRef 按钮7{kName, "按钮7"};        // 计算结果
  static constexpr ui::ButtonRef 按钮5{kName, "按钮5"};        // 打开计算器
  static constexpr ui::ButtonRef 按钮6{kName, "按钮6"};        // 打印预览
  static constexpr ui::ButtonRef 按钮2{kName, "按钮2"};        // 清空数据
  static constexpr ui::ButtonRef 按钮4{kName, "按钮4"};        // 打开记录
  static constexpr ui::ButtonRef 按钮3{kName, "按钮3"};        // 打印
  static constexpr ui::EditRef 编辑框2{kName, "编辑框2"};      // FastenerCountBox: mirror, hidden
  static constexpr ui::RadioRef 单选框1{kName, "单选框1"};     // SingleLayoutOption, hidden
  static constexpr ui::RadioRef 单选框2{kName, "单选框2"};     // DoubleLayoutOption, hidden
  static constexpr ui::ButtonRef 按钮8{kName, "按钮8"};        // 帮助, hidden
  static constexpr ui::ButtonRef 按钮1{kName, "按钮1"};        // 语音报数, hidden
  static constexpr ui::EditRef 编辑框3{kName, "编辑框3"};      // ReadOutBox: read-out, hidden
  static constexpr ui::BalloonTipRef 气球提示框1{kName, "气球提示框1"};  // HintBalloon
  static constexpr ui::ComboRef 组合框1{kName, "组合框1"};               // without function, hidden
  static constexpr ui::LabelRef 标签10{kName, "标签10"};     // "选择语言库", hidden
  static constexpr ui::SliderRef 滑块条1{kName, "滑块条1"};  // without function, hidden
  static constexpr ui::LabelRef 标签8{kName, "标签8"};       // "语速", hidden
  static constexpr ui::SliderRef 滑块条2{kName, "滑块条2"};  // without function, hidden
  static constexpr ui::LabelRef 标签9{kName, "标签9"};       // "音量", hidden
};

// The tally window's declaration ("tallybench", 963 x 777, stored hidden).
const ui::WindowDecl& TallyWindowDecl();

// True while the single layout is built, false for the double layout.
extern bool LayoutIsSingle;
// The total metres and the fastener count of the last recompute.
extern double LastTotalMetres;
extern double LastFastenerCount;

// Before the window: false, after a message naming the missing file, when 码单数据库.rdb or
// 码单数据库.RDT is missing while the other holds saved tallies; tallybench then ends.
bool TallyFilesMayBeCompleted();

// Start-up: version, templates, the tally table, the price, the last layout, the grid.
void TallyWindow_OnCreated();
// What TallyWindow_OnCreated does.
void RunTallyStartUp();
// The grid follows the window's client height.
void TallyWindow_OnResized();
// The hidden fastener mirror writes its text into the grid's fastener cell.
void TallyWindow_OnFastenerCountChanged();
void TallyWindow_OnComputeClick();
void TallyWindow_OnSingleLayoutClick();
void TallyWindow_OnDoubleLayoutClick();
// Right button released over the grid: the help window.
void TallyWindow_OnGridRightMouseUp();
// The tally window closes: offers to save an unsaved tally, stores the price.
void TallyWindow_OnDestroy();
void TallyWindow_OnPrintClick();
void TallyWindow_OnPrintPreviewClick();
// The right button pressed on the window (other buttons do nothing), or 帮助: the help
// window, modal.
void TallyWindow_OnRightMouseDown(const ui::EventArgs& args);
void TallyWindow_OnHelpClick();
// 清空数据: the grid rebuilt empty in the current layout, then the read-out.
void TallyWindow_OnClearDataClick();
// The read-out text of every filled row, into ReadOutBox.
void TallyWindow_OnReadOutClick();
void TallyWindow_OnCalculatorClick();
// A character typed in the grid: its key clip while the key echo is on (it never is).
void TallyWindow_OnGridCharInput(const ui::EventArgs& args);
// 打开记录: the saved-tally list, modal.
void TallyWindow_OnOpenRecordsClick();

// Empties the grid and builds the layout of the selected option; sets LayoutIsSingle.
void BuildTallyGrid();
void BuildDoubleLayoutGrid();
void BuildSingleLayoutGrid();
