// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/lists.h"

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

// Carries out the list-control calls that take more than one plain message. Reading a row's text
// from a list box or combo box asks for the length first and then copies into the CString's own
// buffer. The report list calls pack their arguments into a structure on the stack and pass its
// address in lParam, so that structure has to hold good only until SendMessage returns. Nothing is
// remembered here between calls.
void CListBox::GetText(int index, CString& text) const {
  int length = GetTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  // The extra byte is for the terminator, which ReleaseBuffer, called without a length, then looks
  // for to set the string's length.
  GetText(index, text.GetBuffer(length + 1));
  text.ReleaseBuffer();
}

void CComboBox::GetLBText(int index, CString& text) const {
  int length = GetLBTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  GetLBText(index, text.GetBuffer(length + 1));
  text.ReleaseBuffer();
}

int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width, int sub_item) {
  LVCOLUMN c{};
  // A negative width or sub-item means "not given": its mask bit stays off, so the -1 stored in
  // the field below is not taken as a value. With both defaults the mask is just LVCF_FMT |
  // LVCF_TEXT.
  c.mask =
      LVCF_FMT | LVCF_TEXT | (width >= 0 ? LVCF_WIDTH : 0u) | (sub_item >= 0 ? LVCF_SUBITEM : 0u);
  c.fmt = format;
  c.cx = width;
  c.pszText = const_cast<LPSTR>(heading);
  c.iSubItem = sub_item;
  return static_cast<int>(
      SendMessage(LVM_INSERTCOLUMN, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&c)));
}

int CListCtrl::InsertItem(int item, LPCSTR text) {
  LVITEM i{};
  i.mask = LVIF_TEXT;
  i.iItem = item;
  i.pszText = const_cast<LPSTR>(text);
  return static_cast<int>(SendMessage(LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&i)));
}

BOOL CListCtrl::SetItemText(int item, int sub_item, LPCSTR text) {
  LVITEM i{};
  i.iSubItem = sub_item;
  i.pszText = const_cast<LPSTR>(text);
  return static_cast<BOOL>(
      SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

CString CListCtrl::GetItemText(int item, int sub_item) const {
  // The vector starts zero-filled, so the result is an empty string when the message writes
  // nothing.
  std::vector<char> buffer(4096);
  LVITEM i{};
  i.iSubItem = sub_item;
  i.pszText = buffer.data();
  i.cchTextMax = static_cast<int>(buffer.size());
  SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i));
  return CString(buffer.data());
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const {
  LVHITTESTINFO hit{};
  hit.pt = point;
  int index = static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  if (flags) *flags = hit.flags;
  return index;
}
