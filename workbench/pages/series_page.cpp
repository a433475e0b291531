#include "workbench/pages/series_page.h"

CSeriesPage::CSeriesPage() : CDialog(IDD) {}
