#include "workbench/pages/statistics_page.h"

CStatisticsPage::CStatisticsPage() : CDialog(IDD) {}
