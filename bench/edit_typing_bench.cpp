// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke in the calculator's expression line, typed through the
// framework's whole key pipeline (PreTranslateMessage, the window procedure,
// the edit's byte limit) with the program running on the offscreen platform,
// at a short line and at one that fills the edit's limit of 30,000 bytes.
// The peer is a plain QLineEdit of the same font and limit given the same key
// events in the same application: Qt's own single-line edit, which lays out
// and draws its whole line on every change, where the framework's edit lays
// out only the part it shows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <memory>
#include <string>

#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_app.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/resources/resource.h"

namespace {

constexpr int kEditLimit = 30000;

std::string Digits(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += static_cast<char>('0' + i % 10);
  return text;
}

// The program with its calculator page shown, made once for the whole run.
CWnd* CalculatorInput() {
  static CWnd* input = [] {
    mfc::testing::EnsureApplication();
    static CMathloomApp app;
    app.InitInstance();
    auto* frame = static_cast<CMainFrame*>(app.m_pMainWnd);
    mfc::testing::ShowAndActivate(frame);
    frame->SendMessage(WM_COMMAND, ID_SHOW_CALCULATOR);
    mfc::testing::Process();
    auto* view = static_cast<CMathloomView*>(frame->GetActiveView());
    return view->Page(0)->GetDlgItem(IDC_CALC_INPUT);
  }();
  return input;
}

// Each iteration types a digit at the caret of a line of length - 1
// characters and takes it back with Backspace: two keystrokes at the given
// length, with the caret at the line's end or at its start.
void TypeAndTakeBack(benchmark::State& state, bool atStart) {
  const int length = static_cast<int>(state.range(0));
  CWnd* input = CalculatorInput();
  input->SetWindowText(CString(Digits(length - 1).c_str()));
  input->SetFocus();
  const int caret = atStart ? 0 : length;
  input->SendMessage(EM_SETSEL, caret, caret);
  mfc::testing::Process();
  for (auto _ : state) {
    mfc::testing::TypeText("7");
    mfc::testing::PressKey(VK_BACK);
  }
  if (mfc::testing::WindowText(input).GetLength() != length - 1)
    state.SkipWithError("the line did not take the keys back");
  state.counters["per_key"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
void BM_CalculatorInputKeystroke(benchmark::State& state) {
  TypeAndTakeBack(state, false);
}
BENCHMARK(BM_CalculatorInputKeystroke)->Arg(1000)->Arg(kEditLimit)->Unit(benchmark::kMicrosecond);
void BM_CalculatorInputKeystrokeAtStart(benchmark::State& state) {
  TypeAndTakeBack(state, true);
}
BENCHMARK(BM_CalculatorInputKeystrokeAtStart)
    ->Arg(1000)
    ->Arg(kEditLimit)
    ->Unit(benchmark::kMicrosecond);

// A keystroke the full line refuses.
void BM_CalculatorInputRefusedKeystroke(benchmark::State& state) {
  CWnd* input = CalculatorInput();
  input->SetWindowText(CString(Digits(kEditLimit).c_str()));
  input->SetFocus();
  input->SendMessage(EM_SETSEL, kEditLimit, kEditLimit);
  mfc::testing::Process();
  for (auto _ : state) mfc::testing::TypeText("7");
  if (mfc::testing::WindowText(input).GetLength() != kEditLimit)
    state.SkipWithError("the full line took a key");
}
BENCHMARK(BM_CalculatorInputRefusedKeystroke)->Unit(benchmark::kMicrosecond);

void SendKey(QWidget* widget, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(widget, &release);
  mfc::testing::Process();
}

void BM_PeerQLineEditKeystroke(benchmark::State& state) {
  const int length = static_cast<int>(state.range(0));
  static QLineEdit* peer = [] {
    CWnd* input = CalculatorInput();  // the same application, look and font
    input->SetFocus();
    mfc::testing::Process();
    auto* edit = new QLineEdit;
    edit->setFont(QApplication::focusWidget()->font());
    edit->setMaxLength(kEditLimit);
    edit->resize(360, 36);
    edit->show();
    edit->activateWindow();
    QApplication::setActiveWindow(edit);
    edit->setFocus();
    return edit;
  }();
  peer->setText(QString::fromStdString(Digits(length - 1)));
  peer->setCursorPosition(length - 1);
  mfc::testing::Process();
  for (auto _ : state) {
    SendKey(peer, Qt::Key_7, QStringLiteral("7"));
    SendKey(peer, Qt::Key_Backspace, QString(QChar(8)));
  }
  if (peer->text().size() != length - 1) state.SkipWithError("the peer did not take the keys back");
  state.counters["per_key"] = benchmark::Counter(
      2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PeerQLineEditKeystroke)->Arg(1000)->Arg(kEditLimit)->Unit(benchmark::kMicrosecond);

}  // namespace
