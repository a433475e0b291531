#include "workbench/pages/constants_page.h"

CConstantsPage::CConstantsPage() : CDialog(IDD) {}
