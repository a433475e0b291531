// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/series_page.h"

#include <optional>
#include <string>

#include "workbench/actions/series.h"
#include "workbench/pages/long_computation.h"
#include "workbench/pages/page_conventions.h"
#include "workbench/pages/page_events.h"

namespace {

// The frames and labels that lie on the page picture.
const int kFrameIds[] = {IDC_SERIES_SUM_GROUP, IDC_SERIES_PRODUCT_GROUP};
const int kLabelIds[] = {IDC_SERIES_PRODUCT_STEP_LABEL, IDC_SERIES_SUM_STEP_LABEL,
                         IDC_SERIES_SUM_SIGN, IDC_SERIES_PRODUCT_SIGN};

// Covers the button and the result as well as the input fields, so the action key runs the sum
// from anywhere in its group. A control added to the group has to be listed here.
bool InSumGroup(int id) {
  switch (id) {
    case IDC_SERIES_SUM_END:
    case IDC_SERIES_SUM_START:
    case IDC_SERIES_SUM_TERM:
    case IDC_SERIES_SUM:
    case IDC_SERIES_SUM_RESULT:
    case IDC_SERIES_SUM_STEP:
      return true;
    default:
      return false;
  }
}

bool InProductGroup(int id) {
  switch (id) {
    case IDC_SERIES_PRODUCT_END:
    case IDC_SERIES_PRODUCT_START:
    case IDC_SERIES_PRODUCT_TERM:
    case IDC_SERIES_PRODUCT:
    case IDC_SERIES_PRODUCT_RESULT:
    case IDC_SERIES_PRODUCT_STEP:
      return true;
    default:
      return false;
  }
}

}  // namespace

BEGIN_MESSAGE_MAP(CSeriesPage, CDialog)
ON_BN_CLICKED(IDC_SERIES_SUM, OnSum)
ON_BN_CLICKED(IDC_SERIES_PRODUCT, OnProduct)
END_MESSAGE_MAP()

CSeriesPage::CSeriesPage() : CDialog(IDD) {}

// Each pass exchanges both groups, whichever button was pressed. The controls are attached before
// any text is moved.
void CSeriesPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_SERIES_SUM_RESULT, m_sumResultEdit);
  DDX_Control(dx, IDC_SERIES_PRODUCT_RESULT, m_productResultEdit);
  DDX_Control(dx, IDC_SERIES_SUM_TERM, m_sumTermEdit);
  DDX_Control(dx, IDC_SERIES_PRODUCT_TERM, m_productTermEdit);
  DDX_Controls(dx, kFrameIds, m_frames);
  DDX_Controls(dx, kLabelIds, m_labels);
  // The order decides which values survive a field that does not parse: the
  // exchange stops there, and the fields after it keep their values.
  DDX_Text(dx, IDC_SERIES_PRODUCT_START, m_productStart);
  // For example, if the product's end does not parse, its start is already updated, while its term
  // and everything exchanged below keep their former values.
  DDX_Text(dx, IDC_SERIES_PRODUCT_END, m_productEnd);
  DDX_Text(dx, IDC_SERIES_PRODUCT_TERM, m_productTerm);
  DDX_Text(dx, IDC_SERIES_SUM_START, m_sumStart);
  DDX_Text(dx, IDC_SERIES_SUM_END, m_sumEnd);
  DDX_Text(dx, IDC_SERIES_SUM_TERM, m_sumTerm);
  DDX_Text(dx, IDC_SERIES_PRODUCT_STEP, m_productStep);
  DDX_Text(dx, IDC_SERIES_SUM_STEP, m_sumStep);
  // The results are exchanged as text, so one that is not a finite number cannot fail a number
  // prompt when it is read back.
  DDX_Text(dx, IDC_SERIES_PRODUCT_RESULT, m_productResult);
  DDX_Text(dx, IDC_SERIES_SUM_RESULT, m_sumResult);
}

BOOL CSeriesPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // Both fonts are members because a control uses the font it is given without owning it; they
  // have to last as long as the controls.
  m_signFont = CreatePageFont(70, 30, FW_MEDIUM, "Bookman Old Style");
  m_textFont = CreatePageFont(30, 10, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont,
              {IDC_SERIES_SUM_RESULT, IDC_SERIES_PRODUCT_RESULT, IDC_SERIES_SUM_TERM,
               IDC_SERIES_PRODUCT_TERM});
  SetPageFont(*this, *m_signFont, {IDC_SERIES_SUM_SIGN, IDC_SERIES_PRODUCT_SIGN});
  SetFieldCaptions(*this, {{IDC_SERIES_SUM_STEP, IDC_SERIES_SUM_STEP_LABEL},
                           {IDC_SERIES_PRODUCT_STEP, IDC_SERIES_PRODUCT_STEP_LABEL}});
  return TRUE;
}

BOOL CSeriesPage::PreTranslateMessage(MSG* msg) {
  // The focused control's id decides which series runs, through the same handlers as the buttons.
  // The answer is false when the focus lies in neither group.
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys, [this](int focused) {
    if (InSumGroup(focused))
      OnSum();
    else if (InProductGroup(focused))
      OnProduct();
    else
      return false;
    return true;
  });
}

void CSeriesPage::OnSum() {
  UpdateData(TRUE);
  Accumulate(m_sumTerm, m_sumStart, m_sumEnd, m_sumStep, '+', "求和", m_sumResult);
}

void CSeriesPage::OnProduct() {
  UpdateData(TRUE);
  Accumulate(m_productTerm, m_productStart, m_productEnd, m_productStep, '*', "求积",
             m_productResult);
}

// Runs either series. The order matters: the listener is told before the run, the result is
// written to the fields after it, and only then is the action reported.
void CSeriesPage::Accumulate(const CString& term, double start, double end, double step,
                             char operation, const char* title, CString& result) {
  std::string text = term.str();
  const int action = operation == '+' ? IDC_SERIES_SUM : IDC_SERIES_PRODUCT;
  // May be null, as when the picture window is closed. The listener owns the observer, and the
  // page only lends it to the computation.
  SeriesObserver* observer = NotifySeriesStarting(*this, action, text, start, end, step, operation);
  // Stays empty unless the computation really ran, which tells a run that never started from one
  // that was refused.
  std::optional<actions::ActionResult<>> outcome;
  const ComputationEnd ended = RunLongComputation(this, title, [&](math::ProgressMonitor& monitor) {
    outcome = actions::series::Compute(text, start, end, step, operation, monitor, observer);
  });
  if (ended == ComputationEnd::kCancelled) {
    // No result stands beside an input it does not belong to; the fields
    // stay as they are.
    result.Empty();
    // Only this one control is written: UpdateData(FALSE) would rewrite every field from the
    // members. No action is reported either, so the page's stored picture is neither replaced nor
    // marked old.
    SetDlgItemText(operation == '+' ? IDC_SERIES_SUM_RESULT : IDC_SERIES_PRODUCT_RESULT, "");
    return;
  }
  if (!outcome) return;  // not run: every field and the result stay as they are
  ShowActionResult(*this, *outcome, result);
  UpdateData(FALSE);
  // Comes after UpdateData because a listener may read the page's controls, as the picture window
  // does when it gathered no picture during the run.
  NotifyPageAction(*this, action, outcome->refused);
}
