// SPDX-License-Identifier: GPL-3.0-or-later
// CCoverPage: the cover, the page shown at start: the cover picture with the
// version line, the author credit and the author's mail and web links.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_COVER_PAGE_H
#define WORKBENCH_PAGES_COVER_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "workbench/pages/hyperlink.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/resources/resource.h"

class CCoverPage : public CDialog {
 public:
  enum { IDD = IDD_COVER_PAGE };
  CCoverPage();
  ~CCoverPage() override;

  BOOL OnInitDialog() override;
  // Escape and Enter are swallowed and do nothing.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  static constexpr int kLabelCount = 2;

  std::unique_ptr<CHyperLink> m_mailLink;
  std::unique_ptr<CHyperLink> m_webLink;
  CTransparentStatic m_labels[kLabelCount];
};

#endif  // WORKBENCH_PAGES_COVER_PAGE_H
