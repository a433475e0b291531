#include "workbench/pages/constants_page.h"

#include "workbench/pages/page_conventions.h"

CConstantsPage::CConstantsPage() : CDialog(IDD) {}

BOOL CConstantsPage::PreTranslateMessage(MSG* msg) {
  return FilterPageKeys(*this, msg, PageKeys::kBothSwallowed);
}
