// SPDX-License-Identifier: GPL-3.0-or-later
// The numeric pages with large pasted inputs, driven as a user drives them in
// the real program on Qt's offscreen platform: the click on the linear
// system's solve with 100 equations (about 150 KB of coefficients) in its edit,
// the statistics of a mebibyte of numbers, and the matrix page's product of
// two 100 × 100 matrices until the edit has painted it, then a page of
// scrolling through that product. Each beside its peer in the same run: the
// window-free computation on the same text, or a bare Qt edit doing the same
// painting, so the difference is what the page and its framework add.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/crt/number_format.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/actions/linear_system.h"
#include "workbench/actions/matrix.h"
#include "workbench/actions/statistics.h"
#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_app.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/math/matrix_operations.h"
#include "workbench/math/statistics.h"
#include "workbench/resources/resource.h"

namespace {

constexpr int kOrder = 100;

// Numbers in [-1, 1] with fifteen significant digits, as a pasted table has
// them, each followed by the separator given.
std::string RandomNumbers(int count, unsigned seed, int perLine, double diagonal = 0) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::string text;
  for (int k = 0; k < count; ++k) {
    const bool onDiagonal = diagonal != 0 && k / perLine == k % perLine;
    text += crt::Sprintf("%.15g", uniform(random) + (onDiagonal ? diagonal : 0.0));
    text += (k + 1) % perLine == 0 ? "\r\n" : " ";
  }
  return text;
}

// A dominant diagonal keeps the system far from singular.
const std::string& SystemText() {
  static const std::string text =
      RandomNumbers(kOrder * (kOrder + 1), 1, kOrder + 1, static_cast<double>(kOrder));
  return text;
}

const std::string& MebibyteOfNumbers() {
  static const std::string text = [] {
    std::string numbers;
    for (unsigned seed = 2; numbers.size() < 1024 * 1024; ++seed)
      numbers += RandomNumbers(1000, seed, 10);
    return numbers;
  }();
  return text;
}

const std::string& MatrixText() {
  static const std::string text = RandomNumbers(kOrder * kOrder, 3, kOrder);
  return text;
}

// The whole program, started once for every benchmark of the run.
class Program {
 public:
  static Program& Get() {
    static Program program;
    return program;
  }

  // The peers' bare windows take the activation; the page gets it back.
  CDialog* Show(UINT command, int index) {
    mfc::testing::ShowAndActivate(frame_);
    frame_->SendMessage(WM_COMMAND, command);
    mfc::testing::Process();
    return view_->Page(index);
  }

  // Pastes the text over what the edit holds, with Ctrl+V.
  void Paste(CDialog* page, int id, const std::string& text) {
    clipboard_.text = text;
    page->GetDlgItem(id)->SetFocus();
    page->GetDlgItem(id)->SendMessage(EM_SETSEL, 0, -1);
    mfc::testing::PressKey('V', MK_CONTROL);
  }
  void Type(CDialog* page, int id, const char* text) {
    page->GetDlgItem(id)->SetFocus();
    page->GetDlgItem(id)->SendMessage(EM_SETSEL, 0, -1);
    mfc::testing::TypeText(text);
  }
  void Choose(CDialog* page, int id, int index) {
    page->GetDlgItem(id)->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
  }

 private:
  Program() {
    mfc::testing::EnsureApplication();
    app_ = std::make_unique<CMathloomApp>();
    app_->InitInstance();
    frame_ = static_cast<CMainFrame*>(app_->m_pMainWnd);
    mfc::testing::ShowAndActivate(frame_);
    view_ = static_cast<CMathloomView*>(frame_->GetActiveView());
  }

  std::unique_ptr<CMathloomApp> app_;
  CMainFrame* frame_ = nullptr;
  CMathloomView* view_ = nullptr;
  mfc::testing::ClipboardRecorder clipboard_;
  mfc::testing::MessageBoxRecorder boxes_;  // nothing is asked; a stray box must not block
};

QWidget* WidgetOf(CDialog* page, int id) {
  return page->GetDlgItem(id)->m_hWnd->widget();
}

void BM_LinearSystemPageSolves100Equations(benchmark::State& state) {
  Program& program = Program::Get();
  CDialog* page = program.Show(ID_SHOW_LINEAR_SYSTEM, 5);
  program.Type(page, IDC_LINSYS_VARIABLES, "100");
  CWnd* solve = page->GetDlgItem(IDC_LINSYS_SOLVE);
  // Each solve follows a paste, as a user's does: the edit's text is new to
  // the page every time.
  for (auto _ : state) {
    state.PauseTiming();
    program.Paste(page, IDC_LINSYS_TEXT, SystemText());
    state.ResumeTiming();
    mfc::testing::Click(solve);
  }
  if (page->GetDlgItem(IDC_LINSYS_SOLUTIONS)->SendMessage(LB_GETCOUNT) != kOrder)
    state.SkipWithError("the system was not solved");
  state.SetLabel(std::to_string(SystemText().size()) + " bytes");
}
BENCHMARK(BM_LinearSystemPageSolves100Equations)->Unit(benchmark::kMillisecond);

void BM_PeerLinearSystemWithoutWindow(benchmark::State& state) {
  static math::LinearSystemGrid grid;
  for (auto _ : state) {
    auto result = actions::linear_system::Solve(kOrder, SystemText(), grid);
    benchmark::DoNotOptimize(result.payload.lines.data());
  }
}
BENCHMARK(BM_PeerLinearSystemWithoutWindow)->Unit(benchmark::kMillisecond);

void BM_StatisticsPageComputesAMebibyte(benchmark::State& state) {
  Program& program = Program::Get();
  CDialog* page = program.Show(ID_SHOW_STATISTICS, 6);
  program.Choose(page, IDC_STAT_KIND, math::StatisticDeviation);
  CWnd* compute = page->GetDlgItem(IDC_STAT_COMPUTE);
  for (auto _ : state) {
    state.PauseTiming();
    program.Paste(page, IDC_STAT_DATA, MebibyteOfNumbers());
    state.ResumeTiming();
    mfc::testing::Click(compute);
  }
  state.SetLabel(std::to_string(MebibyteOfNumbers().size()) + " bytes");
}
BENCHMARK(BM_StatisticsPageComputesAMebibyte)->Unit(benchmark::kMillisecond);

void BM_PeerStatisticsWithoutWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto result = actions::statistics::Compute(math::StatisticDeviation, MebibyteOfNumbers());
    benchmark::DoNotOptimize(result.payload);
  }
}
BENCHMARK(BM_PeerStatisticsWithoutWindow)->Unit(benchmark::kMillisecond);

void BM_StatisticsPagePastesAMebibyte(benchmark::State& state) {
  Program& program = Program::Get();
  CDialog* page = program.Show(ID_SHOW_STATISTICS, 6);
  for (auto _ : state) program.Paste(page, IDC_STAT_DATA, MebibyteOfNumbers());
}
BENCHMARK(BM_StatisticsPagePastesAMebibyte)->Unit(benchmark::kMillisecond);

void BM_PeerBareEditPastesAMebibyte(benchmark::State& state) {
  mfc::testing::EnsureApplication();
  QPlainTextEdit edit;
  edit.resize(570, 286);
  edit.show();
  const QString text = mfc::native::FromEditText(MebibyteOfNumbers());
  for (auto _ : state) {
    edit.selectAll();
    edit.insertPlainText(text);
    mfc::testing::Process();
  }
}
BENCHMARK(BM_PeerBareEditPastesAMebibyte)->Unit(benchmark::kMillisecond);

// Two 100 × 100 matrices in the list, chosen as the operands of the product.
CDialog* MatrixPageWithOperands() {
  Program& program = Program::Get();
  CDialog* page = program.Show(ID_SHOW_MATRIX, 1);
  if (page->GetDlgItem(IDC_MATRIX_OPERAND_A)->SendMessage(CB_GETCOUNT) == 0) {
    for (const char* name : {"P", "Q"}) {
      program.Paste(page, IDC_MATRIX_TEXT, MatrixText());
      program.Type(page, IDC_MATRIX_NAME, name);
      program.Type(page, IDC_MATRIX_ROWS, "100");
      program.Type(page, IDC_MATRIX_COLS, "100");
      mfc::testing::Click(page->GetDlgItem(IDC_MATRIX_ADD));
    }
  }
  program.Choose(page, IDC_MATRIX_OPERAND_A, 0);
  program.Choose(page, IDC_MATRIX_OPERAND_B, 1);
  return page;
}

// From the click to the painted edit. Each product is the same text, which the
// exchange would not write again, so the edit is emptied before each click.
void BM_MatrixPageShowsTheProductOfOrder100(benchmark::State& state) {
  CDialog* page = MatrixPageWithOperands();
  CWnd* product = page->GetDlgItem(IDC_MATRIX_PRODUCT);
  QWidget* edit = WidgetOf(page, IDC_MATRIX_TEXT);
  for (auto _ : state) {
    state.PauseTiming();
    page->GetDlgItem(IDC_MATRIX_TEXT)->SetWindowText("");
    mfc::testing::Process();
    state.ResumeTiming();
    mfc::testing::Click(product);
    edit->repaint();
  }
  state.SetLabel(std::to_string(page->GetDlgItem(IDC_MATRIX_TEXT)->GetWindowTextLength()) +
                 " bytes");
}
BENCHMARK(BM_MatrixPageShowsTheProductOfOrder100)->Unit(benchmark::kMillisecond);

void BM_PeerProductWithoutWindow(benchmark::State& state) {
  MatrixPageWithOperands();
  for (auto _ : state) {
    auto result = actions::matrix::Run(math::kMatrixProduct, 0, 1);
    benchmark::DoNotOptimize(result.text.data());
  }
}
BENCHMARK(BM_PeerProductWithoutWindow)->Unit(benchmark::kMillisecond);

// One page down through the product and its paint, wrapping round at the end.
void ScrollPages(benchmark::State& state, QPlainTextEdit* edit) {
  QScrollBar* bar = edit->verticalScrollBar();
  for (auto _ : state) {
    bar->setValue(bar->value() >= bar->maximum() ? 0 : bar->value() + bar->pageStep());
    edit->viewport()->repaint();
  }
  state.SetLabel(std::to_string(bar->maximum() + bar->pageStep()) + " lines");
}

void BM_MatrixPageScrollsThroughTheProduct(benchmark::State& state) {
  CDialog* page = MatrixPageWithOperands();
  mfc::testing::Click(page->GetDlgItem(IDC_MATRIX_PRODUCT));
  ScrollPages(state, static_cast<QPlainTextEdit*>(WidgetOf(page, IDC_MATRIX_TEXT)));
}
BENCHMARK(BM_MatrixPageScrollsThroughTheProduct)->Unit(benchmark::kMicrosecond);

void BM_PeerBareEditScrollsThroughTheProduct(benchmark::State& state) {
  CDialog* page = MatrixPageWithOperands();
  mfc::testing::Click(page->GetDlgItem(IDC_MATRIX_PRODUCT));
  QWidget* pageEdit = WidgetOf(page, IDC_MATRIX_TEXT);
  QPlainTextEdit edit;
  edit.setFont(pageEdit->font());
  edit.resize(pageEdit->size());
  edit.setPlainText(static_cast<QPlainTextEdit*>(pageEdit)->toPlainText());
  edit.show();
  mfc::testing::Process();
  ScrollPages(state, &edit);
}
BENCHMARK(BM_PeerBareEditScrollsThroughTheProduct)->Unit(benchmark::kMicrosecond);

}  // namespace
