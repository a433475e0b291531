#include "workbench/pages/about_dlg.h"

CAboutDlg::CAboutDlg() : CDialog(IDD) {}
