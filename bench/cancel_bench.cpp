// SPDX-License-Identifier: GPL-3.0-or-later
// How soon Cancel in the progress window of a long integral gives the window
// back: from the click on "取消" to the page's handler having returned (the
// worker noticing, the window closing, the worker joined), measured inside
// the real program on Qt's offscreen platform. The peer is what bounds the
// worker's part: the 1024 evaluations between two of its reports.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_app.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/engine/evaluation.h"
#include "workbench/math/progress.h"
#include "workbench/resources/resource.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_CancelALongIntegral(benchmark::State& state) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  mfc::testing::EnsureApplication();
  CMathloomApp app;
  app.InitInstance();
  auto* frame = static_cast<CMainFrame*>(app.m_pMainWnd);
  mfc::testing::ShowAndActivate(frame);
  frame->SendMessage(WM_COMMAND, ID_SHOW_CALCULUS);
  CDialog* page = static_cast<CMathloomView*>(frame->GetActiveView())->Page(3);
  page->SetDlgItemText(IDC_INTEGRAL_UPPER, "1");
  page->SetDlgItemText(IDC_INTEGRAND, "4/(1+x^2)");
  page->SetDlgItemText(IDC_INTEGRAL_PRECISION, "1e-300");
  page->SetDlgItemText(IDC_INTEGRAL_DEPTH, "40");
  Clock::time_point clicked;
  mfc::SetModalDialogHook([&](CDialog& progress) {
    mfc::testing::Process(20);  // the window is up and painted, as a user sees it
    clicked = Clock::now();
    mfc::testing::Click(progress.GetDlgItem(IDCANCEL));
  });
  for (auto _ : state) {
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_INTEGRATE, BN_CLICKED),
                      reinterpret_cast<LPARAM>(page->GetDlgItem(IDC_INTEGRATE)->m_hWnd));
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - clicked).count());
  }
  mfc::SetModalDialogHook(nullptr);
  frame->DestroyWindow();
  mfc::testing::Process();
}
// Each run waits the half second before the progress window appears.
BENCHMARK(BM_CancelALongIntegral)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_EvaluationsBetweenTwoReports(benchmark::State& state) {
  engine::SetCurrentExpression("4/(1+x^2)");
  for (auto _ : state) {
    double sum = 0;
    for (std::uint64_t c = 1; c <= math::kEvaluationsPerReport; ++c)
      sum = engine::EvaluateAtX(static_cast<double>(2 * c - 1) / (1 << 20)) + sum;
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_EvaluationsBetweenTwoReports)->Unit(benchmark::kMicrosecond);

}  // namespace
