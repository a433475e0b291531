// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/calculus_page.h"

#include <optional>
#include <string>

#include "workbench/actions/calculus.h"
#include "workbench/pages/long_computation.h"
#include "workbench/pages/page_conventions.h"
#include "workbench/pages/page_events.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {
    IDC_PRECISION_LEVEL_LABEL,    IDC_DERIVATIVE_STEP_LABEL, IDC_DERIVATIVE_CLOSE_LABEL,
    IDC_DERIVATIVE_OPEN_LABEL,    IDC_DERIVATIVE_FX_LABEL,   IDC_DERIVATIVE_PRECISION_LABEL,
    IDC_INTEGRAL_PRECISION_LABEL, IDC_INTEGRAL_DX,           IDC_INTEGRAL_SIGN,
    IDC_DERIVATIVE_DEPTH_LABEL,   IDC_INTEGRAL_DEPTH_LABEL};
// The frames that lie on the page picture.
const int kFrameIds[] = {IDC_DERIVATIVE_GROUP, IDC_INTEGRAL_GROUP};

// Lists the controls in which Enter runs the integral. The result fields and the precision level
// are in neither group, so Enter there starts no computation. A new input field has to be added to
// its group's switch.
bool InIntegralGroup(int id) {
  switch (id) {
    case IDC_INTEGRAL_UPPER:
    case IDC_INTEGRAL_LOWER:
    case IDC_INTEGRAND:
    case IDC_INTEGRATE:
    case IDC_INTEGRAL_PRECISION:
    case IDC_INTEGRAL_DEPTH:
      return true;
    default:
      return false;
  }
}

bool InDerivativeGroup(int id) {
  switch (id) {
    case IDC_DERIVATIVE_EXPR:
    case IDC_DERIVATIVE_POINT:
    case IDC_DIFFERENTIATE:
    case IDC_DERIVATIVE_PRECISION:
    case IDC_DERIVATIVE_DEPTH:
    case IDC_DERIVATIVE_STEP:
      return true;
    default:
      return false;
  }
}

// The precision level's up-down control: its range and where it starts.
constexpr short kPrecisionLevelLowest = 1;
constexpr short kPrecisionLevelHighest = 4;
// Must lie within the range above, because OnInitDialog sets the range and then this position.
constexpr int kPrecisionLevelStart = 2;

}  // namespace

BEGIN_MESSAGE_MAP(CCalculusPage, CDialog)
ON_BN_CLICKED(IDC_INTEGRATE, OnIntegrate)
ON_BN_CLICKED(IDC_DIFFERENTIATE, OnDifferentiate)
END_MESSAGE_MAP()

CCalculusPage::CCalculusPage() : CDialog(IDD) {}

void CCalculusPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_DERIVATIVE_RESULT, m_derivativeResultEdit);
  DDX_Control(dx, IDC_INTEGRAL_RESULT, m_integralResultEdit);
  DDX_Control(dx, IDC_DERIVATIVE_EXPR, m_derivativeExpressionEdit);
  DDX_Control(dx, IDC_INTEGRAND, m_integrandEdit);
  DDX_Control(dx, IDC_PRECISION_LEVEL_SPIN, m_precisionLevelSpin);
  // Entry i of the identifiers goes with element i of the members, so a label added to the table
  // needs a larger kLabelCount in the header as well.
  DDX_Controls(dx, kLabelIds, m_labels);
  DDX_Controls(dx, kFrameIds, m_frames);
  // The order decides which values survive a field that does not parse: the
  // exchange stops there, and the fields after it keep their values.
  DDX_Text(dx, IDC_INTEGRAL_LOWER, m_lowerLimit);
  // For example, if this field holds no number, the lower limit has already been taken, while the
  // integrand and everything below keep their earlier values.
  DDX_Text(dx, IDC_INTEGRAL_UPPER, m_upperLimit);
  DDX_Text(dx, IDC_INTEGRAND, m_integrand);
  DDX_Text(dx, IDC_INTEGRAL_PRECISION, m_integralPrecision);
  DDX_Text(dx, IDC_DERIVATIVE_PRECISION, m_derivativePrecision);
  DDX_Text(dx, IDC_DERIVATIVE_EXPR, m_derivativeExpression);
  DDX_Text(dx, IDC_DERIVATIVE_STEP, m_initialStep);
  DDX_Text(dx, IDC_DERIVATIVE_POINT, m_point);
  DDX_Text(dx, IDC_INTEGRAL_DEPTH, m_integralDepth);
  DDX_Text(dx, IDC_DERIVATIVE_DEPTH, m_derivativeDepth);
  // The results travel with the inputs, so an UpdateData(FALSE) after either computation rewrites
  // both results and every input field.
  DDX_Text(dx, IDC_INTEGRAL_RESULT, m_integralResult);
  DDX_Text(dx, IDC_DERIVATIVE_RESULT, m_derivativeResult);
  DDX_Text(dx, IDC_PRECISION_LEVEL, m_precisionLevel);
}

BOOL CCalculusPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_signFont = CreatePageFont(80, 30, FW_BOLD, "Arial");
  m_textFont = CreatePageFont(30, 10, FW_BOLD, "Arial");
  SetPageFont(*this, *m_signFont, {IDC_INTEGRAL_SIGN});
  SetPageFont(*this, *m_textFont,
              {IDC_DERIVATIVE_FX_LABEL, IDC_DERIVATIVE_OPEN_LABEL, IDC_DERIVATIVE_CLOSE_LABEL,
               IDC_INTEGRAND, IDC_DERIVATIVE_EXPR, IDC_INTEGRAL_RESULT, IDC_DERIVATIVE_RESULT});
  SetFieldCaptions(*this, {{IDC_INTEGRAL_PRECISION, IDC_INTEGRAL_PRECISION_LABEL},
                           {IDC_INTEGRAL_DEPTH, IDC_INTEGRAL_DEPTH_LABEL},
                           {IDC_DERIVATIVE_STEP, IDC_DERIVATIVE_STEP_LABEL},
                           {IDC_DERIVATIVE_PRECISION, IDC_DERIVATIVE_PRECISION_LABEL},
                           {IDC_DERIVATIVE_DEPTH, IDC_DERIVATIVE_DEPTH_LABEL},
                           {IDC_PRECISION_LEVEL, IDC_PRECISION_LEVEL_LABEL}});
  // The buddy is attached before the position is set, because a spin control that writes its
  // buddy's text does so when the position changes.
  m_precisionLevelSpin.SetBuddy(GetDlgItem(IDC_PRECISION_LEVEL));
  m_precisionLevelSpin.SetRange(kPrecisionLevelLowest, kPrecisionLevelHighest);
  m_precisionLevelSpin.SetPos(kPrecisionLevelStart);
  return TRUE;
}

BOOL CCalculusPage::PreTranslateMessage(MSG* msg) {
  // The callback gets the focused control's identifier and answers whether it acted on Enter: true
  // after running a group's computation, false for a control of neither group.
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys, [this](int focused) {
    if (InIntegralGroup(focused))
      OnIntegrate();
    else if (InDerivativeGroup(focused))
      OnDifferentiate();
    else
      return false;
    return true;
  });
}

void CCalculusPage::OnIntegrate() {
  UpdateData(TRUE);
  // The computation works on these copies, so a change to the members while it runs cannot alter
  // its inputs.
  std::string integrand = m_integrand.str();
  double lower = m_lowerLimit, upper = m_upperLimit, precision = m_integralPrecision;
  int depth = m_integralDepth;
  // Stays empty unless the lambda below runs, which is how a computation that never started is
  // told from one that finished.
  std::optional<actions::ActionResult<>> outcome;
  const ComputationEnd end =
      RunLongComputation(this, "定积分", [&](math::ProgressMonitor& monitor) {
        // The monitor goes down into the integration, whose loops can ask it whether to go on;
        // this is how the user's cancel gets there.
        outcome = actions::calculus::Integrate(integrand, lower, upper, precision, depth, monitor);
      });
  // Tested before outcome, because the lambda may have stored something in a cancelled run as
  // well.
  if (end == ComputationEnd::kCancelled) {
    // No result stands beside an input it does not belong to; the fields
    // stay as they are.
    m_integralResult.Empty();
    // Writes this one control directly, since UpdateData(FALSE) would rewrite the input fields
    // too. The member is emptied as well, or the next exchange would bring the old result back.
    SetDlgItemText(IDC_INTEGRAL_RESULT, "");
    return;
  }
  if (!outcome) return;  // not run: every field and the result stay as they are
  ShowActionResult(*this, *outcome, m_integralResult);
  UpdateData(FALSE);
  // Sent last, when the fields already show the outcome.
  NotifyPageAction(*this, IDC_INTEGRATE, outcome->refused);
}

void CCalculusPage::OnDifferentiate() {
  UpdateData(TRUE);
  // At most twice the depth of evaluations (its edit is hidden): never long,
  // but it must not evaluate while another computation does.
  std::string expression = m_derivativeExpression.str();
  double point = m_point, step = m_initialStep, precision = m_derivativePrecision;
  int depth = m_derivativeDepth;
  std::optional<actions::ActionResult<>> outcome;
  // The monitor is left unused, so once started the derivative runs to its end. The return value
  // is not needed: an empty outcome is enough to tell that nothing ran.
  RunLongComputation(this, "微分", [&](math::ProgressMonitor&) {
    outcome = actions::calculus::Differentiate(expression, point, step, precision, depth);
  });
  if (!outcome) return;
  ShowActionResult(*this, *outcome, m_derivativeResult);
  UpdateData(FALSE);
  NotifyPageAction(*this, IDC_DIFFERENTIATE, outcome->refused);
}
