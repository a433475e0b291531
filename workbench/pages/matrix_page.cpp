#include "workbench/pages/matrix_page.h"

CMatrixPage::CMatrixPage() : CDialog(IDD) {}
