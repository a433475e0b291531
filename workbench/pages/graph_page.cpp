#include "workbench/pages/graph_page.h"

CGraphPage::CGraphPage() : CDialog(IDD) {}
