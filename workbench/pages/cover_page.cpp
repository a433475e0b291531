#include "workbench/pages/cover_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_COVER_VERSION, IDC_COVER_AUTHOR};

}  // namespace

CCoverPage::CCoverPage() : CDialog(IDD) {}

void CCoverPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
}

BOOL CCoverPage::PreTranslateMessage(MSG* msg) {
  return FilterPageKeys(*this, msg, PageKeys::kBothSwallowed);
}
