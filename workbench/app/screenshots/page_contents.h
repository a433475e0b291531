// SPDX-License-Identifier: GPL-3.0-or-later
// What the screenshots show on the pages: real input typed and clicked as a
// user would, so that each picture shows the page at work rather than empty.
#ifndef WORKBENCH_APP_SCREENSHOTS_PAGE_CONTENTS_H
#define WORKBENCH_APP_SCREENSHOTS_PAGE_CONTENTS_H

#include "platform/mfc/mfc.h"

// Fills a shown page; each is run once, after its tool bar command.
using PageContents = void (*)(CDialog* page);

// The matrix, determinant, linear-system and statistics pages.
void FillMatrixPage(CDialog* page);
void FillDeterminantPage(CDialog* page);
void FillLinearSystemPage(CDialog* page);
void FillStatisticsPage(CDialog* page);
// The polynomial page, once its worker has reported.
void FillPolynomialPage(CDialog* page);

#endif  // WORKBENCH_APP_SCREENSHOTS_PAGE_CONTENTS_H
