// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke in the multi-line edits of the matrix, determinant,
// linear-system, statistics and graph pages, typed through the framework's
// whole key pipeline with the program on the offscreen platform: in an empty
// edit, and at the end and in the middle of one line of about 1 MB (numbers
// and blanks, no line break; the graph's edit keeps the default limit of
// 30,000 bytes, so its line is 29,000 bytes). The empty edit is the peer: a
// key should cost the same whatever the length of its line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_app.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/resources/resource.h"

namespace {

struct PageEdit {
  UINT command;
  int page;
  int edit;
  const char* name;
  int longest;  // the longest line the edit takes
};
constexpr PageEdit kEdits[] = {
    {ID_SHOW_STATISTICS, 6, IDC_STAT_DATA, "statistics", 1 << 20},
    {ID_SHOW_MATRIX, 1, IDC_MATRIX_TEXT, "matrix", 1 << 20},
    {ID_SHOW_DETERMINANT, 2, IDC_DET_TEXT, "determinant", 1 << 20},
    {ID_SHOW_LINEAR_SYSTEM, 5, IDC_LINSYS_TEXT, "linear system", 1 << 20},
    {ID_SHOW_GRAPH, 8, IDC_GRAPH_MATRIX, "graph", 29000},
};

CMainFrame* Frame() {
  static CMainFrame* frame = [] {
    mfc::testing::EnsureApplication();
    static CMathloomApp app;
    app.InitInstance();
    auto* main = static_cast<CMainFrame*>(app.m_pMainWnd);
    mfc::testing::ShowAndActivate(main);
    return main;
  }();
  return frame;
}

CWnd* Edit(const PageEdit& which) {
  CMainFrame* frame = Frame();
  frame->SendMessage(WM_COMMAND, which.command);
  mfc::testing::Process();
  auto* view = static_cast<CMathloomView*>(frame->GetActiveView());
  return view->Page(which.page)->GetDlgItem(which.edit);
}

// Numbers of fifteen digits and a blank, to about bytes bytes, in one line.
std::string OneLine(int bytes) {
  std::string text;
  for (long n = 100000000000000; static_cast<int>(text.size()) + 16 <= bytes; n += 7919)
    text += std::to_string(n) + ' ';
  return text;
}

// range(0): the edit; range(1): the line's bytes (0: empty); range(2): 1 for
// the caret in the middle of the line. Each iteration types a digit and takes
// it back with Backspace.
void BM_MultiLineEditKeystroke(benchmark::State& state) {
  const PageEdit& which = kEdits[state.range(0)];
  CWnd* edit = Edit(which);
  const int bytes = std::min(static_cast<int>(state.range(1)), which.longest);
  const std::string line = OneLine(bytes);
  edit->SetWindowText(CString(line.c_str()));
  edit->SetFocus();
  const int caret =
      state.range(2) ? static_cast<int>(line.size() / 2) : static_cast<int>(line.size());
  edit->SendMessage(EM_SETSEL, caret, caret);
  mfc::testing::Process();
  for (auto _ : state) {
    mfc::testing::TypeText("7");
    mfc::testing::PressKey(VK_BACK);
  }
  if (mfc::testing::WindowText(edit).GetLength() != static_cast<int>(line.size()))
    state.SkipWithError("the edit did not take the keys back");
  edit->SetWindowText(CString(""));
  mfc::testing::Process();
  std::string label = which.name;
  if (bytes == 0) {
    label += " empty";
  } else {
    label += ' ';
    label += std::to_string(bytes);
    label += state.range(2) ? "-byte line, middle" : "-byte line, end";
  }
  state.SetLabel(label);
  state.counters["per_key"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MultiLineEditKeystroke)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {0, 1 << 20}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The program putting a 1 MiB line into the statistics edit: by WM_SETTEXT,
// and at the caret by EM_REPLACESEL (as a paste does).
void BM_MultiLineEditSetText1MiB(benchmark::State& state) {
  CWnd* edit = Edit(kEdits[0]);
  const std::string line = OneLine(1 << 20);
  for (auto _ : state) {
    edit->SetWindowText(CString(line.c_str()));
    mfc::testing::Process();
  }
  edit->SetWindowText(CString(""));
}
BENCHMARK(BM_MultiLineEditSetText1MiB)->Unit(benchmark::kMillisecond);

void BM_MultiLineEditReplaceSelection1MiB(benchmark::State& state) {
  CWnd* edit = Edit(kEdits[0]);
  const std::string line = OneLine(1 << 20);
  for (auto _ : state) {
    edit->SetWindowText(CString(""));
    edit->SendMessage(EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(line.c_str()));
    mfc::testing::Process();
  }
  if (mfc::testing::WindowText(edit).GetLength() != static_cast<int>(line.size()))
    state.SkipWithError("the line did not arrive whole");
  edit->SetWindowText(CString(""));
}
BENCHMARK(BM_MultiLineEditReplaceSelection1MiB)->Unit(benchmark::kMillisecond);

}  // namespace
