// SPDX-License-Identifier: GPL-3.0-or-later
// CAboutDlg: the modal About box with the program's name and version and the
// author's mail and web links. It is built anew for each opening; "确定",
// Enter and Escape close it.
#ifndef WORKBENCH_PAGES_ABOUT_DLG_H
#define WORKBENCH_PAGES_ABOUT_DLG_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "workbench/pages/hyperlink.h"
#include "workbench/resources/resource.h"

class CAboutDlg : public CDialog {
 public:
  enum { IDD = IDD_ABOUTBOX };
  CAboutDlg();
  ~CAboutDlg() override;

  BOOL OnInitDialog() override;

 private:
  std::unique_ptr<CHyperLink> m_mailLink;
  std::unique_ptr<CHyperLink> m_webLink;
};

#endif  // WORKBENCH_PAGES_ABOUT_DLG_H
