#include "workbench/pages/determinant_page.h"

CDeterminantPage::CDeterminantPage() : CDialog(IDD) {}
