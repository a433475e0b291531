// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only multi-line edit that does not wrap, as the logic page makes
// its normal-form boxes (192 x 21 dialog units, bold Arial 30 x 10), with the
// principal conjunctive form of a conjunction of 16 and of 18 variables
// (2.75 MB and 12.3 MB on one line): the text set and the box's first frame
// painted, then End and its repaint, each beside the same done to a
// QPlainTextEdit of the same size and font, the peer, in the same run on the
// offscreen platform. The memory counters are the growth of the heap in use
// from before the box was made to after its text was set, shown and
// scrolled to its end.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <map>
#include <memory>
#include <string>

#include "bench/paint_watch.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/actions/logic.h"

namespace {

constexpr QSize kBoxPixels(288, 32);

// The heap in use, which counts what a box holds even where the allocator
// reuses memory freed before (the resident set would not grow then).
double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

// The conjunctive form of A^B^...: one maxterm for every assignment but the
// last, made once per number of variables.
const std::string& NormalForm(int variables) {
  static std::map<int, std::string> made;
  std::string& form = made[variables];
  if (form.empty()) {
    std::string formula = "A";
    for (char letter = 'B'; letter < 'A' + variables; ++letter)
      formula += std::string("^") + letter;
    form = actions::logic::PrincipalForm(math::logic::NormalForm::kConjunctive, formula).text;
  }
  return form;
}

// A top-level window holding one normal-form box made by the framework.
struct Host {
  Host() {
    mfc::testing::EnsureApplication();
    window.CreateEx(0, "AfxFrame", "host", WS_OVERLAPPED | WS_CAPTION, CRect(0, 0, 400, 120),
                    nullptr, 0);
    font.CreateFont(30, 10, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    mfc::testing::ShowAndActivate(&window);
  }

  CWnd window;
  CFont font;
};

// Made once and kept to the end: at exit the platform is gone before the
// statics, so the window is never destroyed.
Host& TheHost() {
  static Host* host = new Host;
  return *host;
}

struct ViewBox {
  CEdit edit;
  QWidget* painted = nullptr;
  std::unique_ptr<PaintWatch> watch;
};

std::unique_ptr<ViewBox> MakeViewBox() {
  auto box = std::make_unique<ViewBox>();
  box->edit.Create(
      "Edit", "", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE | ES_AUTOHSCROLL | ES_READONLY,
      CRect(4, 4, 4 + kBoxPixels.width(), 4 + kBoxPixels.height()), &TheHost().window, 100);
  box->edit.SetFont(&TheHost().font);
  box->painted = dynamic_cast<QAbstractScrollArea*>(box->edit.m_hWnd->widget())->viewport();
  box->watch = std::make_unique<PaintWatch>(box->painted);
  mfc::testing::Process();
  return box;
}

void SetAndPaint(ViewBox& box, const std::string& text) {
  box.watch->Arm();
  box.edit.SetWindowText(text.c_str());
  box.watch->WaitForPaint();
}

void PressAndPaint(ViewBox& box, UINT key) {
  box.watch->Arm();
  box.edit.SetFocus();
  mfc::testing::PressKey(key, 0, &box.edit);
  box.watch->WaitForPaint();
}

void BM_ViewSetTextToFirstPaint(benchmark::State& state) {
  const std::string& form = NormalForm(static_cast<int>(state.range(0)));
  TheHost();
  const double before = HeapMegabytes();
  auto box = MakeViewBox();
  for (auto _ : state) {
    state.PauseTiming();
    SetAndPaint(*box, "");
    state.ResumeTiming();
    SetAndPaint(*box, form);
  }
  PressAndPaint(*box, VK_END);
  state.counters["MB_added"] = HeapMegabytes() - before;
  if (box->edit.GetWindowTextLength() != static_cast<int>(form.size()))
    state.SkipWithError("the box holds another text");
}
BENCHMARK(BM_ViewSetTextToFirstPaint)
    ->Arg(16)
    ->Arg(18)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_ViewEndToRepaint(benchmark::State& state) {
  const std::string& form = NormalForm(static_cast<int>(state.range(0)));
  auto box = MakeViewBox();
  SetAndPaint(*box, form);
  for (auto _ : state) {
    state.PauseTiming();
    PressAndPaint(*box, VK_HOME);
    state.ResumeTiming();
    PressAndPaint(*box, VK_END);
  }
  int start = 0, end = 0;
  box->edit.GetSel(start, end);
  if (end != static_cast<int>(form.size())) state.SkipWithError("End did not reach the end");
}
BENCHMARK(BM_ViewEndToRepaint)->Arg(16)->Arg(18)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The peer: Qt's plain text edit, as the box was made before.
struct PeerBox {
  PeerBox() : edit(TheHost().window.m_hWnd->widget()), watch(edit.viewport()) {
    edit.setLineWrapMode(QPlainTextEdit::NoWrap);
    edit.setReadOnly(true);
    edit.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    edit.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit.document()->setDocumentMargin(1);
    QFont font = edit.font();
    font.setFamily("Liberation Sans");
    font.setPixelSize(30);
    font.setBold(true);
    edit.setFont(font);
    edit.setGeometry(QRect(QPoint(4, 40), kBoxPixels));
    edit.show();
    mfc::testing::Process();
  }
  void SetAndPaint(const QString& text) {
    watch.Arm();
    edit.setPlainText(text);
    watch.WaitForPaint();
  }
  void PressAndPaint(Qt::Key key) {
    watch.Arm();
    edit.setFocus();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &press);
    watch.WaitForPaint();
  }

  QPlainTextEdit edit;
  PaintWatch watch;
};

void BM_PeerSetTextToFirstPaint(benchmark::State& state) {
  const QString form = mfc::native::FromGbk(NormalForm(static_cast<int>(state.range(0))));
  TheHost();
  const double before = HeapMegabytes();
  auto box = std::make_unique<PeerBox>();
  for (auto _ : state) {
    state.PauseTiming();
    box->SetAndPaint(QString());
    state.ResumeTiming();
    box->SetAndPaint(form);
  }
  box->PressAndPaint(Qt::Key_End);
  state.counters["MB_added"] = HeapMegabytes() - before;
}
BENCHMARK(BM_PeerSetTextToFirstPaint)
    ->Arg(16)
    ->Arg(18)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_PeerEndToRepaint(benchmark::State& state) {
  const QString form = mfc::native::FromGbk(NormalForm(static_cast<int>(state.range(0))));
  PeerBox box;
  box.SetAndPaint(form);
  for (auto _ : state) {
    state.PauseTiming();
    box.PressAndPaint(Qt::Key_Home);
    state.ResumeTiming();
    box.PressAndPaint(Qt::Key_End);
  }
}
BENCHMARK(BM_PeerEndToRepaint)
    ->Arg(16)
    ->Arg(18)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
