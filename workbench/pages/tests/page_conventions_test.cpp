// SPDX-License-Identifier: GPL-3.0-or-later
// What every page shares: Escape never ends a page, Enter outside a page's
// action controls does nothing there, the listed labels are painted over the
// page picture and the main fields use the page fonts.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "workbench/pages/tests/page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

using mfc::testing::PressKey;

struct PageSlot {
  UINT command;
  int index;
  const char* name;
};

const PageSlot kPages[] = {
    {ID_SHOW_CALCULATOR, 0, "calculator"},
    {ID_SHOW_MATRIX, 1, "matrix"},
    {ID_SHOW_DETERMINANT, 2, "determinant"},
    {ID_SHOW_CALCULUS, 3, "calculus"},
    {ID_SHOW_SERIES, 4, "series"},
    {ID_SHOW_LINEAR_SYSTEM, 5, "linear system"},
    {ID_SHOW_STATISTICS, 6, "statistics"},
    {ID_SHOW_CUSTOM_EXPR, 7, "custom expressions"},
    {ID_SHOW_GRAPH, 8, "graph"},
    {ID_SHOW_CONSTANTS, 9, "constants"},
    {ID_SHOW_POLYNOMIAL, 10, "polynomial"},
    {ID_SHOW_COVER, 11, "cover"},
    {ID_SHOW_LOGIC, 12, "logic"},
};

using PageConventionsTest = PageTest;

// The key goes to the focused control of the page, or to the page itself when
// none of its controls has the focus.
CWnd* KeyTarget(CDialog* page) {
  CWnd* focus = CWnd::GetFocus();
  return focus && (focus == page || page->IsChild(focus)) ? focus : page;
}

TEST_F(PageConventionsTest, EscapeAndEnterNeverEndAPage) {
  // Enter may run the page's action; its refusals are answered here.
  mfc::testing::MessageBoxRecorder boxes;
  for (const PageSlot& slot : kPages) {
    CDialog* page = ShowPage(slot.command, slot.index);
    ASSERT_TRUE(page->IsWindowVisible()) << slot.name;
    PressKey(VK_ESCAPE, 0, KeyTarget(page));
    EXPECT_TRUE(page->IsWindowVisible()) << slot.name << ": Escape";
    PressKey(VK_RETURN, 0, KeyTarget(page));
    EXPECT_TRUE(page->IsWindowVisible()) << slot.name << ": Enter";
  }
}

TEST_F(PageConventionsTest, EscapeOnEveryControlLeavesThePageShown) {
  for (const PageSlot& slot : kPages) {
    CDialog* page = ShowPage(slot.command, slot.index);
    CWnd* first = page->GetNextDlgTabItem(nullptr);
    for (CWnd* control = first; control;) {
      control->SetFocus();
      PressKey(VK_ESCAPE, 0, control);
      EXPECT_TRUE(page->IsWindowVisible()) << slot.name << ", control " << control->GetDlgCtrlID();
      control = page->GetNextDlgTabItem(control);
      if (control == first) break;
    }
  }
}

// Enter in a control that runs no action of its page is the control's own
// key: a line break in an edit that takes Enter, nothing anywhere else. It is
// never handed to the dialog manager as a default button or OK.
TEST_F(PageConventionsTest, EnterOutsideThePageActionsDoesNothingThere) {
  struct Case {
    PageSlot page;
    int control;
    const char* typed;
    const char* afterEnter;
  };
  const Case cases[] = {
      {kPages[1], IDC_MATRIX_TEXT, "1 2", "1 2\r\n"},
      {kPages[1], IDC_MATRIX_NAME, "A", "A"},
      {kPages[2], IDC_DET_TEXT, "1 2", "1 2\r\n"},
      {kPages[2], IDC_DET_VALUE, "", "0"},
      {kPages[3], IDC_INTEGRAL_RESULT, "", ""},
      {kPages[3], IDC_DERIVATIVE_RESULT, "", ""},
      {kPages[5], IDC_LINSYS_TEXT, "1 2 3", "1 2 3\r\n"},
      {kPages[6], IDC_STAT_DATA, "4 5", "4 5\r\n"},
      {kPages[6], IDC_STAT_RESULT, "", "0"},
      {kPages[7], IDC_CUSTOM_RESULT, "", ""},
      {kPages[8], IDC_GRAPH_MATRIX, "0 1", "0 1\r\n"},
      {kPages[8], IDC_GRAPH_NODES, "5", "50"},  // the caret of a set field is at its start
      {kPages[10], IDC_POLY_INPUT, "a2", "a2"},
      {kPages[12], IDC_LOGIC_FORMULA1, "P", "P"},
  };
  mfc::testing::MessageBoxRecorder boxes;
  for (const Case& c : cases) {
    CDialog* page = ShowPage(c.page.command, c.page.index);
    CWnd* control = page->GetDlgItem(c.control);
    control->SetFocus();
    mfc::testing::TypeText(c.typed);
    PressKey(VK_RETURN);
    EXPECT_TRUE(page->IsWindowVisible()) << c.page.name << ", control " << c.control;
    EXPECT_EQ(mfc::testing::WindowText(control), c.afterEnter)
        << c.page.name << ", control " << c.control;
    EXPECT_EQ(mfc::testing::FocusId(), c.control) << c.page.name;
  }
  EXPECT_TRUE(boxes.shown.empty());
}

// A label's text covers up to about half of its rectangle; everywhere else a
// transparent label shows the picture and an opaque one its own background.
constexpr double kMostly = 0.75;
constexpr double kPictureAroundText = 0.3;
constexpr double kNoPaintedBackground = 0.02;

TEST_F(PageConventionsTest, TransparentControlsShowThePagePicture) {
  struct Case {
    PageSlot page;
    int control;
    UINT picture;
  };
  const Case cases[] = {
      {kPages[0], IDC_CALC_ANGLE_LABEL, IDB_PAGE_BACKGROUND},
      {kPages[0], IDC_CALC_DEGREES, IDB_PAGE_BACKGROUND},
      {kPages[0], IDC_CALC_HUNDREDTHS, IDB_PAGE_BACKGROUND},
      {kPages[1], IDC_MATRIX_NAME_LABEL, IDB_PAGE_BACKGROUND},
      {kPages[1], IDC_MATRIX_AUTO_FORMAT, IDB_PAGE_BACKGROUND},
      {kPages[2], IDC_DET_ORDER_LABEL, IDB_PAGE_BACKGROUND},
      {kPages[3], IDC_INTEGRAL_PRECISION_LABEL, IDB_PAGE_BACKGROUND},
      {kPages[3], IDC_DERIVATIVE_STEP_LABEL, IDB_PAGE_BACKGROUND},
      {kPages[4], IDC_SERIES_SUM_STEP_LABEL, IDB_PAGE_BACKGROUND},
      {kPages[5], IDC_LINSYS_VARIABLES_LABEL, IDB_PAGE_BACKGROUND},
      {kPages[6], IDC_STAT_KIND_LABEL, IDB_PAGE_BACKGROUND},
      {kPages[7], IDC_CUSTOM_CURRENT_LABEL, IDB_PAGE_BACKGROUND},
      {kPages[8], IDC_GRAPH_FROM_LABEL, IDB_PAGE_BACKGROUND},
      {kPages[10], IDC_POLY_TERMS_LABEL, IDB_PAGE_BACKGROUND},
      {kPages[11], IDC_COVER_AUTHOR, IDB_COVER},
      {kPages[12], IDC_LOGIC_FORMULA1_LABEL, IDB_PAGE_BACKGROUND},
  };
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  for (const Case& c : cases) {
    CDialog* page = ShowPage(c.page.command, c.page.index);
    ASSERT_LT(page_probe::PictureShareOfColour(page, c.control, c.picture, face), 0.5)
        << c.page.name << ": the picture is too plain there to tell";
    EXPECT_GT(page_probe::ShareShowingPicture(page, c.control, c.picture), kPictureAroundText)
        << c.page.name << ", control " << c.control;
    EXPECT_LT(page_probe::ShareOfColour(page, c.control, face), kNoPaintedBackground)
        << c.page.name << ", control " << c.control;
  }
}

TEST_F(PageConventionsTest, OtherControlsPaintTheDialogBackground) {
  CDialog* page = ShowPage(ID_SHOW_CALCULATOR, 0);
  const COLORREF face = GetSysColor(COLOR_3DFACE);
  ASSERT_LT(page_probe::PictureShareOfColour(page, IDC_CALC_RESULT, IDB_PAGE_BACKGROUND, face),
            0.5);
  EXPECT_GT(page_probe::ShareOfColour(page, IDC_CALC_RESULT, face), kMostly);
  EXPECT_LT(page_probe::ShareShowingPicture(page, IDC_CALC_RESULT, IDB_PAGE_BACKGROUND), 0.5);
}

TEST_F(PageConventionsTest, MainFieldsUseThePageFonts) {
  struct Case {
    PageSlot page;
    std::vector<int> controls;
    int height;
    int width;
    int weight;
    const char* face;
  };
  const Case cases[] = {
      {kPages[0], {IDC_CALC_INPUT, IDC_CALC_RESULT}, 26, 10, 700, "Arial"},
      {kPages[3], {IDC_INTEGRAL_SIGN}, 80, 30, 700, "Arial"},
      {kPages[3],
       {IDC_INTEGRAND, IDC_INTEGRAL_RESULT, IDC_DERIVATIVE_FX_LABEL, IDC_DERIVATIVE_EXPR,
        IDC_DERIVATIVE_OPEN_LABEL, IDC_DERIVATIVE_CLOSE_LABEL, IDC_DERIVATIVE_RESULT},
       30,
       10,
       700,
       "Arial"},
      {kPages[4], {IDC_SERIES_SUM_SIGN, IDC_SERIES_PRODUCT_SIGN}, 70, 30, 500, "Bookman Old Style"},
      {kPages[4],
       {IDC_SERIES_SUM_TERM, IDC_SERIES_SUM_RESULT, IDC_SERIES_PRODUCT_TERM,
        IDC_SERIES_PRODUCT_RESULT},
       30,
       10,
       700,
       "Arial"},
      {kPages[1], {IDC_MATRIX_TEXT}, 20, 8, 700, "Arial"},
      {kPages[2], {IDC_DET_TEXT, IDC_DET_VALUE, IDC_DET_ORDER}, 20, 8, 700, "Arial"},
      {kPages[5], {IDC_LINSYS_TEXT}, 20, 8, 700, "Arial"},
      {kPages[6], {IDC_STAT_DATA, IDC_STAT_RESULT}, 20, 8, 700, "Arial"},
      {kPages[10], {IDC_POLY_INPUT, IDC_POLY_RESULT}, 20, 8, 700, "Arial"},
      {kPages[12],
       {IDC_LOGIC_FORMULA1, IDC_LOGIC_CONJUNCTIVE_FORM, IDC_LOGIC_FORMULA2,
        IDC_LOGIC_DISJUNCTIVE_FORM},
       30,
       10,
       700,
       "Arial"},
      {kPages[7], {IDC_CUSTOM_RESULT}, 30, 10, 700, "Arial"},
  };
  for (const Case& c : cases) {
    CFont expected;
    expected.CreateFont(c.height, c.width, 0, 0, c.weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                        c.face);
    CDialog* page = view_->Page(c.page.index);
    for (int id : c.controls) {
      EXPECT_TRUE(page_probe::UsesFont(page->GetDlgItem(id), expected))
          << c.page.name << ", control " << id;
    }
  }
  CFont calculator_font;
  calculator_font.CreateFont(26, 10, 0, 0, 700, FALSE, FALSE, FALSE, 0, 0, 0, 0, 0, "Arial");
  EXPECT_FALSE(page_probe::UsesFont(view_->Page(0)->GetDlgItem(IDC_CALC_HISTORY), calculator_font));
}

// A screen reader reads a field by its caption: the label beside it, which on
// these pages comes after the field in the template, or else the group box.
TEST_F(PageConventionsTest, FieldsAreNamedByTheLabelBesideThem) {
  struct Case {
    PageSlot page;
    int field;
    int label;  // 0: the field has no label of its own
    const char* name;
  };
  const Case cases[] = {
      {kPages[3], IDC_INTEGRAL_PRECISION, IDC_INTEGRAL_PRECISION_LABEL, "精度"},
      {kPages[3], IDC_INTEGRAL_DEPTH, IDC_INTEGRAL_DEPTH_LABEL, "深度"},
      {kPages[3], IDC_DERIVATIVE_STEP, IDC_DERIVATIVE_STEP_LABEL, "初始步长"},
      {kPages[3], IDC_DERIVATIVE_PRECISION, IDC_DERIVATIVE_PRECISION_LABEL, "精度"},
      {kPages[3], IDC_INTEGRAND, 0, "定积分"},
      {kPages[4], IDC_SERIES_SUM_STEP, IDC_SERIES_SUM_STEP_LABEL, "步长"},
      {kPages[4], IDC_SERIES_PRODUCT_STEP, IDC_SERIES_PRODUCT_STEP_LABEL, "步长"},
      {kPages[4], IDC_SERIES_SUM_TERM, 0, "求和"},
      {kPages[7], IDC_CUSTOM_PARAMETERS, IDC_CUSTOM_PARAMETERS_LABEL, "参数输入"},
      {kPages[7], IDC_CUSTOM_CURRENT_NAME, IDC_CUSTOM_CURRENT_LABEL, "当前表达式"},
      // The size reads "尺寸： rows x columns", the operands "双目运算： A + B".
      {kPages[1], IDC_MATRIX_ROWS, IDC_MATRIX_SIZE_LABEL, "尺寸："},
      {kPages[1], IDC_MATRIX_COLS, IDC_MATRIX_SIZE_LABEL, "尺寸："},
      {kPages[1], IDC_MATRIX_OPERAND_A, IDC_MATRIX_BINARY_LABEL, "双目运算："},
      {kPages[1], IDC_MATRIX_OPERAND_B, IDC_MATRIX_BINARY_LABEL, "双目运算："},
      {kPages[8], IDC_GRAPH_PATH, IDC_GRAPH_SHORTEST_LABEL, "最短路径"},
      // The input's label comes before the help that stands between them.
      {kPages[10], IDC_POLY_INPUT, IDC_POLY_INPUT_LABEL, "表达式输入"},
  };
  for (const Case& c : cases) {
    CDialog* page = ShowPage(c.page.command, c.page.index);
    EXPECT_EQ(mfc::testing::Accessible(page->GetDlgItem(c.field)).name, c.name)
        << c.page.name << ", control " << c.field;
    if (!c.label) continue;
    // A label may name two fields (the rows and the columns); each reads its text.
    std::vector<CString> labelled = mfc::testing::Accessible(page->GetDlgItem(c.label)).labelFor;
    EXPECT_NE(std::find(labelled.begin(), labelled.end(), CString(c.name)), labelled.end())
        << c.page.name << ", label " << c.label;
    EXPECT_EQ(std::count(labelled.begin(), labelled.end(), CString(c.name)),
              static_cast<std::ptrdiff_t>(labelled.size()))
        << c.page.name << ", label " << c.label;
  }
}

// A result with no label of its own is read by the button that fills it,
// without the button's mnemonic; the button itself keeps its name.
TEST_F(PageConventionsTest, UnlabelledResultsAreNamedByTheButtonThatFillsThem) {
  struct Case {
    PageSlot page;
    int field;
    int button;
    const char* name;
    const char* buttonName;
  };
  const Case cases[] = {
      {kPages[2], IDC_DET_VALUE, IDC_DET_EVALUATE, "求值", "求值(A)"},
      {kPages[5], IDC_LINSYS_SOLUTIONS, IDC_LINSYS_SOLVE, "解出", "解出(E)"},
      {kPages[6], IDC_STAT_RESULT, IDC_STAT_COMPUTE, "统计", "统计(S)"},
      {kPages[10], IDC_POLY_RESULT, IDC_POLY_COMPUTE, "计算", "计算(P)"},
      {kPages[10], IDC_POLY_RICH_RESULT, IDC_POLY_COMPUTE, "计算", "计算(P)"},
      {kPages[12], IDC_LOGIC_TABLE, IDC_LOGIC_TRUTH_TABLE, "公式一的真值表", "公式一的真值表(T)"},
      {kPages[12], IDC_LOGIC_CONJUNCTIVE_FORM, IDC_LOGIC_CONJUNCTIVE, "公式一的主合取范式",
       "公式一的主合取范式(H)"},
      {kPages[12], IDC_LOGIC_DISJUNCTIVE_FORM, IDC_LOGIC_DISJUNCTIVE, "公式一的主析取范式",
       "公式一的主析取范式(X)"},
      {kPages[7], IDC_CUSTOM_RESULT, IDC_CUSTOM_COMPUTE, "计算", "计算(C)"},
      {kPages[8], IDC_GRAPH_TREE, IDC_GRAPH_SPANNING_TREE, "最小生成树", "最小生成树"},
      {kPages[8], IDC_GRAPH_PATH_LENGTH, IDC_GRAPH_SHORTEST_PATH, "最短路径长", "最短路径长"},
      {kPages[8], IDC_GRAPH_CRITICAL_LENGTH, IDC_GRAPH_CRITICAL_PATH, "关键路径长", "关键路径长"},
  };
  for (const Case& c : cases) {
    CDialog* page = ShowPage(c.page.command, c.page.index);
    EXPECT_EQ(mfc::testing::Accessible(page->GetDlgItem(c.field)).name, c.name)
        << c.page.name << ", control " << c.field;
    EXPECT_EQ(mfc::testing::Accessible(page->GetDlgItem(c.button)).name, c.buttonName)
        << c.page.name << ", button " << c.button;
  }
}

// A list that nothing on its page captions is read by what the program calls
// it elsewhere: the constants by the tip of the button that shows their page,
// the stored matrices and the expressions by the names the pages' messages
// give them.
TEST_F(PageConventionsTest, ListsNothingCaptionsAreNamedAsTheProgramCallsThem) {
  CDialog* constants = ShowPage(kPages[9].command, kPages[9].index);
  EXPECT_EQ(mfc::testing::Accessible(constants->GetDlgItem(IDC_CONST_LIST)).name,
            FrameTooltipText(ID_SHOW_CONSTANTS));
  CDialog* matrices = ShowPage(kPages[1].command, kPages[1].index);
  EXPECT_EQ(mfc::testing::Accessible(matrices->GetDlgItem(IDC_MATRIX_LIST)).name, "矩阵列表");
  CDialog* expressions = ShowPage(kPages[7].command, kPages[7].index);
  EXPECT_EQ(mfc::testing::Accessible(expressions->GetDlgItem(IDC_CUSTOM_LIST)).name, "表达式列表");
}

}  // namespace
