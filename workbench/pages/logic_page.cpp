#include "workbench/pages/logic_page.h"

CLogicPage::CLogicPage() : CDialog(IDD) {}
