#include "workbench/pages/expr_name_dlg.h"

CExprNameDlg::CExprNameDlg() : CDialog(IDD) {}
