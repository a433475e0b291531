// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/edits.h"

#include <QPainter>
#include <QPixmap>
#include <cstring>

#include "platform/mfc/afx_globals.h"
#include "platform/mfc/native/accessibility.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/native/window_operations.h"
#include "platform/mfc/seams.h"

// Each call becomes a message to the control's window, which holds the text and the selection;
// these methods cache nothing. Selection ends come back through locals whose addresses travel in
// the message, so they are read only after SendMessage has returned.
void CEdit::SetSel(int start, int end, BOOL no_scroll) {
  SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
  // Sent after the selection, because it scrolls to wherever the caret now stands.
  if (!no_scroll) SendMessage(EM_SCROLLCARET);
}

void CEdit::GetSel(int& start, int& end) const {
  DWORD s = 0, e = 0;
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = static_cast<int>(s);
  end = static_cast<int>(e);
}

void CEdit::ReplaceSel(LPCSTR text, BOOL can_undo) {
  SendMessage(EM_REPLACESEL, can_undo, reinterpret_cast<LPARAM>(text));
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
  // Zeroed first, so a control that leaves the range alone reads as 0, 0.
  CHARRANGE range{};
  SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  start = range.cpMin;
  end = range.cpMax;
}
