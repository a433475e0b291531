#include "workbench/pages/cover_page.h"

CCoverPage::CCoverPage() : CDialog(IDD) {}
