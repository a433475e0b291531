// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomial page with a product of three factors computed by its worker:
// the result line and the rich edit with its exponents raised.
#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/app/screenshots/page_contents.h"
#include "workbench/resources/resource.h"

void FillPolynomialPage(CDialog* page) {
  page->GetDlgItem(IDC_POLY_INPUT)->SetFocus();
  mfc::testing::TypeText("a2-b2*x2y3-xy2*3a+b12");
  mfc::testing::Click(page->GetDlgItem(IDC_POLY_COMPUTE));
  // The worker reports in well under a second; the picture waits for it.
  for (int waited = 0; waited < 5000; ++waited) {
    if (page->GetDlgItem(IDC_POLY_RESULT)->GetWindowTextLength() > 0) break;
    mfc::testing::Process(1);
  }
}
