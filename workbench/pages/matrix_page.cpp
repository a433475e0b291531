#include "workbench/pages/matrix_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_MATRIX_PROMPT,      IDC_MATRIX_NAME_LABEL,   IDC_MATRIX_SIZE_LABEL,
                         IDC_MATRIX_TIMES_LABEL, IDC_MATRIX_BINARY_LABEL, IDC_MATRIX_UNARY_LABEL,
                         IDC_MATRIX_RANK_LABEL};
// The frames and boxes that lie on the page picture.
const int kFrameIds[] = {IDC_MATRIX_OPERATIONS, IDC_MATRIX_AUTO_FORMAT};

}  // namespace

CMatrixPage::CMatrixPage() : CDialog(IDD) {}

void CMatrixPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
  DDX_Controls(dx, kFrameIds, m_frames);
}

BOOL CMatrixPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_textFont = CreatePageFont(20, 8, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont, {IDC_MATRIX_TEXT});
  return TRUE;
}

BOOL CMatrixPage::PreTranslateMessage(MSG* msg) {
  return FilterPageKeys(*this, msg, PageKeys::kEscapeOnly);
}
