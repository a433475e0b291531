// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up makes only the cover; every other page is made when it is
// first shown. Such a page must look, read and take the keys exactly as a
// page made from its template ahead of time (as every page once was): the
// same pixels, the same texts and names on the accessibility bus, the focus
// on its first control.
#include <functional>
#include <memory>

#include "platform/mfc/resource_tables.h"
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
#include "workbench/pages/polynomial_page.h"
#include "workbench/pages/series_page.h"
#include "workbench/pages/statistics_page.h"
#include "workbench/pages/tests/page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

struct PageKind {
  int index;
  UINT command;
  UINT template_id;
  std::function<CDialog*()> make;
};

const PageKind kPages[] = {
    {0, ID_SHOW_CALCULATOR, IDD_CALCULATOR_PAGE, [] { return new CCalculatorPage; }},
    {1, ID_SHOW_MATRIX, IDD_MATRIX_PAGE, [] { return new CMatrixPage; }},
    {2, ID_SHOW_DETERMINANT, IDD_DETERMINANT_PAGE, [] { return new CDeterminantPage; }},
    {3, ID_SHOW_CALCULUS, IDD_CALCULUS_PAGE, [] { return new CCalculusPage; }},
    {4, ID_SHOW_SERIES, IDD_SERIES_PAGE, [] { return new CSeriesPage; }},
    {5, ID_SHOW_LINEAR_SYSTEM, IDD_LINEAR_SYSTEM_PAGE, [] { return new CLinearSystemPage; }},
    {6, ID_SHOW_STATISTICS, IDD_STATISTICS_PAGE, [] { return new CStatisticsPage; }},
    {7, ID_SHOW_CUSTOM_EXPR, IDD_CUSTOM_EXPR_PAGE, [] { return new CCustomExpressionsPage; }},
    {8, ID_SHOW_GRAPH, IDD_GRAPH_PAGE, [] { return new CGraphPage; }},
    {9, ID_SHOW_CONSTANTS, IDD_CONSTANTS_PAGE, [] { return new CConstantsPage; }},
    {10, ID_SHOW_POLYNOMIAL, IDD_POLYNOMIAL_PAGE, [] { return new CPolynomialPage; }},
    {12, ID_SHOW_LOGIC, IDD_LOGIC_PAGE, [] { return new CLogicPage; }},
};

struct Seen {
  CString text;
  mfc::testing::AccessibleView bus;
};

// What a user and a screen reader meet of the page: each control of its
// template that has an identifier (its text, role, name and labels), and the
// page's children as the bus lists them (name, shown, focused, checked).
struct PageSeen {
  std::vector<Seen> controls;
  std::vector<mfc::testing::AccessibleChild> children;
};

PageSeen Controls(CDialog* page, UINT template_id) {
  PageSeen seen;
  const mfc::res::DialogTemplate* t = mfc::res::FindDialog(template_id);
  for (int i = 0; t && i < t->itemCount; ++i) {
    if (t->items[i].id == -1) continue;
    CWnd* control = page->GetDlgItem(t->items[i].id);
    if (!control) {
      seen.controls.push_back({"(missing)", {}});
      continue;
    }
    seen.controls.push_back({mfc::testing::WindowText(control), mfc::testing::Accessible(control)});
  }
  for (int i = 0; i < mfc::testing::AccessibleChildCount(page); ++i)
    seen.children.push_back(mfc::testing::AccessibleChildAt(page, i));
  return seen;
}

void ExpectSeenAlike(const PageSeen& seen, const PageSeen& ahead, int page) {
  ASSERT_EQ(seen.controls.size(), ahead.controls.size()) << page;
  for (size_t i = 0; i < seen.controls.size(); ++i) {
    EXPECT_EQ(seen.controls[i].text, ahead.controls[i].text) << page << " control " << i;
    EXPECT_EQ(seen.controls[i].bus.role, ahead.controls[i].bus.role) << page << " control " << i;
    EXPECT_EQ(seen.controls[i].bus.name, ahead.controls[i].bus.name) << page << " control " << i;
    EXPECT_EQ(seen.controls[i].bus.labelFor, ahead.controls[i].bus.labelFor)
        << page << " control " << i;
  }
  ASSERT_EQ(seen.children.size(), ahead.children.size()) << page;
  for (size_t i = 0; i < seen.children.size(); ++i) {
    const mfc::testing::AccessibleChild& a = seen.children[i];
    const mfc::testing::AccessibleChild& b = ahead.children[i];
    EXPECT_EQ(a.name, b.name) << page << " child " << i;
    EXPECT_EQ(a.shown, b.shown) << page << " child " << i;
    EXPECT_EQ(a.focused, b.focused) << page << " child " << i;
    EXPECT_EQ(a.checked, b.checked) << page << " child " << i;
  }
}

class PagesMadeOnShowTest : public PageTest {
 protected:
  void SetUp() override {
    page_probe::HoldCaretsSteady();
    PageTest::SetUp();
  }
};

TEST_F(PagesMadeOnShowTest, OnlyTheCoverIsMadeAtStart) {
  for (int i = 0; i < view_->PageCount(); ++i)
    EXPECT_EQ(view_->MadePage(i) != nullptr, i == CMathloomView::kCoverPage) << i;
}

TEST_F(PagesMadeOnShowTest, APageMadeOnItsFirstShowIsTheTemplatesPageComplete) {
  for (const PageKind& kind : kPages) {
    ASSERT_EQ(view_->MadePage(kind.index), nullptr) << kind.index;
    CDialog* shown = ShowPage(kind.command, kind.index);
    ASSERT_NE(shown, nullptr) << kind.index;
    ASSERT_TRUE(shown->IsWindowVisible()) << kind.index;
    CWnd* first = shown->GetNextDlgTabItem(nullptr);
    ASSERT_NE(first, nullptr) << kind.index;
    EXPECT_EQ(CWnd::GetFocus(), first) << kind.index;
    const PageSeen seen = Controls(shown, kind.template_id);
    const page_probe::PaintedPixels painted = page_probe::PaintedNow(shown);

    // The same page made at once from its template over the shown one, as
    // the start-up made every page before; it takes the focus to its own
    // first control, as the shown page had it.
    std::unique_ptr<CDialog> ahead(kind.make());
    ASSERT_TRUE(ahead->Create(kind.template_id, view_)) << kind.index;
    ASSERT_EQ(CWnd::GetFocus(), ahead->GetNextDlgTabItem(nullptr)) << kind.index;
    EXPECT_TRUE(page_probe::PaintedNow(ahead.get()) == painted) << kind.index;
    ExpectSeenAlike(seen, Controls(ahead.get(), kind.template_id), kind.index);
    ahead->DestroyWindow();
  }
}

// A page asked for before it is shown (a kept session fills its fields) is
// made hidden: the shown page keeps the screen and the keyboard.
TEST_F(PagesMadeOnShowTest, APageAskedForBeforeItIsShownStaysHidden) {
  CDialog* calculator = ShowPage(ID_SHOW_CALCULATOR, 0);
  ASSERT_EQ(mfc::testing::FocusId(), IDC_CALC_INPUT);
  for (const PageKind& kind : kPages) {
    if (kind.index == 0) continue;
    CDialog* page = view_->Page(kind.index);
    ASSERT_NE(page, nullptr) << kind.index;
    EXPECT_FALSE(page->IsWindowVisible()) << kind.index;
    EXPECT_EQ(mfc::testing::FocusId(), IDC_CALC_INPUT) << kind.index;
  }
  EXPECT_TRUE(calculator->IsWindowVisible());
  // Shown later, it gets the focus on its first control as any page does.
  CDialog* logic = ShowPage(ID_SHOW_LOGIC, 12);
  EXPECT_TRUE(logic->IsWindowVisible());
  EXPECT_FALSE(calculator->IsWindowVisible());
  EXPECT_EQ(CWnd::GetFocus(), logic->GetNextDlgTabItem(nullptr));
}

}  // namespace
