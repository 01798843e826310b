/*
 * Drives a fixed script of clerk actions through the user-interface calls on a Desk and records
 * each one's time in milliseconds into Timings, indexed by Action. Run holds the desk, the decade
 * data and the timings. Each action group opens a window, acts as a user would, checks the result
 * with Require, which ends the process on failure, and closes the window. Each timing includes
 * desk.CatchUp, so time the realisation spends catching up is counted. Docket windows open from
 * the contract pick, and their actions run inside the desk's next wait.
 */
#include "bench/clerk_actions.h"

#include <time.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "common/ui/grid_ops.h"
#include "common/ui/ui.h"
#include "ledger/contract_pick.h"
#include "ledger/contract_window.h"
#include "ledger/docket_edit.h"
#include "ledger/docket_entry.h"
#include "ledger/program_state.h"
#include "settlement/settlement_window.h"

namespace {

// Set by UseCpuClock and read by Now on every timing, so set it before runs start.
bool g_cpu_clock = false;

// Milliseconds on the chosen clock: the wall clock, or the process's CPU time.
double Now() {
  // Process CPU time leaves out time spent waiting. For example, tv_sec 2 and tv_nsec 500000 gives
  // 2000.5 ms.
  if (g_cpu_clock) {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
  }
  // The steady clock's epoch is arbitrary, so only differences between readings mean anything.
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

struct ActionInfo {
  const char* name;
  double goal_ms;
};
// Indexed by static_cast<int>(Action) in ActionName and ActionGoal, so the order must follow the
// Action enumeration.
constexpr ActionInfo kActions[kActionCount] = {
    {"open the settlement window", 50},
    {"settle, deduction method", 50},
    {"settle, cumulative method", 50},
    {"reconciliation list (print preview)", 500},
    {"load docket editing", 50},
    {"open the contract window", 50},
    {"open the contract pick", 50},
    {"add a contract", 50},
    {"save docket editing", 50},
    {"open docket entry (big contract)", 50},
    {"store a docket", 50},
    {"close docket entry", 50},
};

// std::exit skips the destructors of local objects on the way out.
[[noreturn]] void Stop(const std::string& why) {
  std::fprintf(stderr, "clerk_bench: %s\n", why.c_str());
  std::exit(1);
}

void Require(bool ok, const std::string& what) {
  if (!ok) Stop(what);
}

// Stops the run when the unit is missing, so callers use the reference without checking.
template <ui::Kind K>
ui::Unit& U(ui::Ref<K> ref) {
  ui::Unit* u = ui::FindUnit(ref);
  if (!u) Stop(std::string("no unit ") + ref.window + "." + ref.name);
  return *u;
}

ui::Window& W(ui::WindowRef ref) {
  ui::Window* w = ui::FindWindow(ref);
  if (!w) Stop(std::string("window ") + ref.name + " is not open");
  return *w;
}

double Since(double start) { return Now() - start; }

// Times body and the realisation catching up with it.
double Timed(Desk& desk, const std::function<void()>& body) {
  // Timing ends only after CatchUp, so work the realisation does after body returns is counted.
  const double start = Now();
  body();
  desk.CatchUp();
  return Since(start);
}

class Run {
 public:
  // Keeps references only, so desk, data and *timings must outlive the Run, and timings must not
  // be null.
  Run(Desk& desk, const DecadeData& data, Timings* timings)
      : desk_(desk), data_(data), timings_(*timings) {}

  // Appends one sample; the bench later takes the median of each action's samples.
  void Add(Action a, double ms) { timings_[static_cast<int>(a)].push_back(ms); }

  double Open(const ui::WindowDecl& decl) {
    return Timed(desk_, [&] { Require(ui::LoadWindow(decl, false), decl.name); });
  }

  void Close(ui::WindowRef w) {
    // Catches up after closing, so the next action starts from a settled desk.
    ui::user::Close(W(w));
    desk_.CatchUp();
  }

  // Opening the contract window, and one 保存 in adding mode.
  void ContractWindowActions() {
    using C = ContractWindow;
    Add(Action::kOpenContractWindow, Open(ContractWindowDecl()));
    Require(GetGridRowCount(C::高级表格1) > data_.contracts, "contract grid filled");
    ui::user::Click(U(C::按钮1));
    ui::user::Type(U(C::编辑框2), "新建工地");
    // Counted just before saving, so the check below can demand exactly one new row.
    const int rows = GetGridRowCount(C::高级表格1);
    Add(Action::kAddContract, Timed(desk_, [] { ui::user::Click(U(C::按钮5)); }));
    Require(GetGridRowCount(C::高级表格1) == rows + 1, "contract added");
    Close(C::self);
    desk_.Check();
  }

  // Opening the settlement window and settling the big contract over the decade by both
  // methods.
  void SettlementActions() {
    using S = SettlementWindow;
    Add(Action::kOpenSettlement, Open(SettlementWindowDecl()));
    // Items are counted from zero here and records from one. At scale 1, for example, big_record
    // is 625, which is item 624.
    ui::user::ChooseItem(U(S::组合框1), data_.big_record - 1);
    ui::user::ChooseDay(U(S::日期框2), DateTime{DecadeLastDay()});
    Require(ui::GetText(S::组合框1) == data_.big_name, "big contract chosen");
    Add(Action::kSettleDeduction, Timed(desk_, [] { ui::user::Click(U(S::按钮1)); }));
    Require(GetGridRowCount(S::高级表格1) > data_.big_dockets, "deduction statement");
    // Switches to the cumulative method; the same button then settles again.
    ui::user::Click(U(S::单选框2));
    Add(Action::kSettleCumulative, Timed(desk_, [] { ui::user::Click(U(S::按钮1)); }));
    Require(GetGridRowCount(S::高级表格1) > data_.big_dockets, "cumulative statement");
    Close(S::self);
    desk_.Check();
  }

  // Picks the big contract in a new pick window; confirming opens the docket window, in
  // whose first wait `inside` runs. Returns the time of opening the pick window.
  double PickBigContract(DocketModeValue mode, std::function<void(double opened_ms)> inside) {
    // Set before the pick window opens, so confirming opens the docket window of this mode.
    DocketMode = mode;
    const double pick_ms = Open(ContractPickWindowDecl());
    ui::user::GridClick(U(ContractPickWindow::高级表格1), data_.big_record, 2);
    double start = 0;
    // Registered before the click because the docket window opens and waits during it. start is
    // captured by reference, so the value set below is the one read.
    desk_.AtNextWait([this, &start, inside] {
      desk_.CatchUp();
      inside(Since(start));
    });
    // opened_ms therefore spans from the click to the catch-up inside the first wait.
    start = Now();
    ui::user::Click(U(ContractPickWindow::按钮1));
    desk_.CatchUp();
    desk_.Check();
    return pick_ms;
  }

  // Docket entry for the big contract: open, store a rental docket of 12 m of pipe, close.
  void DocketEntryActions() {
    using E = DocketEntryWindow;
    const double pick_ms = PickBigContract(DocketModeValue::kEntry, [this](double opened_ms) {
      Add(Action::kOpenDocketEntry, opened_ms);
      // Row 1, column 1 is the cell later checked to be empty once the docket is stored.
      ui::user::GridEdit(U(E::高级表格1), 1, 1, "12");
      // Announced before the click that shows the box.
      desk_.ExpectBox("添加成功");
      Add(Action::kStoreDocket, Timed(desk_, [] { ui::user::Click(U(E::按钮1)); }));
      Require(GetGridCellData(E::高级表格1, 1, 1).empty(), "docket stored");
      Add(Action::kCloseDocketEntry, Timed(desk_, [] { ui::user::Close(W(E::self)); }));
    });
    // Recorded only after the inner actions, because PickBigContract returns the pick time after
    // they finish.
    Add(Action::kOpenContractPick, pick_ms);
  }

  // Docket editing for the big contract: load, preview the reconciliation list, save.
  void DocketEditActions() {
    using E = DocketEditWindow;
    PickBigContract(DocketModeValue::kEdit, [this](double opened_ms) {
      Add(Action::kLoadDocketEditing, opened_ms);
      Require(GetGridRowCount(E::高级表格1) > data_.big_dockets, "dockets loaded");
      // Arranged before the click, so the preview is closed when shown and the click can return.
      desk_.ClosePreviewWhenShown();
      Add(Action::kReconciliationPreview, Timed(desk_, [] { ui::user::Click(U(E::按钮4)); }));
      desk_.ExpectBox("出租单修改成功");
      Add(Action::kSaveDocketEditing, Timed(desk_, [] { ui::user::Click(U(E::按钮1)); }));
      Require(ui::FindWindow(E::self) == nullptr, "docket editing closed");
    });
  }

 private:
  Desk& desk_;
  const DecadeData& data_;
  Timings& timings_;
};

}  // namespace

void UseCpuClock(bool on) { g_cpu_clock = on; }

const char* ActionName(Action a) { return kActions[static_cast<int>(a)].name; }

double ActionGoal(Action a) { return kActions[static_cast<int>(a)].goal_ms; }

// Each rep runs the four groups in the same order, so each action gets reps samples.
void RunClerkActions(Desk& desk, const DecadeData& data, int reps, Timings* timings) {
  Run run(desk, data, timings);
  for (int i = 0; i < reps; ++i) {
    run.ContractWindowActions();
    run.SettlementActions();
    run.DocketEntryActions();
    run.DocketEditActions();
  }
}

void WithBigDocketEditingOpen(Desk& desk, const DecadeData& data,
                              const std::function<void()>& while_open) {
  // The timings are thrown away; only the open window matters here.
  Timings unused;
  Run run(desk, data, &unused);
  run.PickBigContract(DocketModeValue::kEdit, [&](double) {
    while_open();
    ui::user::Click(U(DocketEditWindow::按钮3));  // 关闭退出: nothing stored
  });
}
