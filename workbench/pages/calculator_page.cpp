#include "workbench/pages/calculator_page.h"

CCalculatorPage::CCalculatorPage() : CDialog(IDD) {}
