#include "workbench/pages/calculus_page.h"

CCalculusPage::CCalculusPage() : CDialog(IDD) {}
