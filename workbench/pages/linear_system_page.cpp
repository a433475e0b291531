#include "workbench/pages/linear_system_page.h"

CLinearSystemPage::CLinearSystemPage() : CDialog(IDD) {}
