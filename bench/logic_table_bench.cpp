// SPDX-License-Identifier: GPL-3.0-or-later
// The logic page's truth table from the button to the list's first paint, at
// 26 variables (2^26 + 1 lines) and at 2, with the program running on the
// offscreen platform, and the memory the 26-variable table adds to the idle
// program once it is shown and scrolled to its last line. The peer is a Qt
// list that keeps its lines, filled with 2^20 lines of the same width (a
// sixty-fourth of the 26-variable table), in the same application. Also the
// equivalence test over 26 variables and an 18-variable normal form, each from
// its button to what the user sees.
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QListWidget>
#include <QStringList>
#include <fstream>
#include <string>

#include "bench/paint_watch.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_app.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/resources/resource.h"

namespace {

constexpr const char* kFormula26 = "A^B^C^D^E^F^G^H^I^J^K^L^M^N^O^P^Q^R^S^T^U^V^W^X^Y^Z";

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kilobytes = 0;
      status >> kilobytes;
      return kilobytes / 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

struct LogicPage {
  CDialog* page = nullptr;
  CListBox* table = nullptr;
  PaintWatch* watch = nullptr;
  double idleMegabytes = 0;
};

// The program with its logic page shown, made once for the whole run.
LogicPage& Page() {
  static LogicPage logic = [] {
    mfc::testing::EnsureApplication();
    static CMathloomApp app;
    app.InitInstance();
    auto* frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    mfc::testing::ShowAndActivate(frame);
    frame->SendMessage(WM_COMMAND, ID_SHOW_LOGIC);
    mfc::testing::Process();
    LogicPage shown;
    shown.page = static_cast<CMathloomView*>(frame->GetActiveView())->Page(12);
    shown.table = static_cast<CListBox*>(shown.page->GetDlgItem(IDC_LOGIC_TABLE));
    auto* area = dynamic_cast<QAbstractScrollArea*>(shown.table->m_hWnd->widget());
    shown.watch = new PaintWatch(area->viewport());
    shown.idleMegabytes = ResidentMegabytes();
    return shown;
  }();
  return logic;
}

void ShowTable(LogicPage& logic) {
  logic.watch->Arm();
  mfc::testing::Click(logic.page->GetDlgItem(IDC_LOGIC_TRUTH_TABLE));
  logic.watch->WaitForPaint();
}

void TimeTable(benchmark::State& state, const char* formula, int lines) {
  LogicPage& logic = Page();
  logic.page->GetDlgItem(IDC_LOGIC_FORMULA1)->SetWindowText(formula);
  for (auto _ : state) ShowTable(logic);
  if (logic.table->GetCount() != lines) state.SkipWithError("the table has other lines");
  // Scrolled to its end, the table has drawn its last lines too.
  logic.table->SetFocus();
  logic.watch->Arm();
  mfc::testing::PressKey(VK_END);
  logic.watch->WaitForPaint();
  state.counters["MB_above_idle"] = ResidentMegabytes() - logic.idleMegabytes;
}

void BM_TruthTable26VariablesToFirstPaint(benchmark::State& state) {
  TimeTable(state, kFormula26, (1 << 26) + 1);
}
BENCHMARK(BM_TruthTable26VariablesToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TruthTable2VariablesToFirstPaint(benchmark::State& state) {
  TimeTable(state, "A^B", 5);
}
BENCHMARK(BM_TruthTable2VariablesToFirstPaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// Equivalence of two formulas over 26 variables that agree everywhere, so
// that every assignment is tried, from the button to the message.
void BM_Equivalence26VariablesToMessage(benchmark::State& state) {
  LogicPage& logic = Page();
  mfc::testing::MessageBoxRecorder boxes;
  logic.page->GetDlgItem(IDC_LOGIC_FORMULA1)->SetWindowText(kFormula26);
  logic.page->GetDlgItem(IDC_LOGIC_FORMULA2)
      ->SetWindowText(
          "~(~Av~Bv~Cv~Dv~Ev~Fv~Gv~Hv~Iv~Jv~Kv~Lv~Mv~Nv~Ov~Pv~Qv~Rv~Sv~Tv~Uv~Vv~Wv~Xv~Yv~Z)");
  for (auto _ : state) {
    boxes.shown.clear();
    mfc::testing::Click(logic.page->GetDlgItem(IDC_LOGIC_EQUIVALENCE));
  }
  if (boxes.shown.size() != 1) state.SkipWithError("not one message");
}
BENCHMARK(BM_Equivalence26VariablesToMessage)->Unit(benchmark::kMillisecond)->UseRealTime();

// The conjunctive form of an 18-variable conjunction, 2^18 - 1 maxterms of 37
// to 54 characters (12.3 MB), from the button to the text in its box.
void BM_ConjunctiveForm18Variables(benchmark::State& state) {
  LogicPage& logic = Page();
  logic.page->GetDlgItem(IDC_LOGIC_FORMULA1)->SetWindowText("A^B^C^D^E^F^G^H^I^J^K^L^M^N^O^P^Q^R");
  CWnd* form = logic.page->GetDlgItem(IDC_LOGIC_CONJUNCTIVE_FORM);
  for (auto _ : state) {
    form->SetWindowText("");
    mfc::testing::Click(logic.page->GetDlgItem(IDC_LOGIC_CONJUNCTIVE));
    mfc::testing::Process();
  }
  if (form->GetWindowTextLength() < 37 * ((1 << 18) - 1))
    state.SkipWithError("the form is shorter than its terms");
}
BENCHMARK(BM_ConjunctiveForm18Variables)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// The peer: a list that holds 2^20 lines as 26-variable rows, filled and painted.
void BM_PeerListHolding2To20Lines(benchmark::State& state) {
  Page();
  const double before = ResidentMegabytes();
  const QString line = QString("0  ").repeated(26) + "  0";
  for (auto _ : state) {
    QListWidget list;
    list.setUniformItemSizes(true);
    list.resize(240, 177);
    PaintWatch watch(list.viewport());
    watch.Arm();
    list.show();
    QStringList lines;
    lines.reserve(1 << 20);
    for (int i = 0; i < (1 << 20); ++i) lines.append(line);
    list.addItems(lines);
    watch.WaitForPaint();
    state.counters["MB_while_shown"] = ResidentMegabytes() - before;
  }
}
BENCHMARK(BM_PeerListHolding2To20Lines)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
