// SPDX-License-Identifier: GPL-3.0-or-later
// CConstantsPage: the table of common constants. Selecting a row, with the
// mouse or the arrow keys, puts that constant's value on the clipboard as
// text, ready to be pasted into another page or program. The copy goes
// through the page's hidden edit: the value is written into it, selected and
// copied, as an edit copies its selection.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_CONSTANTS_PAGE_H
#define WORKBENCH_PAGES_CONSTANTS_PAGE_H

#include "platform/mfc/mfc.h"
#include "workbench/actions/constants.h"
#include "workbench/resources/resource.h"

class CConstantsPage : public CDialog {
 public:
  enum { IDD = IDD_CONSTANTS_PAGE };
  CConstantsPage();

  BOOL OnInitDialog() override;
  // Escape and Enter are swallowed and do nothing.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnConstantSelChange();

  DECLARE_MESSAGE_MAP()

 private:
  double m_values[actions::constants::kConstantCount] = {};
  CEdit m_clipboardCarrier;
  CListBox m_list;
  double m_value = 0;
};

#endif  // WORKBENCH_PAGES_CONSTANTS_PAGE_H
