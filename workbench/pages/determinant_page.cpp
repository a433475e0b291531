// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/determinant_page.h"

#include "workbench/actions/determinant.h"
#include "workbench/pages/page_conventions.h"
#include "workbench/pages/result_field.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_DET_PROMPT, IDC_DET_ORDER_LABEL};

}  // namespace

BEGIN_MESSAGE_MAP(CDeterminantPage, CDialog)
ON_BN_CLICKED(IDC_DET_EVALUATE, OnEvaluateDeterminant)
END_MESSAGE_MAP()

CDeterminantPage::CDeterminantPage() : CDialog(IDD) {}

void CDeterminantPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_DET_VALUE, m_valueEdit);
  DDX_Control(dx, IDC_DET_ORDER, m_orderEdit);
  DDX_Control(dx, IDC_DET_TEXT, m_textEdit);
  DDX_Controls(dx, kLabelIds, m_labels);
  DDX_Text(dx, IDC_DET_TEXT, m_text);
  DDX_ResultNumber(dx, IDC_DET_VALUE, m_value);
  DDX_Text(dx, IDC_DET_ORDER, m_order);
}

BOOL CDeterminantPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_textFont = CreatePageFont(20, 8, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont, {IDC_DET_VALUE, IDC_DET_ORDER, IDC_DET_TEXT});
  SetFieldCaptions(*this, {{IDC_DET_VALUE, IDC_DET_EVALUATE}});
  // The 10,000 elements of order 100 are far longer than an edit takes by
  // default; the edit takes any length and the evaluation refuses what is too
  // long.
  m_textEdit.LimitText(0);
  return TRUE;
}

BOOL CDeterminantPage::PreTranslateMessage(MSG* msg) {
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys, [this](int focused) {
    if (focused != IDC_DET_EVALUATE && focused != IDC_DET_ORDER) return false;
    OnEvaluateDeterminant();
    return true;
  });
}

void CDeterminantPage::OnEvaluateDeterminant() {
  UpdateData(TRUE);
  actions::ActionResult<double> result =
      actions::determinant::Evaluate(m_order, m_text.str(), m_grid);
  if (result.refused) {
    MessageBox(result.text.c_str());
    return;
  }
  m_value = result.payload;
  UpdateData(FALSE);
}
