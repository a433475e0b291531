// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/extensions.h"

#include "platform/mfc/dialog.h"
#include "platform/mfc/edits.h"
#include "platform/mfc/native/accessibility.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/static_button.h"
#include "platform/mfc/wnd.h"

namespace mfc {

// Carries out the additions by handing the control's window handle to the native layer or by
// sending the control a message. Names and descriptions arrive in GBK and are converted on the
// way. A wrapper without a window, or a control id the dialog does not have, makes the call do
// nothing, so names must be set after the window is made.
void SetAccessibleName(CWnd& window, const char* gbk) {
  if (window.m_hWnd) native::SetName(window.m_hWnd, native::FromGbk(gbk ? gbk : ""));
}

void SetAccessibleDescription(CWnd& window, const char* gbk) {
  if (window.m_hWnd) native::SetDescription(window.m_hWnd, native::FromGbk(gbk ? gbk : ""));
}

void ExposeAsLink(CStatic& label) {
  if (label.m_hWnd) native::ExposeAsLink(label.m_hWnd);
}

void ReplaceSelRuns(CRichEditCtrl& edit, LPCSTR text, const TEXTRUN* runs, int run_count) {
  // Lives on the stack and only points at the text and runs, which is enough because SendMessage
  // returns after the message is handled.
  RUNSREPLACEMENT replacement{text, runs, static_cast<LONG>(run_count)};
  edit.SendMessage(EM_REPLACESELRUNS, 0, reinterpret_cast<LPARAM>(&replacement));
}

void SetDlgItemCaption(CDialog& dialog, int control_id, int caption_id) {
  if (CWnd* control = dialog.GetDlgItem(control_id))
    native::SetCaption(control->m_hWnd, static_cast<UINT>(caption_id));
}

void SetDlgItemAccessibleName(CDialog& dialog, int control_id, LPCSTR name) {
  if (CWnd* control = dialog.GetDlgItem(control_id))
    native::SetName(control->m_hWnd, native::FromGbk(name));
}

}  // namespace mfc
