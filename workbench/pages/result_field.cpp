// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/result_field.h"

#include "platform/crt/number_format.h"

namespace {

// Reads a result edit back only when its text differs from the stored value's own 15-digit form,
// so digits beyond those shown are not lost between one action and the next.
constexpr int kResultDigits = 15;

bool ShowsValue(HWND control, double value) {
  char written[crt::kFormatGBufferSize];
  crt::FormatG(value, kResultDigits, written);
  CString shown;
  CWnd::FromHandle(control)->GetWindowText(shown);
  return shown == written;
}

}  // namespace

void DDX_ResultNumber(CDataExchange* dx, int id, double& value) {
  if (dx->m_bSaveAndValidate) {
    HWND control = dx->PrepareEditCtrl(id);
    if (control && ShowsValue(control, value)) return;
  }
  DDX_Text(dx, id, value);
}
