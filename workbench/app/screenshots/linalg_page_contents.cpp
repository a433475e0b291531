// SPDX-License-Identifier: GPL-3.0-or-later
// Input for the pictures of the matrix, determinant, linear-system and
// statistics pages.
#include <initializer_list>

#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/app/screenshots/page_contents.h"
#include "workbench/resources/resource.h"

namespace {

using mfc::testing::Click;
using mfc::testing::PressKey;
using mfc::testing::TypeText;

// Types over what the field holds, one line after another.
void Type(CDialog* page, int id, std::initializer_list<const char*> lines) {
  CWnd* field = page->GetDlgItem(id);
  field->SetFocus();
  // With everything selected, the first typed character replaces the old text instead of being
  // added to it.
  field->SendMessage(EM_SETSEL, 0, -1);
  bool first = true;
  for (const char* line : lines) {
    // Return is pressed between lines only: four lines take three presses, and no blank line is
    // left at the end.
    if (!first) PressKey(VK_RETURN);
    TypeText(line);
    first = false;
  }
}

// Home goes to the first entry, so the result does not depend on the earlier choice; index 0 needs
// no Down press, index 7 needs seven.
void Choose(CDialog* page, int id, int index) {
  page->GetDlgItem(id)->SetFocus();
  PressKey(VK_HOME);
  for (int i = 0; i < index; ++i) PressKey(VK_DOWN);
}

void AddMatrix(CDialog* page, const char* name, const char* rows, const char* cols,
               std::initializer_list<const char*> lines) {
  Type(page, IDC_MATRIX_TEXT, lines);
  Type(page, IDC_MATRIX_NAME, {name});
  Type(page, IDC_MATRIX_ROWS, {rows});
  Type(page, IDC_MATRIX_COLS, {cols});
  Click(page->GetDlgItem(IDC_MATRIX_ADD));
}

}  // namespace

// Both matrices are added before an operand is chosen, as Choose picks by position. B has
// determinant -3, so its echelon form has full rank.
void FillMatrixPage(CDialog* page) {
  Click(page->GetDlgItem(IDC_MATRIX_AUTO_FORMAT));
  AddMatrix(page, "A", "3", "3", {"2 -1 0", "-1 2 -1", "0 -1 2"});
  AddMatrix(page, "B", "3", "3", {"1 2 3", "4 5 6", "7 8 10"});
  Choose(page, IDC_MATRIX_OPERAND, 1);
  Click(page->GetDlgItem(IDC_MATRIX_ECHELON));
  Choose(page, IDC_MATRIX_OPERAND_A, 0);
  Choose(page, IDC_MATRIX_OPERAND_B, 1);
  Click(page->GetDlgItem(IDC_MATRIX_PRODUCT));
}

// The determinant of these rows is 26.
void FillDeterminantPage(CDialog* page) {
  Type(page, IDC_DET_TEXT, {"4 3 2 1", "3 4 3 2", "2 3 4 3", "1 2 3 4.5"});
  Type(page, IDC_DET_ORDER, {"4"});
  Click(page->GetDlgItem(IDC_DET_EVALUATE));
}

// Each row holds four coefficients and then the constant; the one solution is 1, 2, -1, 3.
void FillLinearSystemPage(CDialog* page) {
  Type(page, IDC_LINSYS_TEXT, {"2 1 -1 1 8", "1 -1 2 1 0", "3 2 1 -1 3", "1 1 1 1 5"});
  Type(page, IDC_LINSYS_VARIABLES, {"4"});
  Click(page->GetDlgItem(IDC_LINSYS_SOLVE));
}

// Ten distinct values from 12.5 to 13.4 over two lines, with mean 12.95.
void FillStatisticsPage(CDialog* page) {
  Type(page, IDC_STAT_DATA, {"12.5, 13.1, 12.8, 13.4, 12.9", "13.0, 12.7, 13.3, 12.6, 13.2"});
  Choose(page, IDC_STAT_KIND, 7);
  Click(page->GetDlgItem(IDC_STAT_COMPUTE));
}
