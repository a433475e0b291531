// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/controls.h"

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

namespace {
// Implements the control classes as thin layers over window messages: a method packs its arguments
// into a message or a structure on the stack, sends it, and unpacks the answer. Image lists hold
// their pictures themselves as pixmaps cut from a bitmap strip. The toolbar keeps its own command
// and style tables beside the native window and hands its images over by pointer. The file dialog
// fills in a request, passes it to the replaceable chooser, and remembers the folder of the chosen
// file for the next dialog.
constexpr UINT STM_SETIMAGE = 0x0172;
}

// Each load stands before "&& loaded", so one failure does not stop the later bitmaps from
// loading, yet the result is still FALSE. An identifier of 0 is skipped and does not count as a
// failure.
BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled) {
  BOOL loaded = m_bitmap.LoadBitmap(up);
  if (down) loaded = m_bitmapSel.LoadBitmap(down) && loaded;
  if (focus) loaded = m_bitmapFocus.LoadBitmap(focus) && loaded;
  if (disabled) loaded = m_bitmapDisabled.LoadBitmap(disabled) && loaded;
  Invalidate();
  return loaded;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CBitmap* bitmap = &m_bitmap;
  // The order sets the priority: pressed, then focused, then disabled. A state without a bitmap
  // falls through to the next, so a button both pressed and focused that lacks a pressed bitmap
  // shows the focus one; the normal bitmap is the last resort.
  if ((item->itemState & ODS_SELECTED) && m_bitmapSel.m_hObject)
    bitmap = &m_bitmapSel;
  else if ((item->itemState & ODS_FOCUS) && m_bitmapFocus.m_hObject)
    bitmap = &m_bitmapFocus;
  else if ((item->itemState & ODS_DISABLED) && m_bitmapDisabled.m_hObject)
    bitmap = &m_bitmapDisabled;
  CDC memory;
  memory.CreateCompatibleDC(item->pDC);
  memory.SelectObject(bitmap);
  CRect rect(item->rcItem);
  // Copies without scaling from the bitmap's top left corner, so the bitmap should be drawn at the
  // button's size.
  item->pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
}

void CEdit::SetSel(int start, int end, BOOL no_scroll) {
  SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
  // Sent after the selection is set, so that the view scrolls to the new caret position.
  if (!no_scroll) SendMessage(EM_SCROLLCARET);
}

void CEdit::GetSel(int& start, int& end) const {
  DWORD s = 0, e = 0;
  // The positions come back through the two pointers, because the message's return value has room
  // for only 16 bits of each.
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
  start = static_cast<int>(s);
  end = static_cast<int>(e);
}

void CEdit::ReplaceSel(LPCSTR text, BOOL can_undo) {
  SendMessage(EM_REPLACESEL, can_undo, reinterpret_cast<LPARAM>(text));
}

void CListBox::GetText(int index, CString& text) const {
  // A negative length is the error answer for an index without an item; the text is emptied rather
  // than left with its old content.
  int length = GetTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  // One extra character holds the terminating null. ReleaseBuffer must follow, since it sets the
  // string's length again from what was written.
  GetText(index, text.GetBuffer(length + 1));
  text.ReleaseBuffer();
}

void CComboBox::GetLBText(int index, CString& text) const {
  // The same steps as CListBox::GetText: a negative length means no such item, and the buffer has
  // room for the terminating null.
  int length = GetLBTextLen(index);
  if (length < 0) {
    text.Empty();
    return;
  }
  GetLBText(index, text.GetBuffer(length + 1));
  text.ReleaseBuffer();
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* buddy) {
  // The answer is the previous buddy's handle, turned back into its CWnd. A null buddy is sent as
  // a null handle.
  return CWnd::FromHandle(reinterpret_cast<HWND>(
      SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->m_hWnd : nullptr))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const {
  return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY)));
}

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const {
  // The 32-bit message fills whole integers; the older UDM_GETRANGE packs both limits into 16 bits
  // each.
  SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
}

int CListCtrl::InsertColumn(int column, LPCSTR heading, int format, int width, int sub_item) {
  LVCOLUMN c{};
  // A negative width or sub-item means "not given": its mask bit stays off, so the -1 stored in
  // the structure is not taken as a value.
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
  // The row travels in wParam and the structure supplies only the column and the text, so neither
  // iItem nor the mask is set.
  return static_cast<BOOL>(
      SendMessage(LVM_SETITEMTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&i)));
}

CString CListCtrl::GetItemText(int item, int sub_item) const {
  // Room for 4095 characters and the terminating null. The vector starts zeroed, so a request that
  // writes nothing yields an empty string.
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
  // The index is -1 when the point is on no item; the flags, filled into the same structure, tell
  // where it fell.
  int index = static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  if (flags) *flags = hit.flags;
  return index;
}

void CRichEditCtrl::GetSel(long& start, long& end) const {
  CHARRANGE range{};
  SendMessage(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  start = range.cpMin;
  end = range.cpMax;
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int) {
  DeleteImageList();
  m_cx = cx;
  m_cy = cy;
  m_flags = flags;
  // The initial count only reserves memory and does not limit the list; a negative one counts as
  // 0.
  m_images.reserve(static_cast<size_t>(std::max(initial, 0)));
  // A size that is not positive leaves the list uncreated. Add then refuses to run, which matters
  // because its loop would never advance with a width of 0.
  m_created = cx > 0 && cy > 0;
  return m_created;
}

// Returns the index of the first new image, or -1 without a created list or a loaded bitmap. The
// mask bitmap is ignored.
int CImageList::Add(CBitmap* bitmap, CBitmap*) {
  if (!m_created || !bitmap || !bitmap->m_hObject) return -1;
  const QImage& strip = bitmap->m_hObject->image;
  int first = GetImageCount();
  // Only whole images are taken: a strip 50 pixels wide with images of 16 gives three, at 0, 16
  // and 32, and drops the last 2 pixels.
  for (int x = 0; x + m_cx <= strip.width(); x += m_cx) {
    QImage image = strip.copy(x, 0, m_cx, m_cy);
    // Without ILC_MASK the images are opaque; ILC_COLOR8 keeps 256 colours.
    if ((m_flags & 0xFE) == ILC_COLOR8 && image.format() != QImage::Format_Indexed8) {
      // The first conversion reduces the image to a palette of at most 256 colours, the second
      // returns it to direct colour for drawing.
      image = image.convertToFormat(QImage::Format_Indexed8).convertToFormat(QImage::Format_RGB32);
    }
    m_images.push_back(QPixmap::fromImage(image));
  }
  return first;
}

int CImageList::Add(CBitmap* bitmap, COLORREF) {
  return Add(bitmap, static_cast<CBitmap*>(nullptr));
}

BOOL CImageList::DeleteImageList() {
  bool had = m_created;
  m_images.clear();
  m_created = false;
  return had;
}

const std::vector<QPixmap>* CImageList::images() const {
  // Points to the member itself, not to a copy: it is valid only while this list lives, and later
  // changes to the list show through it.
  return &m_images;
}

int CImageList::GetImageCount() const {
  return static_cast<int>(m_images.size());
}

CImageList::CImageList() = default;
CImageList::~CImageList() = default;

BOOL CToolTipCtrl::Create(CWnd* owner, DWORD style) {
  return CreateEx(0, "tooltips_class32", nullptr, WS_POPUP | style, CRect(0, 0, 0, 0), owner, 0);
}

BOOL CToolTipCtrl::AddTool(CWnd* window, LPCSTR text, LPCRECT rect, UINT_PTR tool_id) {
  TOOLINFO info{};
  info.cbSize = sizeof info;
  info.lpszText = const_cast<LPSTR>(text);
  // With both a rectangle and an identifier the tool is an area inside the window. If either is
  // missing, the whole window is the tool, identified by its own handle and filed under its
  // parent, or under itself when it has no parent.
  if (rect && tool_id) {
    info.hwnd = window->m_hWnd;
    info.uId = tool_id;
    info.rect = *rect;
  } else {
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = window->GetParent() ? window->GetParent()->m_hWnd : window->m_hWnd;
    info.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
  }
  return static_cast<BOOL>(SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&info)));
}

void CToolTipCtrl::DelTool(CWnd* window, UINT_PTR tool_id) {
  TOOLINFO info{};
  info.cbSize = sizeof info;
  if (tool_id) {
    info.hwnd = window->m_hWnd;
    info.uId = tool_id;
  } else {
    info.uFlags = TTF_IDISHWND;
    info.uId = reinterpret_cast<UINT_PTR>(window->m_hWnd);
  }
  SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&info));
}

void CToolTipCtrl::SetDelayTime(UINT which, int milliseconds) {
  // The delay travels in the low 16 bits, so it must lie between 0 and 65535 milliseconds.
  SendMessage(TTM_SETDELAYTIME, which, MAKELPARAM(static_cast<WORD>(milliseconds), 0));
}

BOOL CToolTipCtrl::HitTest(CWnd* window, CPoint point, CString* text) const {
  TTHITTESTINFO hit{};
  char buffer[1024] = {};
  hit.hwnd = window->m_hWnd;
  hit.pt = point;
  hit.ti.lpszText = buffer;
  BOOL found = static_cast<BOOL>(SendMessage(TTM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  // The caller's text is emptied when nothing is hit, so it never keeps an earlier answer.
  if (text) *text = found ? CString(buffer) : CString();
  return found;
}

BOOL CToolTipCtrl::GetCurrentTool(CString* text) const {
  TOOLINFO info{};
  char buffer[1024] = {};
  info.lpszText = buffer;
  BOOL shown =
      static_cast<BOOL>(SendMessage(TTM_GETCURRENTTOOL, 0, reinterpret_cast<LPARAM>(&info)));
  if (text) *text = shown ? CString(buffer) : CString();
  return shown;
}

void CToolTipCtrl::GetText(CString& text, CWnd* window, UINT_PTR tool_id) const {
  TOOLINFO info{};
  char buffer[1024] = {};
  info.lpszText = buffer;
  info.hwnd = window->m_hWnd;
  // Rebuilds the pair that AddTool registered: the window with the identifier for an area, or the
  // parent with the window's handle for a whole window.
  info.uId = tool_id ? tool_id : reinterpret_cast<UINT_PTR>(window->m_hWnd);
  if (!tool_id) info.hwnd = window->GetParent() ? window->GetParent()->m_hWnd : window->m_hWnd;
  text = SendMessage(TTM_GETTEXT, 0, reinterpret_cast<LPARAM>(&info)) ? CString(buffer) : CString();
}

BOOL CToolBar::CreateEx(CWnd* parent, DWORD toolbar_style, DWORD style, CRect, UINT id) {
  // The low 16 bits of the style are replaced by the toolbar's own. The rectangle argument is
  // ignored, as CFrameWnd::RecalcLayout finds bars by this class name and places them.
  return CWnd::CreateEx(0, "ToolbarWindow32", nullptr,
                        (style & ~0xFFFFu) | toolbar_style | WS_CHILD, CRect(0, 0, 0, 0), parent,
                        id);
}

BOOL CToolBar::LoadToolBar(UINT resource_id) {
  // The window must already exist, since the buttons are set on it directly.
  const mfc::res::ToolbarResource* bar = mfc::res::FindToolbar(resource_id);
  if (!bar || !m_hWnd) return FALSE;
  m_commands.assign(bar->commands, bar->commands + bar->commandCount);
  // Loading resets each button to the plain style, so check styles must be set after it.
  m_styles.assign(m_commands.size(), TBBS_BUTTON);
  std::vector<mfc::native::ToolbarButton> buttons;
  int image = 0;
  // Command 0 is a separator: it gets image -1 and uses up no picture. Commands 10, 0, 11 get
  // images 0, -1, 1.
  for (UINT command : m_commands) buttons.push_back({command, command ? image++ : -1});
  // A button is its image and a margin of 7 by 6 pixels.
  QSize image_size(bar->buttonWidth, bar->buttonHeight);
  // Images of 16 by 15 give buttons of 23 by 21.
  mfc::native::SetToolbarButtons(m_hWnd, buttons, image_size + QSize(7, 6), image_size);
  CBitmap strip;
  if (strip.LoadBitmap(resource_id)) {
    // A member, because the window is given a pointer to its images; the strip can be local, as
    // Add makes pixmaps from it. Without a bitmap the buttons stay and the call still succeeds.
    m_defaultImages.Create(bar->buttonWidth, bar->buttonHeight, ILC_COLOR, 1, 1);
    m_defaultImages.Add(&strip, static_cast<CBitmap*>(nullptr));
    mfc::native::SetToolbarImages(m_hWnd, m_defaultImages.images());
  }
  return TRUE;
}

void CToolBar::SetImageList(CImageList* images) {
  mfc::native::SetToolbarImages(m_hWnd, images ? images->images() : nullptr);
}

// An index out of range gives 0, the same answer as a separator.
UINT CToolBar::GetItemID(int index) const {
  return index >= 0 && index < static_cast<int>(m_commands.size())
             ? m_commands[static_cast<size_t>(index)]
             : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
  if (index < 0 || index >= static_cast<int>(m_styles.size())) return;
  // The table keeps the whole style for GetButtonStyle, while the window is told only about the
  // check box and checked flags.
  m_styles[static_cast<size_t>(index)] = style;
  mfc::native::SetToolbarButtonCheck(m_hWnd, index, (style & TBBS_CHECKBOX) != 0,
                                     (style & TBBS_CHECKED) != 0);
}

UINT CToolBar::GetButtonStyle(int index) const {
  return index >= 0 && index < static_cast<int>(m_styles.size())
             ? m_styles[static_cast<size_t>(index)]
             : 0;
}

void CToolBar::GetItemRect(int index, LPRECT rect) const {
  *rect = RECT{0, 0, 0, 0};
  SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect));
}

CFileDialog::CFileDialog(BOOL open, LPCSTR default_extension, LPCSTR file_name, DWORD flags,
                         LPCSTR filter, CWnd* parent)
    : m_ofn{flags},
      m_open(open),
      m_defaultExtension(default_extension ? default_extension : ""),
      m_fileName(file_name ? file_name : ""),
      m_filter(filter ? filter : ""),
      m_parent(parent) {}

INT_PTR CFileDialog::DoModal() {
  mfc::FileDialogRequest request;
  request.open = m_open;
  request.flags = m_ofn.Flags;
  request.fileName = m_fileName;
  request.filter = m_filter;
  request.defaultExtension = m_defaultExtension;
  request.folder = mfc::FileDialogFolder();
  CWnd* owner = m_parent ? m_parent : AfxGetMainWnd();
  // Clears the code left by an earlier dialog, so that a plain cancel is not taken for that error.
  mfc::SetCommDlgExtendedError(0);
  if (!mfc::FileDialogs().Choose(owner ? owner->m_hWnd : nullptr, request, &m_path))
    return IDCANCEL;
  const int slash = m_path.ReverseFind('/');
  // "/home/x/a.txt" has its last slash at 7 and gives "/home/x". A slash at 0 is handled apart,
  // because Left(0) would be empty instead of the root.
  if (slash > 0) mfc::SetFileDialogFolder(m_path.Left(slash));
  if (slash == 0) mfc::SetFileDialogFolder("/");
  return IDOK;
}

CString CFileDialog::GetFileName() const {
  // Works on the chosen path, not on the name given to the constructor, so it is empty until
  // DoModal has stored a path.
  int slash = std::max(m_path.ReverseFind('/'), m_path.ReverseFind('\\'));
  return m_path.Mid(slash + 1);
}
