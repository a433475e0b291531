// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/about_dlg.h"

// Sets up the About box: after the base OnInitDialog it makes both links and keeps them as
// members.
CAboutDlg::CAboutDlg() : CDialog(IDD) {}

CAboutDlg::~CAboutDlg() = default;

BOOL CAboutDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_mailLink = MakeAuthorLink(*this, IDC_MAIL_LINK, kAuthorMailTarget);
  m_webLink = MakeAuthorLink(*this, IDC_WEB_LINK, kAuthorWebTarget);
  return TRUE;
}
