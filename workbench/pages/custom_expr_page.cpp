#include "workbench/pages/custom_expr_page.h"

CCustomExprPage::CCustomExprPage() : CDialog(IDD) {}
