// SPDX-License-Identifier: GPL-3.0-or-later
// The integral and derivative page as a user drives it: fields typed in,
// Enter in a field or a click on a compute button, the message boxes and the
// result boxes; and a long integral left through its progress window.
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/crt/number_read.h"
#include "platform/win32/codepage.h"
#include "workbench/pages/tests/calculus_page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

using mfc::testing::Click;
using mfc::testing::PressKey;

const char kIntegralMeaningless[] = "所求的定积分在指定精度和深度下无意义";
const char kDerivativeMeaningless[] = "所求的微分在指定精度和深度下无意义";

class CalculusPageTest : public FieldPageTest {
 protected:
  void SetUp() override {
    FieldPageTest::SetUp();
    Open(ID_SHOW_CALCULUS, 3);
  }

  // Fills the integral's fields and presses Enter in the integrand.
  CString Integrate(const char* lower, const char* upper, const char* integrand,
                    const char* precision = "0.0001", const char* depth = "10") {
    Fill(IDC_INTEGRAL_LOWER, lower);
    Fill(IDC_INTEGRAL_UPPER, upper);
    Fill(IDC_INTEGRAND, integrand);
    Fill(IDC_INTEGRAL_PRECISION, precision);
    Fill(IDC_INTEGRAL_DEPTH, depth);
    EnterIn(IDC_INTEGRAND);
    return Text(IDC_INTEGRAL_RESULT);
  }

  // Fills the derivative's fields and presses Enter in the point.
  CString Differentiate(const char* expression, const char* point, const char* step = "0.01",
                        const char* precision = "0.0001") {
    Fill(IDC_DERIVATIVE_EXPR, expression);
    Fill(IDC_DERIVATIVE_POINT, point);
    Fill(IDC_DERIVATIVE_STEP, step);
    Fill(IDC_DERIVATIVE_PRECISION, precision);
    EnterIn(IDC_DERIVATIVE_POINT);
    return Text(IDC_DERIVATIVE_RESULT);
  }
};

TEST_F(CalculusPageTest, FieldsStartWithTheirInitialValues) {
  const std::pair<int, const char*> fields[] = {
      {IDC_INTEGRAL_LOWER, "0"},     {IDC_INTEGRAL_UPPER, "0"},
      {IDC_INTEGRAND, ""},           {IDC_INTEGRAL_PRECISION, "0.0001"},
      {IDC_INTEGRAL_DEPTH, "10"},    {IDC_INTEGRAL_RESULT, ""},
      {IDC_DERIVATIVE_EXPR, ""},     {IDC_DERIVATIVE_POINT, "0"},
      {IDC_DERIVATIVE_STEP, "0.01"}, {IDC_DERIVATIVE_PRECISION, "0.0001"},
      {IDC_DERIVATIVE_DEPTH, "10"},  {IDC_DERIVATIVE_RESULT, ""},
      {IDC_PRECISION_LEVEL, "2"},
  };
  for (const auto& [id, text] : fields) EXPECT_EQ(Text(id), text) << id;
  // The precision level, its caption and its up-down control stay hidden, as
  // do the derivative's depth and its caption.
  for (int id : {IDC_PRECISION_LEVEL, IDC_PRECISION_LEVEL_LABEL, IDC_PRECISION_LEVEL_SPIN,
                 IDC_DERIVATIVE_DEPTH, IDC_DERIVATIVE_DEPTH_LABEL})
    EXPECT_FALSE(Item(id)->IsWindowVisible()) << id;
  // The page's own up-down control object.
  auto* spin = static_cast<CSpinButtonCtrl*>(Item(IDC_PRECISION_LEVEL_SPIN));
  int lower = 0, upper = 0;
  spin->GetRange(lower, upper);
  EXPECT_EQ(spin->GetBuddy()->GetDlgCtrlID(), IDC_PRECISION_LEVEL);
  EXPECT_EQ(std::make_pair(lower, upper), std::make_pair(1, 4));
}

TEST_F(CalculusPageTest, IntegralsThroughTheRombergTable) {
  struct Case {
    const char* lower;
    const char* upper;
    const char* integrand;
    const char* precision;
    const char* depth;
    const char* shown;
  };
  const Case cases[] = {
      {"0", "1", "x^2", "0.0001", "10", "0.333333333333333"},  // the third row meets it
      {"0", "1", "x^4", "0.0001", "3", kIntegralMeaningless},
      {"0", "1", "x^4", "0.0001", "4", "0.2"},
      {"0", "1", "x", "0.0001", "1", kIntegralMeaningless},  // one trapezoid is never enough
      {"0", "1", "x", "0.0001", "2", "0.5"},
      {"0", "1", "x^2", "0.0001", "2", kIntegralMeaningless},
      {"1", "0", "1", "0.0001", "10", "-1"},
      {"2", "2", "x", "0.0001", "10", "0"},
      {"0", "1", "1/x", "0.0001", "10", "除数为零错误"},         // at the lower end
      {"-1", "1", "1/x", "0.0001", "10", "除数为零错误"},        // in the first row, which meets it
      {"-1", "3", "1/x", "0.0001", "10", kIntegralMeaningless},  // in the third row, which does not
      {"0", "1", "4/(1+x^2)", "1e-12", "10", kIntegralMeaningless},
      {"0", "1", "", "0.0001", "10", "表达式输入错误"},
  };
  mfc::testing::MessageBoxRecorder boxes;
  for (const Case& c : cases) {
    EXPECT_EQ(Integrate(c.lower, c.upper, c.integrand, c.precision, c.depth), c.shown)
        << c.integrand << " from " << c.lower << " to " << c.upper << ", depth " << c.depth;
  }
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CalculusPageTest, PiFromItsIntegralAndThePrecisionWrittenBack) {
  CString pi = Integrate("0", "1", "4/(1+x^2)", "1e-9");
  EXPECT_NEAR(std::atof(pi), 3.14159265358979, 1e-10) << pi.str();
  EXPECT_EQ(Text(IDC_INTEGRAL_PRECISION), "1e-009");
  Integrate("0", "1", "x^2", "1e-4");
  EXPECT_EQ(Text(IDC_INTEGRAL_PRECISION), "0.0001");
}

TEST_F(CalculusPageTest, PrecisionAndDepthMustBePositive) {
  Integrate("0", "1", "x^2");
  struct Case {
    const char* precision;
    const char* depth;
    const char* message;
  };
  const Case cases[] = {
      {"0", "0", "精度值必须为正数"},  // the precision is checked first, and alone
      {"-1", "10", "精度值必须为正数"},
      {"0.0001", "0", "深度值必须为正整数"},
  };
  for (const Case& c : cases) {
    mfc::testing::MessageBoxRecorder boxes;
    Fill(IDC_INTEGRAL_PRECISION, c.precision);
    Fill(IDC_INTEGRAL_DEPTH, c.depth);
    Click(Item(IDC_INTEGRATE));
    ASSERT_EQ(boxes.shown.size(), 1u) << c.precision << ", " << c.depth;
    EXPECT_EQ(boxes.shown[0].text, c.message);
    EXPECT_EQ(boxes.shown[0].caption, "Mathloom");
    EXPECT_EQ(boxes.shown[0].type, static_cast<UINT>(MB_OK));
    EXPECT_EQ(Text(IDC_INTEGRAL_RESULT), "0.333333333333333");  // kept
  }
  // The derivative checks its own precision with the same message.
  mfc::testing::MessageBoxRecorder boxes;
  Fill(IDC_DERIVATIVE_PRECISION, "0");
  Click(Item(IDC_DIFFERENTIATE));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "精度值必须为正数");
  EXPECT_EQ(Text(IDC_DERIVATIVE_PRECISION), "0");
}

// The exchange runs lower, upper, integrand, precisions, ...: a field that does
// not parse stops it there, so the ones before take the typed values and the
// rest keep theirs, and the handler still computes with them.
TEST_F(CalculusPageTest, AFieldThatDoesNotParseKeepsItsValueAndThoseAfterIt) {
  Integrate("0", "1", "x^2");
  Fill(IDC_INTEGRAL_LOWER, "1");
  Fill(IDC_INTEGRAL_UPPER, "one");
  Fill(IDC_INTEGRAND, "x^4");
  Fill(IDC_INTEGRAL_DEPTH, "3");
  mfc::testing::MessageBoxRecorder boxes;
  EnterIn(IDC_INTEGRAND);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, win32::Utf8ToGbk(crt::kPromptNumberUtf8).c_str());
  // The integral of x^2 from 1 to 1, with the depth of 10 kept.
  EXPECT_EQ(Text(IDC_INTEGRAL_RESULT), "0");
  EXPECT_EQ(Text(IDC_INTEGRAL_LOWER), "1");
  EXPECT_EQ(Text(IDC_INTEGRAL_UPPER), "1");
  EXPECT_EQ(Text(IDC_INTEGRAND), "x^2");
  EXPECT_EQ(Text(IDC_INTEGRAL_DEPTH), "10");
}

TEST_F(CalculusPageTest, DerivativesByCentralDifferences) {
  mfc::testing::MessageBoxRecorder boxes;
  EXPECT_EQ(Differentiate("abs(x)", "0"), "0");  // the first quotient is 0, compared with 0
  // The second quotient, sin(0.005)/0.005, is accepted: not 1.
  CString sine = Differentiate("sin(x)", "0");
  EXPECT_EQ(sine.str().substr(0, 12), "0.9999958333") << sine.str();
  EXPECT_EQ(Differentiate("x^2", "1", "0"), kDerivativeMeaningless);
  EXPECT_EQ(Differentiate("ln(x)", "0"), "运算结果无意义");  // ln(-0.01)
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(CalculusPageTest, OnlyTheDerivativesOwnPrecisionActsOnIt) {
  CString fine = Differentiate("sin(x)", "0");
  Fill(IDC_INTEGRAL_PRECISION, "1");
  Fill(IDC_INTEGRAL_DEPTH, "1");
  EnterIn(IDC_DERIVATIVE_POINT);
  EXPECT_EQ(Text(IDC_DERIVATIVE_RESULT), fine);
  // With a precision of 1 the first quotient, sin(0.01)/0.01, is accepted.
  CString coarse = Differentiate("sin(x)", "0", "0.01", "1");
  EXPECT_NE(coarse, fine);
  EXPECT_EQ(coarse.str().substr(0, 10), "0.99998333") << coarse.str();
}

TEST_F(CalculusPageTest, EnterComputesTheGroupOfTheFocusedField) {
  Fill(IDC_INTEGRAND, "x");
  Fill(IDC_INTEGRAL_UPPER, "2");
  Fill(IDC_DERIVATIVE_EXPR, "2*x");
  for (int id : {IDC_INTEGRAL_LOWER, IDC_INTEGRAL_UPPER, IDC_INTEGRAND, IDC_INTEGRAL_PRECISION,
                 IDC_INTEGRAL_DEPTH, IDC_INTEGRATE}) {
    page_->SetDlgItemText(IDC_INTEGRAL_RESULT, "");
    EnterIn(id);
    EXPECT_EQ(Text(IDC_INTEGRAL_RESULT), "2") << id;
    EXPECT_EQ(Text(IDC_DERIVATIVE_RESULT), "") << id;
  }
  for (int id : {IDC_DERIVATIVE_EXPR, IDC_DERIVATIVE_POINT, IDC_DIFFERENTIATE,
                 IDC_DERIVATIVE_PRECISION, IDC_DERIVATIVE_STEP}) {
    page_->SetDlgItemText(IDC_DERIVATIVE_RESULT, "");
    EnterIn(id);
    EXPECT_EQ(Text(IDC_DERIVATIVE_RESULT), "2") << id;
  }
  // In a result box Enter does nothing at all.
  page_->SetDlgItemText(IDC_INTEGRAL_RESULT, "");
  page_->SetDlgItemText(IDC_DERIVATIVE_RESULT, "");
  EnterIn(IDC_INTEGRAL_RESULT);
  EnterIn(IDC_DERIVATIVE_RESULT);
  EXPECT_EQ(Text(IDC_INTEGRAL_RESULT), "");
  EXPECT_EQ(Text(IDC_DERIVATIVE_RESULT), "");
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(page_->IsWindowVisible());
}

// A depth of 40 with a precision no row meets asks for 2^39 evaluations, hours
// of work: the progress window takes the user, the page keeps repainting
// behind it, and Cancel leaves every field as it was before the click and
// empties the result box, whose value belonged to the fields before.
TEST_F(CalculusPageTest, ALongIntegralCanBeCancelled) {
  Integrate("0", "1", "x^2");
  Fill(IDC_INTEGRAND, "4/(1+x^2)");
  Fill(IDC_INTEGRAL_PRECISION, "1.0e-300");
  Fill(IDC_INTEGRAL_DEPTH, "40");
  Fill(IDC_DERIVATIVE_EXPR, "x");
  page_probe::PaintCounter paints(page_);
  int paints_while_computing = 0;
  CString caption, note, derivativeMeanwhile;
  mfc::testing::MessageBoxRecorder boxes;
  bool shown = CancelWhenProgressShows(
      [&] { EnterIn(IDC_INTEGRAND); },
      [&](CDialog& progress) {
        caption = mfc::testing::WindowText(&progress);
        note = mfc::testing::ItemText(&progress, IDC_PROGRESS_TEXT);
        int before = paints.Paints();
        page_->Invalidate();
        mfc::testing::ProcessUntil([&] { return paints.Paints() > before; });
        paints_while_computing = paints.Paints() - before;
        // A screen reader presses the derivative's button
        // behind the window: it must not evaluate now.
        page_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DIFFERENTIATE, BN_CLICKED),
                           reinterpret_cast<LPARAM>(Item(IDC_DIFFERENTIATE)->m_hWnd));
        derivativeMeanwhile = Text(IDC_DERIVATIVE_RESULT);
      });
  ASSERT_TRUE(shown);
  EXPECT_EQ(caption, "定积分");
  EXPECT_EQ(note, "正在计算……");
  EXPECT_GT(paints_while_computing, 0);
  EXPECT_EQ(derivativeMeanwhile, "");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Text(IDC_INTEGRAND), "4/(1+x^2)");
  EXPECT_EQ(Text(IDC_INTEGRAL_PRECISION), "1.0e-300");  // not written back as "1e-300"
  EXPECT_EQ(Text(IDC_INTEGRAL_DEPTH), "40");
  EXPECT_EQ(Text(IDC_INTEGRAL_RESULT), "");
  EXPECT_EQ(mfc::testing::FocusId(), IDC_INTEGRAND);
  // Then the page computes as ever.
  CString pi = Integrate("0", "1", "4/(1+x^2)", "1e-9", "10");
  EXPECT_NEAR(std::atof(pi), 3.14159265358979, 1e-10) << pi.str();
}

}  // namespace
