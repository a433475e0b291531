// SPDX-License-Identifier: GPL-3.0-or-later
// CMathloomView: the view that owns the thirteen module pages, shows one of
// them at a time and switches between them on the page commands. A page is
// made when it is first shown or asked for.
#ifndef WORKBENCH_APP_MATHLOOM_VIEW_H
#define WORKBENCH_APP_MATHLOOM_VIEW_H

#include "platform/mfc/mfc.h"

class CMathloomView : public CScrollView {
  DECLARE_DYNCREATE(CMathloomView)

 public:
  static constexpr int kPageCount = 13;
  static constexpr int kCoverPage = 11;
  static constexpr int kCustomExpressionsPage = 7;

  void OnInitialUpdate() override;
  // The page of an index, made (hidden) if it was not made yet.
  CDialog* Page(int index);
  // The page of an index if it was made already, nullptr otherwise.
  CDialog* MadePage(int index) const { return m_pages[index]; }
  int PageCount() const { return m_pageCount; }
  // The index of the page shown.
  int ShownPage() const { return m_shownPage; }
  // The command that shows the page of an index, and the index a page
  // command shows (-1 for other commands).
  static UINT PageCommand(int index);
  static int PageOfCommand(UINT command);
  // Whether the program may close: the user-expression page asks about a list
  // that was never saved. FALSE keeps the program open.
  BOOL CanCloseProgram();

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnDestroy();
  afx_msg void OnShowCalculator() { ShowPage(0); }
  afx_msg void OnShowMatrix() { ShowPage(1); }
  afx_msg void OnShowDeterminant() { ShowPage(2); }
  afx_msg void OnShowCalculus() { ShowPage(3); }
  afx_msg void OnShowSeries() { ShowPage(4); }
  afx_msg void OnShowLinearSystem() { ShowPage(5); }
  afx_msg void OnShowStatistics() { ShowPage(6); }
  afx_msg void OnShowCustomExpressions() { ShowPage(7); }
  afx_msg void OnShowGraph() { ShowPage(8); }
  afx_msg void OnShowConstants() { ShowPage(9); }
  afx_msg void OnShowPolynomial() { ShowPage(10); }
  afx_msg void OnShowCover() { ShowPage(11); }
  afx_msg void OnShowLogic() { ShowPage(12); }

  DECLARE_MESSAGE_MAP()

 private:
  // Shows page k, hides the others, repaints them and gives k the focus.
  void ShowPage(int k);
  // shown: made as its template says (visible); otherwise hidden.
  BOOL CreatePage(int index, bool shown);

  int m_pageCount = 0;
  int m_shownPage = kCoverPage;
  CDialog* m_pages[kPageCount] = {};
};

#endif  // WORKBENCH_APP_MATHLOOM_VIEW_H
