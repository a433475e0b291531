// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/app/mathloom_view.h"

#include "workbench/pages/calculator_page.h"
#include "workbench/pages/calculus_page.h"
#include "workbench/pages/constants_page.h"
#include "workbench/pages/cover_page.h"
#include "workbench/pages/custom_expressions_page.h"
#include "workbench/pages/determinant_page.h"
#include "workbench/pages/graph_page.h"
#include "workbench/pages/linear_system_page.h"
#include "workbench/pages/logic_page.h"
#include "workbench/pages/matrix_page.h"
#include "workbench/pages/page_events.h"
#include "workbench/pages/polynomial_page.h"
#include "workbench/pages/series_page.h"
#include "workbench/pages/statistics_page.h"
#include "workbench/resources/resource.h"

// Creates the module pages as child dialogs when the view is created, keeps them alive until it is
// destroyed, and switches between them by showing one and hiding the rest. A page is known by its
// index throughout: the command handlers, NewPage, TemplateOf and the page constants in the header
// must agree on it. Since pages are hidden and not rebuilt, each keeps its contents while another
// is shown.
IMPLEMENT_DYNCREATE(CMathloomView, CScrollView)

BEGIN_MESSAGE_MAP(CMathloomView, CScrollView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_COMMAND(ID_SHOW_CALCULATOR, OnShowCalculator)
ON_COMMAND(ID_SHOW_MATRIX, OnShowMatrix)
ON_COMMAND(ID_SHOW_DETERMINANT, OnShowDeterminant)
ON_COMMAND(ID_SHOW_CALCULUS, OnShowCalculus)
ON_COMMAND(ID_SHOW_SERIES, OnShowSeries)
ON_COMMAND(ID_SHOW_LINEAR_SYSTEM, OnShowLinearSystem)
ON_COMMAND(ID_SHOW_STATISTICS, OnShowStatistics)
ON_COMMAND(ID_SHOW_CUSTOM_EXPR, OnShowCustomExpressions)
ON_COMMAND(ID_SHOW_GRAPH, OnShowGraph)
ON_COMMAND(ID_SHOW_CONSTANTS, OnShowConstants)
ON_COMMAND(ID_SHOW_POLYNOMIAL, OnShowPolynomial)
ON_COMMAND(ID_SHOW_COVER, OnShowCover)
ON_COMMAND(ID_SHOW_LOGIC, OnShowLogic)
END_MESSAGE_MAP()

namespace {

// The page of each index, made with its template and no parent yet.
CDialog* NewPage(int index) {
  switch (index) {
    case 0:
      return new CCalculatorPage;
    case 1:
      return new CMatrixPage;
    case 2:
      return new CDeterminantPage;
    case 3:
      return new CCalculusPage;
    case 4:
      return new CSeriesPage;
    case 5:
      return new CLinearSystemPage;
    case 6:
      return new CStatisticsPage;
    case 7:
      return new CCustomExpressionsPage;
    case 8:
      return new CGraphPage;
    case 9:
      return new CConstantsPage;
    case 10:
      return new CPolynomialPage;
    case 11:
      return new CCoverPage;
    case 12:
      return new CLogicPage;
    default:
      return nullptr;
  }
}

// Has no range check, so the index must be 0 to 12.
UINT TemplateOf(int index) {
  static const UINT kTemplates[] = {
      IDD_CALCULATOR_PAGE, IDD_MATRIX_PAGE,        IDD_DETERMINANT_PAGE, IDD_CALCULUS_PAGE,
      IDD_SERIES_PAGE,     IDD_LINEAR_SYSTEM_PAGE, IDD_STATISTICS_PAGE,  IDD_CUSTOM_EXPR_PAGE,
      IDD_GRAPH_PAGE,      IDD_CONSTANTS_PAGE,     IDD_POLYNOMIAL_PAGE,  IDD_COVER_PAGE,
      IDD_LOGIC_PAGE};
  return kTemplates[index];
}

// The page commands in page index order.
constexpr UINT kPageCommands[CMathloomView::kPageCount] = {
    ID_SHOW_CALCULATOR, ID_SHOW_MATRIX,        ID_SHOW_DETERMINANT, ID_SHOW_CALCULUS,
    ID_SHOW_SERIES,     ID_SHOW_LINEAR_SYSTEM, ID_SHOW_STATISTICS,  ID_SHOW_CUSTOM_EXPR,
    ID_SHOW_GRAPH,      ID_SHOW_CONSTANTS,     ID_SHOW_POLYNOMIAL,  ID_SHOW_COVER,
    ID_SHOW_LOGIC};

}  // namespace

UINT CMathloomView::PageCommand(int index) {
  return index >= 0 && index < kPageCount ? kPageCommands[index] : 0;
}

int CMathloomView::PageOfCommand(UINT command) {
  for (int i = 0; i < kPageCount; ++i) {
    if (kPageCommands[i] == command) return i;
  }
  return -1;
}

CDialog* CMathloomView::Page(int index) {
  if (!m_pages[index] && m_pageCount > 0) CreatePage(index, false);
  return m_pages[index];
}

BOOL CMathloomView::CreatePage(int index, bool shown) {
  m_pages[index] = NewPage(index);
  return shown ? m_pages[index]->Create(TemplateOf(index), this)
               : mfc::CreateHidden(*m_pages[index], TemplateOf(index), this);
}

int CMathloomView::OnCreate(LPCREATESTRUCT cs) {
  if (CScrollView::OnCreate(cs) == -1) return -1;
  m_pageCount = kPageCount;
  // Only the cover, the page shown at start, is made now: every other page is
  // made, hidden, when it is first shown or asked for, which spares the
  // start-up the other twelve pages' controls and fonts.
  if (!CreatePage(kCoverPage, true)) {
    // A page without its window could never be shown; the start-up ends here.
    AfxMessageBox("模块页面无法创建，程序无法启动。", MB_ICONSTOP);
    return -1;
  }
  m_pages[kCoverPage]->UpdateWindow();
  return 0;
}

void CMathloomView::OnInitialUpdate() {
  CScrollView::OnInitialUpdate();
  SetScrollSizes(MM_TEXT, CSize(100, 100));
}

void CMathloomView::OnDestroy() {
  CScrollView::OnDestroy();
  for (int i = 0; i < kPageCount; ++i) {
    // An entry is null if OnCreate ended before reaching it.
    if (!m_pages[i]) continue;
    m_pages[i]->DestroyWindow();
    // DestroyWindow ends only the window; the page object was made with new and is owned here.
    delete m_pages[i];
    m_pages[i] = nullptr;
  }
}

BOOL CMathloomView::CanCloseProgram() {
  // A page never made holds no list to lose.
  auto* page = static_cast<CCustomExpressionsPage*>(m_pages[kCustomExpressionsPage]);
  return page ? page->QueryClose() : TRUE;
}

void CMathloomView::ShowPage(int k) {
  // A page that cannot be made leaves the shown one as it is.
  if (!Page(k) || !Page(k)->m_hWnd) return;
  m_shownPage = k;
  for (int i = 0; i < m_pageCount; ++i) {
    if (!m_pages[i]) continue;
    m_pages[i]->ShowWindow(i == k ? SW_SHOW : SW_HIDE);
    m_pages[i]->UpdateWindow();
  }
  m_pages[k]->SetFocus();
  NotifyPageShown(*m_pages[k]);
}
