// SPDX-License-Identifier: GPL-3.0-or-later
// The control classes: thin objects over their windows that send the
// control's messages, as the platform's class library has them.
#ifndef PLATFORM_MFC_CONTROLS_H
#define PLATFORM_MFC_CONTROLS_H

#include <vector>

#include "platform/mfc/wnd.h"

// Wraps native controls in objects whose methods mostly pack their arguments into one SendMessage
// call and narrow the answer to the type the caller expects. Text, items and selection therefore
// live in the control's window, not in the C++ object, and a window must be bound first, for
// example by DDX_Control. The toolbar, image list and file dialog also keep data of their own.
// Where a message answers an index, -1 is the platform's sign for failure or for nothing selected,
// and the wrappers hand it on unchanged.
class CStatic : public CWnd {
 public:
};

class CButton : public CWnd {
 public:
};

// An owner-drawn button that shows its "up" bitmap and, while pressed, its
// "down" bitmap (or the focus and disabled ones when given); its caption is
// never drawn.
class CBitmapButton : public CButton {
 public:
  BOOL LoadBitmaps(UINT up, UINT down = 0, UINT focus = 0, UINT disabled = 0);
  void DrawItem(LPDRAWITEMSTRUCT draw_item) override;

  CBitmap m_bitmap;
  CBitmap m_bitmapSel;
  CBitmap m_bitmapFocus;
  CBitmap m_bitmapDisabled;
};

class CEdit : public CWnd {
 public:
  void SetSel(int start, int end, BOOL no_scroll = FALSE);
  // Unpacks a selection whose start is the low word and whose end is the high word: 0x00050002
  // selects from 2 to 5. Both halves are unsigned 16-bit values, so positions above 65535 and the
  // special end -1 need the overload with two ints.
  void SetSel(DWORD selection, BOOL no_scroll = FALSE) {
    SetSel(LOWORD(selection), HIWORD(selection), no_scroll);
  }
  // The message answers both ends in one value, start in the low word and end in the high word,
  // which is the form SetSel(DWORD) takes back.
  DWORD GetSel() const { return static_cast<DWORD>(SendMessage(EM_GETSEL)); }
  void GetSel(int& start, int& end) const;
  void ReplaceSel(LPCSTR text, BOOL can_undo = FALSE);
  void Copy() { SendMessage(WM_COPY); }
  void Cut() { SendMessage(WM_CUT); }
  void Paste() { SendMessage(WM_PASTE); }
  void Clear() { SendMessage(WM_CLEAR); }
  // A limit of 0 asks for the control's largest capacity, not for an empty field. The limit holds
  // for what the user enters; text already there is not cut.
  void LimitText(int chars = 0) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(chars)); }
  UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
  BOOL SetReadOnly(BOOL read_only = TRUE) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, read_only));
  }
  int GetLineCount() const { return static_cast<int>(SendMessage(EM_GETLINECOUNT)); }
  // Line -1 means the line that holds the caret. The cast to WPARAM turns it into all one bits,
  // which is how the message expects it.
  int LineIndex(int line = -1) const {
    return static_cast<int>(SendMessage(EM_LINEINDEX, static_cast<WPARAM>(line)));
  }
};

class CListBox : public CWnd {
 public:
  // In a sorted list box the string goes to its sorted place, so use the answered index rather
  // than assuming the last one.
  int AddString(LPCSTR text) {
    return Int(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
  }
  // Index -1 appends. Unlike AddString, this puts the string where it is told even in a sorted
  // list.
  int InsertString(int index, LPCSTR text) {
    return Int(
        SendMessage(LB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
  }
  // Answers how many strings remain, not the index removed. Later entries move down by one, so a
  // loop that deletes several should run from the highest index to the lowest.
  int DeleteString(UINT index) { return Int(SendMessage(LB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetCount() const { return Int(SendMessage(LB_GETCOUNT)); }
  int GetCurSel() const { return Int(SendMessage(LB_GETCURSEL)); }
  // Index -1 clears the selection, and the message then answers -1 as well, so that answer is no
  // failure in this case.
  int SetCurSel(int index) { return Int(SendMessage(LB_SETCURSEL, static_cast<WPARAM>(index))); }
  // The message is not told the buffer's size: the caller must provide GetTextLen(index) + 1
  // bytes, the extra one for the terminating zero.
  int GetText(int index, LPSTR buffer) const {
    return Int(
        SendMessage(LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer)));
  }
  void GetText(int index, CString& text) const;
  int GetTextLen(int index) const {
    return Int(SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(index)));
  }
  // The search begins after start and wraps round to it: with start 2, entry 3 is tried first and
  // entry 2 last. Pass -1 to search from the top.
  int FindString(int start, LPCSTR prefix) const {
    return Int(
        SendMessage(LB_FINDSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(prefix)));
  }
  int FindStringExact(int start, LPCSTR text) const {
    return Int(SendMessage(LB_FINDSTRINGEXACT, static_cast<WPARAM>(start),
                           reinterpret_cast<LPARAM>(text)));
  }
  int SelectString(int start, LPCSTR prefix) {
    return Int(
        SendMessage(LB_SELECTSTRING, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(prefix)));
  }
  int GetTopIndex() const { return Int(SendMessage(LB_GETTOPINDEX)); }
  int SetTopIndex(int index) {
    return Int(SendMessage(LB_SETTOPINDEX, static_cast<WPARAM>(index)));
  }
  int GetCaretIndex() const { return Int(SendMessage(LB_GETCARETINDEX)); }
  // A list box does not measure its strings for this: the caller gives the scrollable width in
  // pixels and must raise it when a longer string is added.
  void SetHorizontalExtent(int pixels) {
    SendMessage(LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(pixels));
  }
  int GetHorizontalExtent() const { return Int(SendMessage(LB_GETHORIZONTALEXTENT)); }
  // The number of lines of a list box that keeps no data (LBS_NODATA).
  int SetCount(int count) { return Int(SendMessage(LB_SETCOUNT, static_cast<WPARAM>(count))); }

 private:
  // LRESULT is as wide as a pointer; narrowing keeps the small negative error answers, so LB_ERR
  // is still -1 for the caller.
  static int Int(LRESULT r) { return static_cast<int>(r); }
};

// Follows CListBox method by method with the CB_ messages, so the same rules hold for indices,
// searches and errors. The calls reach the list part; the text of an edit field is the window's
// own text.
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
  // Needs a buffer of GetLBTextLen(index) + 1 bytes, since the message copies the whole string and
  // its terminating zero.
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

class CSpinButtonCtrl : public CWnd {
 public:
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
  // The message wants the upper limit in the low word and the lower in the high word, hence the
  // swapped order. The WORD casts keep a negative limit's bits within its own half: -5 to 100
  // becomes 0xFFFB0064.
  void SetRange(short lower, short upper) {
    SendMessage(UDM_SETRANGE, 0, MAKELPARAM(static_cast<WORD>(upper), static_cast<WORD>(lower)));
  }
  // Each limit has a parameter to itself here, so ranges beyond 16 bits fit.
  void SetRange32(int lower, int upper) {
    SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(lower), upper);
  }
  void GetRange(int& lower, int& upper) const;
  // Only the low 16 bits of position are sent: 70000 would arrive as 4464. The answer is the
  // previous position.
  int SetPos(int position) {
    return static_cast<int>(SendMessage(UDM_SETPOS, 0, MAKELPARAM(static_cast<WORD>(position), 0)));
  }
  int GetPos() const { return static_cast<int>(SendMessage(UDM_GETPOS)); }
};

class CListCtrl : public CWnd {
 public:
  // The zero mask makes style replace the whole set of extended styles. To add one, combine it
  // with GetExtendedStyle() first. Answers the former set.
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
  int HitTest(CPoint point, UINT* flags = nullptr) const;
};

class CRichEditCtrl : public CWnd {
 public:
  // The caller fills in cbSize and dwMask before the call; the control applies just the attributes
  // that dwMask names. The getters set cbSize themselves.
  BOOL SetDefaultCharFormat(CHARFORMAT& format) {
    return static_cast<BOOL>(
        SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
  }
  DWORD GetDefaultCharFormat(CHARFORMAT& format) const {
    // The control tells the structure's layout by its size, so this must be set before the message
    // is sent.
    format.cbSize = sizeof(CHARFORMAT);
    return static_cast<DWORD>(
        SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&format)));
  }
  BOOL SetSelectionCharFormat(CHARFORMAT& format) {
    return static_cast<BOOL>(
        SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
  }
  // For a selection of mixed formatting, the mask marks the attributes that are the same
  // throughout; check it before relying on a field of format.
  DWORD GetSelectionCharFormat(CHARFORMAT& format) const {
    format.cbSize = sizeof(CHARFORMAT);
    return static_cast<DWORD>(
        SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format)));
  }
  void ReplaceSel(LPCSTR text, BOOL can_undo = FALSE) {
    SendMessage(EM_REPLACESEL, can_undo, reinterpret_cast<LPARAM>(text));
  }
  // The range travels by pointer, so both ends keep 32 bits. It may be a local because SendMessage
  // returns only after the message is handled. A range of 0 to -1 selects everything.
  void SetSel(long start, long end) {
    CHARRANGE range{static_cast<LONG>(start), static_cast<LONG>(end)};
    SendMessage(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  }
  void GetSel(long& start, long& end) const;
};

// A list of equally sized images cut from bitmaps.
class CImageList {
 public:
  CImageList();
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // Adds every image of the strip; answers the index of the first.
  int Add(CBitmap* bitmap, CBitmap* mask);
  int Add(CBitmap* bitmap, COLORREF mask_color);
  int GetImageCount() const;
  BOOL DeleteImageList();
  const std::vector<class QPixmap>* images() const;
  // Declared without a body because QPixmap is only named here, and destroying the vector's
  // elements needs the complete type.
  ~CImageList();

 private:
  int m_cx = 0;
  int m_cy = 0;
  UINT m_flags = 0;
  bool m_created = false;
  std::vector<class QPixmap> m_images;
};

class CToolTipCtrl : public CWnd {
 public:
  BOOL Create(CWnd* owner, DWORD style = 0);
  // A tool is known by its window and tool_id together, so DelTool and GetText must be given the
  // same pair.
  BOOL AddTool(CWnd* window, LPCSTR text, LPCRECT rect = nullptr, UINT_PTR tool_id = 0);
  void DelTool(CWnd* window, UINT_PTR tool_id = 0);
  int GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
  void SetDelayTime(UINT which, int milliseconds);
  int GetDelayTime(UINT which) const {
    return static_cast<int>(SendMessage(TTM_GETDELAYTIME, which));
  }
  // Width -1 lets a tip run on in a single line; setting a width is what allows line breaks in it.
  // Answers the previous width.
  int SetMaxTipWidth(int width) {
    return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, width));
  }
  int GetMaxTipWidth() const { return static_cast<int>(SendMessage(TTM_GETMAXTIPWIDTH)); }
  void Activate(BOOL active) { SendMessage(TTM_ACTIVATE, active); }
  // Mouse messages go to the tool's window, not to the tip's, so the owner passes them on here,
  // usually from PreTranslateMessage.
  void RelayEvent(LPMSG msg) { SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(msg)); }
  void Pop() { SendMessage(TTM_POP); }
  // The tool at a client point of a window; its text goes to *text.
  BOOL HitTest(CWnd* window, CPoint point, CString* text) const;
  // The tool whose tip is up now.
  BOOL GetCurrentTool(CString* text) const;
  void GetText(CString& text, CWnd* window, UINT_PTR tool_id = 0) const;
};

class CToolBar : public CWnd {
 public:
  // The style default spells out 0x1000 because CBRS_ALIGN_TOP is declared further down; keep the
  // two equal.
  BOOL CreateEx(CWnd* parent, DWORD toolbar_style = TBSTYLE_FLAT,
                DWORD style = WS_CHILD | WS_VISIBLE | 0x1000 /* CBRS_ALIGN_TOP */,
                CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
  // The buttons of a TOOLBAR resource, with its bitmap of the same identifier.
  BOOL LoadToolBar(UINT resource_id);
  void SetImageList(CImageList* images);
  int GetCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }
  UINT GetItemID(int index) const;
  void GetItemRect(int index, LPRECT rect) const;
  // TBBS_CHECKGROUP makes the button one of a group of which one stays
  // pressed; TBBS_CHECKED presses it.
  void SetButtonStyle(int index, UINT style);
  UINT GetButtonStyle(int index) const;

 private:
  std::vector<UINT> m_commands;
  std::vector<UINT> m_styles;
  CImageList m_defaultImages;
};

// TBBS_CHECKGROUP is two bits, 0x0006, so a test for TBBS_CHECKBOX alone also matches a group
// button; compare both bits to tell them apart. The checked state is a separate bit: a pressed
// group button is 0x0106.
inline constexpr UINT TBBS_BUTTON = 0x0000, TBBS_CHECKBOX = 0x0002, TBBS_GROUP = 0x0004,
                      TBBS_CHECKGROUP = TBBS_GROUP | TBBS_CHECKBOX, TBBS_CHECKED = 0x0100;

inline constexpr DWORD CBRS_ALIGN_TOP = 0x1000, CBRS_TOP = 0x1000 | 0x0200, CBRS_TOOLTIPS = 0x0010,
                       CBRS_FLYBY = 0x0020;

// The system's open and save dialogs, through the file-dialog seam.
class CFileDialog {
 public:
  CFileDialog(BOOL open, LPCSTR default_extension = nullptr, LPCSTR file_name = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
              CWnd* parent = nullptr);
  INT_PTR DoModal();
  CString GetPathName() const { return m_path; }
  CString GetFileName() const;

  // Holds just the flags, under the name the class library uses, so that callers can change
  // m_ofn.Flags between construction and DoModal.
  struct {
    DWORD Flags;
  } m_ofn;

 private:
  BOOL m_open;
  CString m_defaultExtension;
  CString m_fileName;
  CString m_filter;
  CWnd* m_parent;
  CString m_path;
};

#endif  // PLATFORM_MFC_CONTROLS_H
