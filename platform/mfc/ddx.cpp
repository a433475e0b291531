// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/ddx.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "platform/crt/number_format.h"
#include "platform/crt/number_read.h"
#include "platform/mfc/afx_globals.h"
#include "platform/mfc/native/window.h"
#include "platform/win32/codepage.h"

namespace {

// Copies values between a dialog's controls and its members, in the direction m_bSaveAndValidate
// gives. UpdateData builds the exchange object and calls DoDataExchange, whose DDX calls find each
// control through PrepareCtrl, which also records its id. A refused value leads to a prompt and
// then Fail, which throws back to UpdateData. Members read before that point keep their new values
// and later ones are untouched. DDV_MaxChars depends on the recorded id, so it must directly
// follow the exchange of its own control.
CString ControlText(HWND control) {
  CString text;
  CWnd::FromHandle(control)->GetWindowText(text);
  return text;
}

// The framework's prompts are kept in UTF-8 and shown in the program's code page.
void Prompt(const char* utf8) {
  AfxMessageBox(win32::Utf8ToGbk(utf8).c_str(), MB_ICONEXCLAMATION);
}

// One body serves int, UINT and long because the limits and the parsed number are 64 bits wide.
// The limits are applied on reading only.
template <typename Integer>
void ExchangeInteger(CDataExchange* dx, int id, Integer& value, std::int64_t minimum,
                     std::int64_t maximum) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!control) return;
  if (dx->m_bSaveAndValidate) {
    std::int64_t read = 0;
    if (!crt::ParseIntegerField(ControlText(control).str(), minimum, maximum, &read)) {
      // The prompt comes first because Fail throws and does not return; value is therefore
      // assigned only from a number that parsed within the limits.
      Prompt(crt::kPromptIntegerUtf8);
      dx->Fail();
    }
    value = static_cast<Integer>(read);
  } else {
    // Widening before printing keeps a large UINT positive: 4294967295 is written as such, not as
    // -1.
    AfxSetWindowText(control, crt::Sprintf("%lld", static_cast<long long>(value)).c_str());
  }
}

// digits is the number of significant digits written; reading does not use it.
void ExchangeDouble(CDataExchange* dx, int id, double& value, int digits) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!control) return;
  if (dx->m_bSaveAndValidate) {
    double read = 0;
    if (!crt::ParseNumberField(ControlText(control).str(), &read)) {
      Prompt(crt::kPromptNumberUtf8);
      dx->Fail();
    }
    value = read;
  } else {
    char text[crt::kFormatGBufferSize];
    crt::FormatG(value, digits, text);
    AfxSetWindowText(control, text);
  }
}

}  // namespace

HWND CDataExchange::PrepareCtrl(int id) {
  CWnd* control = m_pDlgWnd->GetDlgItem(id);
  // Recorded even when no such control exists, so the id never lags behind at an earlier control.
  m_idLastControl = id;
  return control ? control->m_hWnd : nullptr;
}

void CDataExchange::Fail() {
  if (m_bSaveAndValidate && m_idLastControl) {
    if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl)) {
      control->SetFocus();
      // Only controls that report a settable selection, such as edits, get the message. Selecting
      // everything lets the user type over the refused entry.
      if (control->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL)
        control->SendMessage(EM_SETSEL, 0, -1);
    }
  }
  throw CDataExchangeFailure{};
}

// An unchanged text is written again into a left-aligned single-line edit
// the user is not in, so that a field the exchange wrote shows from its first
// character even where the user's typing left it scrolled to its end.
bool ShowsItsStartWhenWritten(HWND hwnd) {
  return hwnd->className() == "Edit" && !(hwnd->Style() & (ES_MULTILINE | ES_RIGHT | ES_CENTER)) &&
         !hwnd->widget()->hasFocus();
}

void AfxSetWindowText(HWND hwnd, LPCSTR text) {
  if (!hwnd) return;
  CWnd* window = CWnd::FromHandle(hwnd);
  CString current;
  window->GetWindowText(current);
  // A null text compares as empty here.
  if (current != text || ShowsItsStartWhenWritten(hwnd)) window->SetWindowText(text);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
  if (control.m_hWnd) return;  // bound at the first exchange
  HWND hwnd = dx->PrepareCtrl(id);
  if (hwnd) control.SubclassWindow(hwnd);
}

void DDX_Text(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareEditCtrl(id);
  if (!control) return;
  if (dx->m_bSaveAndValidate) {
    value = ControlText(control);
  } else {
    AfxSetWindowText(control, value);
  }
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
  ExchangeInteger(dx, id, value, INT32_MIN, INT32_MAX);
}
void DDX_Text(CDataExchange* dx, int id, UINT& value) {
  // The minimum of 0 makes a negative entry fail with the integer prompt instead of wrapping to a
  // large number.
  ExchangeInteger(dx, id, value, 0, UINT32_MAX);
}
void DDX_Text(CDataExchange* dx, int id, long& value) {
  // The limits stay at 32 bits even where long is wider, so the accepted entries are the same
  // everywhere.
  ExchangeInteger(dx, id, value, INT32_MIN, INT32_MAX);
}
void DDX_Text(CDataExchange* dx, int id, double& value) {
  // Fifteen significant digits hide binary rounding: 0.1 is shown as 0.1, not as
  // 0.10000000000000001.
  ExchangeDouble(dx, id, value, 15);
}

void DDX_Text(CDataExchange* dx, int id, float& value) {
  // Goes through a double to share the exchange. Six digits suit a float: 0.1f widens to about
  // 0.100000001 and still shows as 0.1. A failed read throws before the assignment back.
  double wide = value;
  ExchangeDouble(dx, id, wide, 6);
  value = static_cast<float>(wide);
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    value = static_cast<int>(mfc::native::Send(control, BM_GETCHECK, 0, 0));
  } else {
    mfc::native::Send(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
  }
}

// Index -1 stands for no selection in both directions: it is read when nothing is chosen, and
// writing it clears the choice.
void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    index = static_cast<int>(mfc::native::Send(control, CB_GETCURSEL, 0, 0));
  } else {
    mfc::native::Send(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
}

void DDX_LBString(CDataExchange* dx, int id, CString& value) {
  HWND control = dx->PrepareCtrl(id);
  if (dx->m_bSaveAndValidate) {
    int index = static_cast<int>(mfc::native::Send(control, LB_GETCURSEL, 0, 0));
    if (index < 0) {
      value.Empty();
      return;
    }
    int length =
        static_cast<int>(mfc::native::Send(control, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0));
    // The extra byte is for the terminating zero that LB_GETTEXT writes. For "abc" the text grows
    // to 4 bytes, and ReleaseBuffer brings it back to 3.
    char* buffer = value.GetBuffer(length + 1);
    mfc::native::Send(control, LB_GETTEXT, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(buffer));
    value.ReleaseBuffer();
  } else {
    // The first entry that begins with the value is selected.
    mfc::native::Send(control, LB_SELECTSTRING, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(value.str().c_str()));
  }
}

void DDV_MaxChars(CDataExchange* dx, const CString& value, int max_chars) {
  if (dx->m_bSaveAndValidate) {
    // The length is in bytes, so a double-byte character counts as two: a limit of 10 admits five
    // of them.
    if (value.GetLength() > max_chars) {
      AfxMessageBox(
          crt::Sprintf(win32::Utf8ToGbk("请输入不超过 %d 个字符。").c_str(), max_chars).c_str(),
          MB_ICONEXCLAMATION);
      dx->Fail();
    }
  } else if (CWnd* control = dx->m_pDlgWnd->GetDlgItem(dx->m_idLastControl)) {
    // When writing, nothing is checked; the limit is given to the control of the preceding
    // exchange so that it restricts typing.
    control->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(max_chars), 0);
  }
}

// Data exchange is a member of every window; it lives with the exchanges.
BOOL CWnd::UpdateData(BOOL save_and_validate) {
  // Keeps the previous state rather than assuming false, so that an UpdateData nested inside
  // another does not lift the outer one's lock when it ends.
  const bool outer_exchange = std::exchange(m_notificationsLockedOut, true);
  CDataExchange dx(this, save_and_validate);
  BOOL exchanged = TRUE;
  try {
    DoDataExchange(&dx);
  } catch (const CDataExchangeFailure&) {
    exchanged = FALSE;
  }
  m_notificationsLockedOut = outer_exchange;
  return exchanged;
}
