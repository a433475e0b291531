// SPDX-License-Identifier: GPL-3.0-or-later
// The list controls: the list box, the combo box and the report list view.
// Thin objects over their windows that send the controls' messages, as the
// platform's class library has them.
#ifndef PLATFORM_MFC_LISTS_H
#define PLATFORM_MFC_LISTS_H

#include "platform/mfc/wnd.h"

// Turns method calls on three list controls into window messages, mostly with the row index in
// wParam and a text pointer in lParam. The objects keep no rows, counts or selection of their own:
// a getter asks the window again, so the answer is as fresh as the control and a call needs a
// window behind the object. The CString overloads and the calls that fill a structure are defined
// in lists.cpp and build on the raw-buffer and length calls here.
class CListBox : public CWnd {
 public:
  int AddString(LPCSTR text) {
    return Int(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
  }
  int InsertString(int index, LPCSTR text) {
    return Int(
        SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
  }
  int DeleteString(UINT index) { return Int(SendMessage(LB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetCount() const { return Int(SendMessage(LB_GETCOUNT)); }
  int GetCurSel() const { return Int(SendMessage(LB_GETCURSEL)); }
  int SetCurSel(int index) { return Int(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
  // The buffer's size is not passed on, so the caller must provide GetTextLen(index) + 1 bytes
  // beforehand, as the CString overload does.
  int GetText(int index, LPSTR buffer) const {
    return Int(
        SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
  }
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const {
    return Int(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index)));
  }
  // The search begins after start, by the Win32 rule, so -1 covers the list from row 0. The cast
  // turns -1 into a WPARAM with all bits set.
  int FindString(int start, LPCSTR prefix) const {
    return Int(
        SendMessage(LB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(prefix)));
  }
  int FindStringExact(int start, LPCSTR text) const {
    return Int(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(start),
                           reinterpret_cast<LPARAM>(text)));
  }
  // Searches like FindString but also moves the selection to the row found, which is why it is not
  // const.
  int SelectString(int start, LPCSTR prefix) {
    return Int(
        SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(prefix)));
  }
  int GetTopIndex() const { return Int(SendMessage(LB_GETTOPINDEX)); }
  int SetTopIndex(int index) {
    return Int(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index)));
  }
  int GetCaretIndex() const { return Int(SendMessage(LB_GETCARETINDEX)); }
  void SetHorizontalExtent(int pixels) {
    SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(pixels));
  }
  int GetHorizontalExtent() const { return Int(SendMessage(LB_GETHORIZONTALEXTENT)); }
  // The number of lines of a list box that keeps no data (LBS_NODATA).
  int SetCount(int count) { return Int(SendMessage(LB_SETCOUNT, static_cast<WPARAM>(count))); }

 private:
  // Narrowing keeps small negative answers intact: an LRESULT of -1 is still -1 as an int, and the
  // "length < 0" tests in the CString overloads depend on that.
  static int Int(LRESULT r) { return static_cast<int>(r); }
};

// Built like CListBox but on the CB_ messages. The two share only CWnd, so a change to the way one
// of them packs its arguments has to be repeated in the other.
class CComboBox : public CWnd {
 public:
  int AddString(LPCSTR text) {
    return Int(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
  }
  int InsertString(int index, LPCSTR text) {
    return Int(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
  }
  int DeleteString(UINT index) { return Int(SendMessage(CB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetCount() const { return Int(SendMessage(CB_GETCOUNT)); }
  int GetCurSel() const { return Int(SendMessage(CB_GETCURSEL)); }
  int SetCurSel(int index) { return Int(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index))); }
  // As with the list box, the caller sizes the buffer, here from GetLBTextLen(index) + 1.
  int GetLBText(int index, LPSTR buffer) const {
    return Int(
        SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
  }
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const {
    return Int(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
  }
  int FindString(int start, LPCSTR prefix) const {
    return Int(
        SendMessage(CB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(prefix)));
  }
  int FindStringExact(int start, LPCSTR text) const {
    return Int(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(start),
                           reinterpret_cast<LPARAM>(text)));
  }
  int SelectString(int start, LPCSTR prefix) {
    return Int(
        SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(prefix)));
  }

 private:
  static int Int(LRESULT r) { return static_cast<int>(r); }
};

// A row is made by InsertItem, which sets the text of its first column; SetItemText then fills the
// other cells. Use the index InsertItem returns for that, since a sorting list may place the row
// elsewhere than asked.
class CListCtrl : public CWnd {
 public:
  // The mask in wParam is 0, which by the Win32 rule replaces the whole extended style. To add one
  // bit, combine it with GetExtendedStyle() first.
  DWORD SetExtendedStyle(DWORD style) {
    return static_cast<DWORD>(
        SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
  }
  DWORD GetExtendedStyle() const {
    return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE));
  }
  int InsertColumn(int column, LPCSTR heading, int format = LVCFMT_LEFT, int width = -1,
                   int sub_item = -1);
  int InsertItem(int item, LPCSTR text);
  BOOL SetItemText(int item, int sub_item, LPCSTR text);
  CString GetItemText(int item, int sub_item) const;
  BOOL DeleteItem(int item) {
    return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(item)));
  }
  BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
  int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
  // The result is the row index, negative when the point is on no row; flags may be null when the
  // caller does not need the part that was hit.
  int HitTest(CPoint point, UINT* flags = nullptr) const;
};

#endif  // PLATFORM_MFC_LISTS_H
