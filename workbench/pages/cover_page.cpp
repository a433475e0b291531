// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/cover_page.h"

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_COVER_AUTHOR, IDC_COVER_VERSION};

}  // namespace

CCoverPage::CCoverPage() : CDialog(IDD) {}

CCoverPage::~CCoverPage() = default;

void CCoverPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  // Ids and label members are matched by position, so a new label needs an entry in kLabelIds and
  // a higher kLabelCount.
  DDX_Controls(dx, kLabelIds, m_labels);
}

BOOL CCoverPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // The page owns both link objects, so they last as long as it does.
  m_mailLink = MakeAuthorLink(*this, IDC_MAIL_LINK, kAuthorMailTarget);
  m_webLink = MakeAuthorLink(*this, IDC_WEB_LINK, kAuthorWebTarget);
  return TRUE;
}

BOOL CCoverPage::PreTranslateMessage(MSG* msg) {
  // No callback is passed, as no key starts an action here.
  return FilterPageKeys(*this, msg, PageKeys::kBothSwallowed);
}
