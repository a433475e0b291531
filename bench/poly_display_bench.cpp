// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomial page showing a 4900-term product: from the click on the
// compute button, through the worker's product and its report, the line and
// the rich edit filled with about 50,000 characters in two formats, to the
// rich edit painted. Beside it, in the same run: the worker's chain alone, and
// the rich edit filled one character at a time with a format change around
// every exponent digit, the way a plain rich edit is fed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <string>

#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/actions/polynomial.h"
#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_app.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/resources/resource.h"

namespace {

constexpr int kPolynomialPage = 10;

std::string Powers(char letter, int count) {
  std::string text(1, letter);
  for (int k = 2; k <= count; ++k) text += "+" + std::string(1, letter) + std::to_string(k);
  return text;
}

// 70 powers of x times 70 powers of y (or of z): 4900 terms in about 49,000
// columns. The benchmark takes turns between the two, so every display changes
// every character.
const std::string& LargestProduct(char second = 'y') {
  static const std::string withY = Powers('x', 70) + "*" + Powers('y', 70);
  static const std::string withZ = Powers('x', 70) + "*" + Powers('z', 70);
  return second == 'y' ? withY : withZ;
}

struct Program {
  std::unique_ptr<CMathloomApp> app;
  CDialog* page = nullptr;
  CRichEditCtrl* rich = nullptr;
};

// The whole program on the offscreen platform, with the polynomial page shown.
Program& TheProgram() {
  static Program* program = [] {
    mfc::testing::EnsureApplication();
    auto* p = new Program;
    p->app = std::make_unique<CMathloomApp>();
    p->app->InitInstance();
    auto* frame = static_cast<CMainFrame*>(p->app->m_pMainWnd);
    mfc::testing::ShowAndActivate(frame);
    frame->SendMessage(WM_COMMAND, ID_SHOW_POLYNOMIAL);
    mfc::testing::Process();
    p->page = static_cast<CMathloomView*>(frame->GetActiveView())->Page(kPolynomialPage);
    p->rich = static_cast<CRichEditCtrl*>(p->page->GetDlgItem(IDC_POLY_RICH_RESULT));
    return p;
  }();
  return *program;
}

bool Idle(CDialog* page) {
  CString caption;
  page->GetDlgItemText(IDC_POLY_COMPUTE, caption);
  return std::strcmp(caption, "\xbc\xc6\xcb\xe3(&P)") == 0;  // the compute caption, in GBK
}

void BM_Page4900Terms_ClickToPainted(benchmark::State& state) {
  Program& program = TheProgram();
  CWnd* button = program.page->GetDlgItem(IDC_POLY_COMPUTE);
  char second = 'y';
  for (auto _ : state) {
    second = second == 'y' ? 'z' : 'y';
    program.page->SetDlgItemText(IDC_POLY_INPUT, LargestProduct(second).c_str());
    auto start = std::chrono::steady_clock::now();
    mfc::testing::Click(button);
    while (!Idle(program.page)) mfc::testing::Process();
    program.rich->UpdateWindow();
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  CString terms;
  program.page->GetDlgItemText(IDC_POLY_TERMS, terms);
  if (terms != "4900") state.SkipWithError("expected 4900 terms");
  state.counters["characters"] = program.rich->GetWindowTextLength();
}
BENCHMARK(BM_Page4900Terms_ClickToPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

// What the worker does of the above; the rest is the report and the display.
void BM_Page4900Terms_WorkerChainOnly(benchmark::State& state) {
  for (auto _ : state) {
    auto result = actions::polynomial::Multiply(LargestProduct());
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(BM_Page4900Terms_WorkerChainOnly)->Unit(benchmark::kMillisecond);

// The same kind of characters and formats, one EM_REPLACESEL per picture
// column and two selection-format changes around every exponent digit, for
// 70 powers of x times the first n powers of y: each insertion lays the
// paragraph out again, so twice the terms take four times as long, and 4900
// terms would take minutes.
void BM_RichEditTerms_CharacterByCharacter(benchmark::State& state) {
  Program& program = TheProgram();
  const int powers = static_cast<int>(state.range(0)) / 70;
  auto result = actions::polynomial::Multiply(Powers('x', 70) + "*" + Powers('y', powers));
  const math::poly::PolyProduct& product = *result.payload.product;
  CHARFORMAT main{};
  main.cbSize = sizeof main;
  main.dwMask = CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_CHARSET;
  main.yHeight = 200;
  std::strcpy(main.szFaceName, "Arial");
  CHARFORMAT raised = main;
  raised.yHeight = 150;
  raised.yOffset = 100;
  for (auto _ : state) {
    program.rich->SetWindowText("");
    program.rich->SetSelectionCharFormat(main);
    for (int column = 0; column < product.picture_length; ++column) {
      char lower[2] = {product.picture.Lower(column), '\0'};
      char upper[2] = {product.picture.Upper(column), '\0'};
      if (lower[0] != ' ' || upper[0] == ' ') {
        program.rich->ReplaceSel(lower);
      } else {
        program.rich->SetSelectionCharFormat(raised);
        program.rich->ReplaceSel(upper);
        program.rich->SetSelectionCharFormat(main);
      }
    }
    program.rich->UpdateWindow();
  }
  state.counters["characters"] = program.rich->GetWindowTextLength();
}
BENCHMARK(BM_RichEditTerms_CharacterByCharacter)
    ->Arg(280)
    ->Arg(560)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
