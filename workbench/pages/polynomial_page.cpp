#include "workbench/pages/polynomial_page.h"

CPolynomialPage::CPolynomialPage() : CDialog(IDD) {}
