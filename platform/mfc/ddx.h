// SPDX-License-Identifier: GPL-3.0-or-later
// Dialog data exchange: DoDataExchange lists the exchanges; UpdateData(TRUE)
// reads the controls into the members, UpdateData(FALSE) writes them back. A
// number field that does not parse shows the standard prompt, stops the
// exchange at that field and makes UpdateData answer FALSE.
#ifndef PLATFORM_MFC_DDX_H
#define PLATFORM_MFC_DDX_H

#include "platform/mfc/wnd.h"

// Thrown by CDataExchange::Fail and caught by UpdateData; never seen outside.
struct CDataExchangeFailure {};

class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL save_and_validate)
      : m_pDlgWnd(dialog), m_bSaveAndValidate(save_and_validate) {}

  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
  int m_idLastControl = 0;

  // The control of id, remembered for Fail.
  HWND PrepareCtrl(int id);
  HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
  // Ends the exchange: focus and selection go to the last control.
  [[noreturn]] void Fail();
};

void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Text(CDataExchange* dx, int id, CString& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Text(CDataExchange* dx, int id, UINT& value);
void DDX_Text(CDataExchange* dx, int id, long& value);
void DDX_Text(CDataExchange* dx, int id, double& value);
void DDX_Text(CDataExchange* dx, int id, float& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_LBString(CDataExchange* dx, int id, CString& value);
void DDV_MaxChars(CDataExchange* dx, const CString& value, int max_chars);

// Sets the text only when it differs, so no change notification follows an
// exchange that changes nothing.
void AfxSetWindowText(HWND hwnd, LPCSTR text);

#endif  // PLATFORM_MFC_DDX_H
