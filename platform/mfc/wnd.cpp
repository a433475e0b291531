// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/wnd.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/mfc/afx_globals.h"
#include "platform/mfc/native/application.h"
#include "platform/mfc/native/frame_extents.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/native/window_operations.h"
#include "platform/mfc/seams.h"

namespace {

// Joins CWnd objects to native windows backed by Qt widgets, and routes messages between them.
// CreateEx or Attach binds an object; the native side then delivers messages through
// ReceiveMessage to WindowProc, which tries OnWndMsg and the message map before DefWindowProc.
// Each message under way is on a per-thread stack, from which Default repeats it. Window styles
// are stored beside the widget's state, so showing and enabling update both. The free functions at
// the end offer the same services by handle.
struct CurrentMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};
// A stack rather than one slot, because a handler may send further messages before it calls
// Default for its own.
thread_local std::vector<CurrentMessage> messageStack;

// A child window hidden while it holds the focus hands the focus to its
// parent, as the window system does. Left to Qt, the focus would move on to
// the next control of a sibling window (another page of the view), which
// would then take it for the control its user last worked in.
void GiveFocusToParentBeforeHiding(HWND hidden) {
  QWidget* focus = QApplication::focusWidget();
  QWidget* widget = hidden->widget();
  // Only a child window has a parent to take the focus over; the test below also covers focus held
  // by a control deep inside the hidden window.
  if (!focus || !hidden->Parent() || !(hidden->Style() & WS_CHILD)) return;
  if (focus == widget || widget->isAncestorOf(focus))
    hidden->Parent()->widget()->setFocus(Qt::OtherFocusReason);
}

// The CFont GetFont hands out for a font it does not own.
struct FontWrapper : mfc::gdi::HandleWrapper {
  CFont font;
};

std::unique_ptr<mfc::native::WindowEvents> MakePlainObject(HWND hwnd) {
  auto object = std::make_unique<CWnd>();
  // Sets the handle without Bind, unlike Attach, so this object does not claim to be the window's
  // permanent one.
  object->m_hWnd = hwnd;
  return object;
}

// Windows without an object of their own get a plain CWnd.
const bool kPlainObjectsRegistered = (mfc::native::SetPlainObjectMaker(&MakePlainObject), true);

}  // namespace

// The map has no entries of its own: the On... handlers further down come into play when a derived
// class maps them, and their bodies fall back to Default.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// A window made by CreateEx goes with its object, while one that was merely attached is released
// and lives on. The derived part is already gone here, so virtual calls made during the
// destruction reach CWnd's own versions.
CWnd::~CWnd() {
  if (!m_hWnd) return;
  if (m_bDestroyOnDelete) {
    DestroyWindow();
  } else {
    Detach();
  }
}

// Every object a window knows is a CWnd: this library is the only one that
// binds objects to windows.
CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
  return hwnd ? static_cast<CWnd*>(hwnd->BoundObject()) : nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
  // Object() may answer a plain CWnd from MakePlainObject; ask FromHandlePermanent to learn
  // whether the window has an object of its own.
  return hwnd ? static_cast<CWnd*>(hwnd->Object()) : nullptr;
}

// A window has one permanent object: attaching a second one would leave the
// first unbound, and never told when its window goes away.
BOOL CWnd::Attach(HWND hwnd) {
  // An object that already holds a window is refused too; it has to Detach first.
  if (!hwnd || m_hWnd || hwnd->BoundObject()) return FALSE;
  m_hWnd = hwnd;
  hwnd->Bind(this);
  return TRUE;
}

HWND CWnd::Detach() {
  HWND hwnd = m_hWnd;
  if (hwnd) hwnd->Unbind(this);
  m_hWnd = nullptr;
  return hwnd;
}

BOOL CWnd::SubclassWindow(HWND hwnd) {
  if (!Attach(hwnd)) return FALSE;
  // Called after attaching, so that an override can already use m_hWnd and send messages.
  PreSubclassWindow();
  return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
  // GetDlgItem may answer a plain object for the control; just its handle is used, and Attach
  // refuses if the control already has a permanent object.
  CWnd* item = parent ? parent->GetDlgItem(static_cast<int>(id)) : nullptr;
  return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

void CWnd::BindCreatedWindow(HWND hwnd) {
  m_hWnd = hwnd;
  hwnd->Bind(this);
  // Marks the window as owned, which makes the destructor destroy it instead of detaching.
  m_bDestroyOnDelete = true;
}

BOOL CWnd::Create(LPCSTR class_name, LPCSTR window_name, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, CCreateContext* context) {
  return CreateEx(0, class_name, window_name, style, rect, parent, id, context);
}

BOOL CWnd::CreateEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style,
                    const RECT& rect, CWnd* parent, UINT id, LPVOID param) {
  CREATESTRUCT cs{};
  cs.lpCreateParams = param;
  cs.hwndParent = parent ? parent->m_hWnd : nullptr;
  cs.x = rect.left;
  cs.y = rect.top;
  cs.cx = rect.right - rect.left;
  cs.cy = rect.bottom - rect.top;
  cs.style = static_cast<LONG>(style);
  cs.dwExStyle = ex_style;
  cs.lpszName = window_name;
  cs.lpszClass = class_name;
  cs.hMenu = nullptr;
  // An override may rewrite cs or refuse the window. From here on the style, names, position, size
  // and parent are read from cs, not from the arguments, so that its changes count.
  if (!PreCreateWindow(cs)) return FALSE;
  QRect geometry(cs.x, cs.y, cs.cx, cs.cy);
  DWORD final_style = static_cast<DWORD>(cs.style);
  // For a top-level window cx and cy include the frame, while Qt sizes a widget by its client
  // area; a child's size is taken as it is.
  if (!(final_style & WS_CHILD))
    geometry.setSize(mfc::native::ClientSizeOf(geometry.size(), final_style));
  HWND hwnd = mfc::native::CreateNativeWindow(
      cs.lpszClass, mfc::native::FromGbk(cs.lpszName ? cs.lpszName : ""), final_style, cs.dwExStyle,
      geometry, cs.hwndParent, id);
  if (!hwnd) return FALSE;
  if (!(final_style & WS_CHILD)) hwnd->SetMenu(cs.hMenu);
  // Must come before WM_CREATE, whose handler needs the object bound and m_hWnd set.
  BindCreatedWindow(hwnd);
  // A handler that answers -1 calls the creation off and the window is destroyed again. cs is a
  // local, so the handler may not keep its address.
  if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
    DestroyWindow();
    return FALSE;
  }
  return TRUE;
}

BOOL CWnd::DestroyWindow() {
  if (!m_hWnd) return FALSE;
  // m_hWnd is not cleared here but in ForgetWindow. An override of PostNcDestroy may delete this
  // object, so no member may be touched after this call.
  mfc::native::DestroyNativeWindow(m_hWnd);
  return TRUE;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  return mfc::native::Send(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (!m_hWnd) return FALSE;
  mfc::native::Post(m_hWnd, message, wParam, lParam);
  return TRUE;
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) const {
  CWnd* item = GetDlgItem(id);
  return item ? item->SendMessage(message, wParam, lParam) : 0;
}

CWnd* CWnd::GetDlgItem(int id) const {
  if (!m_hWnd) return nullptr;
  // Looks at direct children only, and skips windows without WS_CHILD. With a duplicate
  // identifier, the first in the list wins.
  for (mfc::native::Window* child : m_hWnd->childWindows()) {
    if ((child->Style() & WS_CHILD) && static_cast<int>(child->Id()) == id)
      return FromHandle(child);
  }
  return nullptr;
}

int CWnd::GetDlgCtrlID() const {
  return m_hWnd ? static_cast<int>(m_hWnd->Id()) : 0;
}

CWnd* CWnd::GetParent() const {
  return m_hWnd ? FromHandle(m_hWnd->Parent()) : nullptr;
}

BOOL CWnd::IsChild(const CWnd* window) const {
  if (!window || !m_hWnd) return FALSE;
  for (HWND w = window->m_hWnd ? window->m_hWnd->Parent() : nullptr; w; w = w->Parent()) {
    // Compared before the style test, so a top-level window counts as the ancestor of its
    // controls; the walk then stops there and does not go on to its owner.
    if (w == m_hWnd) return TRUE;
    if (!(w->Style() & WS_CHILD)) break;
  }
  return FALSE;
}

void CWnd::SetWindowText(LPCSTR text) {
  SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

int CWnd::GetWindowText(LPSTR buffer, int size) const {
  return static_cast<int>(
      SendMessage(WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

void CWnd::GetWindowText(CString& text) const {
  int length = GetWindowTextLength();
  // One more than the length for the terminating null, which ReleaseBuffer then uses to set the
  // string's length.
  char* buffer = text.GetBuffer(length + 1);
  GetWindowText(buffer, length + 1);
  text.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const {
  return static_cast<int>(SendMessage(WM_GETTEXTLENGTH));
}

void CWnd::SetDlgItemText(int id, LPCSTR text) {
  if (CWnd* item = GetDlgItem(id)) item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
  CWnd* item = GetDlgItem(id);
  if (!item) {
    text.Empty();
    return 0;
  }
  item->GetWindowText(text);
  return text.GetLength();
}

void CWnd::SetFont(CFont* font, BOOL redraw) {
  SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font ? font->m_hObject : nullptr), redraw);
}

BOOL CWnd::ShowWindow(int command) {
  if (!m_hWnd) return FALSE;
  QWidget* widget = m_hWnd->widget();
  // The answer is the earlier visibility, not success. Qt also reports a widget as not visible
  // while its parent is hidden, whatever WS_VISIBLE says.
  BOOL was_visible = widget->isVisible();
  if (command == SW_HIDE) {
    // Has to run before hide(), since Qt moves the focus on as it hides the widget.
    GiveFocusToParentBeforeHiding(m_hWnd);
    widget->hide();
    m_hWnd->SetStyle(m_hWnd->Style() & ~WS_VISIBLE);
  } else {
    m_hWnd->SetStyle(m_hWnd->Style() | WS_VISIBLE);
    // A top-level window shown without activation leaves the keyboard where it is.
    if (widget->isWindow())
      widget->setAttribute(Qt::WA_ShowWithoutActivating,
                           command == SW_SHOWNOACTIVATE || command == SW_SHOWNA);
    if (command == SW_MINIMIZE || command == SW_SHOWMINIMIZED)
      widget->showMinimized();
    else
      widget->show();
  }
  return was_visible;
}

BOOL CWnd::IsWindowVisible() const {
  return m_hWnd && m_hWnd->widget()->isVisible();
}

BOOL CWnd::EnableWindow(BOOL enable) {
  if (!m_hWnd) return FALSE;
  // Answers whether the window was disabled before, not whether the call worked; Qt counts a
  // widget in a disabled parent as disabled too.
  BOOL was_disabled = !m_hWnd->widget()->isEnabled();
  m_hWnd->widget()->setEnabled(enable);
  if (enable)
    m_hWnd->SetStyle(m_hWnd->Style() & ~WS_DISABLED);
  else
    m_hWnd->SetStyle(m_hWnd->Style() | WS_DISABLED);
  return was_disabled;
}

void CWnd::UpdateWindow() {
  // repaint() draws before it returns, whereas the update() in Invalidate only asks for a paint
  // later.
  if (m_hWnd && m_hWnd->widget()->isVisible()) m_hWnd->widget()->repaint();
}

void CWnd::Invalidate(BOOL) {
  if (m_hWnd) m_hWnd->widget()->update();
}

CWnd* CWnd::SetFocus() {
  // Read before the focus moves, as the caller is given the former holder.
  CWnd* previous = GetFocus();
  if (!m_hWnd) return previous;
  if (mfc::native::AsDialog(m_hWnd)) {
    mfc::native::RestoreDialogFocus(m_hWnd);
  } else {
    m_hWnd->widget()->setFocus(Qt::OtherFocusReason);
  }
  return previous;
}

CWnd* CWnd::GetFocus() {
  return FromHandle(::GetFocus());
}

BOOL CWnd::SetForegroundWindow() {
  if (!m_hWnd) return FALSE;
  m_hWnd->widget()->window()->activateWindow();
  return TRUE;
}

CWnd* CWnd::SetCapture() {
  CWnd* previous = GetCapture();
  if (!m_hWnd) return previous;
  m_hWnd->widget()->grabMouse();
  // The former holder is told after the grab has moved, with the new holder's handle in lParam.
  // Capturing again with the same object sends nothing.
  if (previous && previous != this)
    previous->SendMessage(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(m_hWnd));
  return previous;
}

CWnd* CWnd::GetCapture() {
  QWidget* grabber = QWidget::mouseGrabber();
  return grabber ? FromHandle(mfc::native::Window::FromWidget(grabber)) : nullptr;
}

void CWnd::GetClientRect(LPRECT rect) const {
  QWidget* client = m_hWnd ? m_hWnd->container() : nullptr;
  *rect = client ? RECT{0, 0, client->width(), client->height()} : RECT{0, 0, 0, 0};
}

void CWnd::GetWindowRect(LPRECT rect) const {
  if (!m_hWnd) {
    *rect = RECT{0, 0, 0, 0};
    return;
  }
  QWidget* w = m_hWnd->widget();
  QPoint top_left = w->mapToGlobal(QPoint(0, 0));
  *rect = RECT{top_left.x(), top_left.y(), top_left.x() + w->width(), top_left.y() + w->height()};
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
  if (!m_hWnd) return;
  QWidget* w = m_hWnd->widget();
  if (w->isWindow()) {
    w->move(x, y);
    // width and height are outer sizes, but Qt's resize() takes the size without the frame; a
    // child has no such difference and gets its rectangle directly.
    w->resize(mfc::native::ClientSizeOf(QSize(width, height), m_hWnd->Style()));
  } else {
    w->setGeometry(x, y, width, height);
  }
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
  MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, repaint);
}

void CWnd::ScreenToClient(LPPOINT point) const {
  // Needs a window: m_hWnd is used without a test here, and by the rectangle overload as well.
  QPoint p = m_hWnd->container()->mapFromGlobal(QPoint(point->x, point->y));
  *point = POINT{p.x(), p.y()};
}

void CWnd::ScreenToClient(LPRECT rect) const {
  POINT a{rect->left, rect->top}, b{rect->right, rect->bottom};
  ScreenToClient(&a);
  ScreenToClient(&b);
  *rect = RECT{a.x, a.y, b.x, b.y};
}

void CWnd::CenterWindow(CWnd* alternate_owner) {
  if (!m_hWnd) return;
  QWidget* w = m_hWnd->widget();
  QRect area;
  CWnd* owner = alternate_owner ? alternate_owner : GetParent();
  // A top-level window is centred over its owner only while that is visible; otherwise the primary
  // screen's available area is used.
  if (!(m_hWnd->Style() & WS_CHILD) && owner && owner->m_hWnd &&
      owner->m_hWnd->widget()->isVisible()) {
    QWidget* o = owner->m_hWnd->widget();
    area = QRect(o->mapToGlobal(QPoint(0, 0)), o->size());
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  if (w->isWindow()) {
    // The whole window is centred, title bar and border included: before it
    // is first shown, the window manager is asked what frame it will put
    // round it.
    if (!w->isVisible()) {
      if (const std::optional<QMargins> frame = mfc::native::WindowManagerFrame(w)) {
        // With a 300 by 200 client area and margins of 4 left, right and below and 24 above, outer
        // is 308 by 228. In an area of 600 by 400 at (100, 100) the corner is (246, 186), and the
        // client area goes to (250, 210).
        const QSize outer = w->size().grownBy(*frame);
        const QPoint corner(area.x() + (area.width() - outer.width()) / 2,
                            area.y() + (area.height() - outer.height()) / 2);
        // Placed by its client area, which is what a window Qt has created
        // asks the window manager for.
        w->setGeometry(QRect(corner + QPoint(frame->left(), frame->top()), w->size()));
        return;
      }
    }
    // Reached when the window is already visible or the frame could not be learnt. move() places
    // the frame's corner, so the frame's size is what gets halved.
    QSize outer = w->frameGeometry().size();
    w->move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
  } else if (QWidget* p = w->parentWidget()) {
    // A child is centred in its parent's coordinates; alternate_owner has no effect on it.
    w->move((p->width() - w->width()) / 2, (p->height() - w->height()) / 2);
  }
}

HMENU CWnd::GetMenu() const {
  return m_hWnd ? m_hWnd->Menu() : nullptr;
}

DWORD CWnd::GetStyle() const {
  return m_hWnd ? m_hWnd->Style() : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add) {
  if (!m_hWnd) return FALSE;
  DWORD before = m_hWnd->Style();
  // Removal comes first, so a bit named in both arguments ends up set.
  m_hWnd->SetStyle((before & ~remove) | add);
  m_hWnd->widget()->update();
  return before != m_hWnd->Style();
}

int CWnd::MessageBox(LPCSTR text, LPCSTR caption, UINT type) {
  CString title = caption ? CString(caption) : CString(AfxGetAppName());
  return mfc::MessageBoxes().Show(m_hWnd, CString(text ? text : ""), title, type);
}

void CWnd::DoDataExchange(CDataExchange*) {}

UINT CWnd::IsDlgButtonChecked(int id) const {
  return static_cast<UINT>(SendDlgItemMessage(id, BM_GETCHECK));
}

void CWnd::CheckRadioButton(int first_id, int last_id, int check_id) {
  for (int id = first_id; id <= last_id; ++id) {
    // Identifiers without a control are passed over, and a check_id outside the range leaves every
    // button in it unchecked.
    SendDlgItemMessage(id, BM_SETCHECK, id == check_id ? BST_CHECKED : BST_UNCHECKED);
  }
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* control, BOOL previous) const {
  if (!m_hWnd) return nullptr;
  std::vector<mfc::native::Window*> stops;
  for (mfc::native::Window* child : m_hWnd->childWindows()) {
    QWidget* w = child->widget();
    // isVisibleTo() asks whether the control would show if this window did, so the search also
    // works in a dialog that is not on screen yet.
    if ((child->Style() & WS_CHILD) && (child->Style() & WS_TABSTOP) &&
        w->isVisibleTo(m_hWnd->widget()) && w->isEnabled()) {
      stops.push_back(child);
    }
  }
  if (stops.empty()) return nullptr;
  int at = -1;
  for (size_t i = 0; i < stops.size(); ++i) {
    if (control && stops[i] == control->m_hWnd) at = static_cast<int>(i);
  }
  int n = static_cast<int>(stops.size());
  // Going back adds n - 1 to keep the index from turning negative: of 4 stops, 0 goes back to (0 +
  // 3) % 4 = 3, and 3 goes forward to 0. A control that is no stop starts from the first, or from
  // the last when going back.
  int next = at < 0 ? (previous ? n - 1 : 0) : (at + (previous ? n - 1 : 1)) % n;
  return FromHandle(stops[static_cast<size_t>(next)]);
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* control, BOOL previous) const {
  if (!m_hWnd || !control) return nullptr;
  const auto& children = m_hWnd->childWindows();
  auto self = std::find(children.begin(), children.end(), control->m_hWnd);
  if (self == children.end()) return nullptr;
  auto first = self;
  while (first != children.begin() && !((*first)->Style() & WS_GROUP)) --first;
  // Starts after the control itself, because its own WS_GROUP opens this group and must not end
  // it.
  auto last = self + 1;
  while (last != children.end() && !((*last)->Style() & WS_GROUP)) ++last;
  const auto count = last - first;
  const auto at = self - first;
  for (std::ptrdiff_t step = 1; step < count; ++step) {
    // In a group of 4 with the control at 1, steps 1 to 3 visit 2, 3, 0 forwards and 0, 3, 2
    // backwards. The control itself is not visited, so a group with no other usable member gives
    // null.
    const auto index = (at + (previous ? count - step : step)) % count;
    mfc::native::Window* candidate = *(first + index);
    QWidget* w = candidate->widget();
    if (w->isVisibleTo(m_hWnd->widget()) && w->isEnabled()) return FromHandle(candidate);
  }
  return nullptr;
}

BOOL CWnd::PreTranslateMessage(MSG*) {
  return FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Pushed before dispatch and popped after it, so that Default finds this message on top again
  // once any nested one has returned.
  messageStack.push_back({message, wParam, lParam});
  LRESULT result = 0;
  if (!OnWndMsg(message, wParam, lParam, &result)) result = DefWindowProc(message, wParam, lParam);
  messageStack.pop_back();
  return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_COMMAND) {
    // A command nobody handles is reported as such, and WindowProc passes it to the default
    // procedure.
    if (!OnCommand(wParam, lParam)) return FALSE;
    *result = 0;
    return TRUE;
  }
  if (message == WM_NOTIFY) {
    *result = 0;
    return OnNotify(wParam, lParam, result);
  }
  if (message == WM_DRAWITEM) {
    auto* item = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
    // Only a permanent object is asked. The base OnChildNotify takes every WM_DRAWITEM, so a plain
    // object would swallow the message with its empty DrawItem and the parent's map would not see
    // it.
    CWnd* control = FromHandlePermanent(item->hwndItem);
    if (control && control->OnChildNotify(message, wParam, lParam, result)) return TRUE;
    return DispatchToMap(message, 0, 0, wParam, lParam, result);
  }
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    // The control answers its own colours first (reflection), then the parent.
    HWND control = reinterpret_cast<HWND>(lParam);
    CWnd* child = FromHandlePermanent(control);
    if (child && child->OnChildNotify(message, wParam, lParam, result)) return TRUE;
    // The separate colour messages become one WM_CTLCOLOR whose code is the distance from
    // WM_CTLCOLORMSGBOX; WM_CTLCOLOREDIT, the next one, gives 1. A null brush counts as unhandled,
    // so the default colours apply.
    return DispatchToMap(WM_CTLCOLOR, message - WM_CTLCOLORMSGBOX, 0, wParam, lParam, result) &&
           *result != 0;
  }
  return DispatchToMap(message, 0, 0, wParam, lParam, result);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (!m_hWnd) return 0;
  if (mfc::native::IsCtlColorMessage(message)) {
    const mfc::native::Window::DefaultColors colors = m_hWnd->DefaultColorsFor(message);
    // For these messages wParam carries a CDC pointer, as AnswerColors sends it, and not a device
    // context handle.
    CDC* dc = reinterpret_cast<CDC*>(wParam);
    // When the defaults name no text colour, the one already in the DC stays.
    if (colors.setsText) dc->SetTextColor(colors.text);
    dc->SetBkColor(colors.background);
    return reinterpret_cast<LRESULT>(colors.brush);
  }
  return m_hWnd->DefaultProc(message, wParam, lParam);
}

LRESULT CWnd::Default() {
  if (messageStack.empty()) return 0;
  CurrentMessage current = messageStack.back();
  // Repeats the message with the values it arrived with, so changing a handler's parameters does
  // not alter what the default procedure sees. Outside any message the answer is 0.
  return DefWindowProc(current.message, current.wParam, current.lParam);
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
  const bool from_control = lParam != 0;
  // While locked out, a control's notification is reported as handled and so goes no further; a
  // command with lParam 0 still passes.
  if (from_control && m_notificationsLockedOut) return TRUE;
  return OnCmdMsg(LOWORD(wParam), HIWORD(wParam), nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
  if (m_notificationsLockedOut) return TRUE;
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  return DispatchToMap(WM_NOTIFY, header->code, static_cast<UINT>(header->idFrom), 0, lParam,
                       result);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
  if (message == WM_DRAWITEM) {
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    return TRUE;
  }
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    LRESULT brush = 0;
    // The offset keeps a control's own colour entry apart from the WM_CTLCOLOR entry it has as a
    // parent. The brush goes to a local first, so *result is untouched unless the control gives
    // one.
    if (DispatchToMap(WM_REFLECT_BASE + WM_CTLCOLOR, message - WM_CTLCOLORMSGBOX, 0, wParam, lParam,
                      &brush) &&
        brush != 0) {
      *result = brush;
      return TRUE;
    }
  }
  return FALSE;
}

void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}

LRESULT CWnd::ReceiveMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return WindowProc(message, wParam, lParam);
}

bool CWnd::OfferInput(MSG& msg) {
  return PreTranslateMessage(&msg) != FALSE;
}

void CWnd::ForgetWindow() {
  // Just drops the handle: the window is going away by itself, and neither the destructor nor
  // DestroyWindow may act on it again.
  m_hWnd = nullptr;
}

void CWnd::WindowDestroyed() {
  PostNcDestroy();
}

mfc::native::ColorAnswer CWnd::AnswerColors(UINT ctl_color_message, HWND control) {
  CDC dc;
  dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  dc.SetBkColor(GetSysColor(COLOR_3DFACE));
  mfc::native::ColorAnswer answer;
  // The message runs while dc is alive, so whatever text colour a handler or the default procedure
  // sets in it can be read back on the next line.
  answer.brush = reinterpret_cast<HBRUSH>(SendMessage(
      ctl_color_message, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(control)));
  answer.text = dc.GetTextColor();
  return answer;
}

void CWnd::PaintOwnerDrawnItem(QPainter& painter, DRAWITEMSTRUCT& item) {
  CDC dc(&painter);
  // dc ends with this call, so a DrawItem override may not keep the pointer.
  item.pDC = &dc;
  SendMessage(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) {
  return TRUE;
}
void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

int CWnd::OnCreate(LPCREATESTRUCT) {
  // Hands the default answer on unchanged, as CreateEx takes -1 for a refusal.
  return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
  Default();
}
void CWnd::OnSize(UINT, int, int) {
  Default();
}

void CWnd::OnLButtonDown(UINT, CPoint) {
  Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
  Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
  Default();
}
void CWnd::OnMouseMove(UINT, CPoint) {
  Default();
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
  return static_cast<BOOL>(Default());
}
void CWnd::OnCaptureChanged(CWnd*) {
  Default();
}
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) {
  return reinterpret_cast<HBRUSH>(Default());
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
  Default();
}

int AfxMessageBox(LPCSTR text, UINT type, UINT) {
  CWnd* main = AfxGetMainWnd();
  return mfc::MessageBoxes().Show(main ? main->m_hWnd : nullptr, CString(text ? text : ""),
                                  CString(AfxGetAppName()), type);
}

int AfxMessageBox(UINT string_id, UINT type, UINT help_id) {
  CString text;
  AfxLoadString(string_id, text);
  return AfxMessageBox(text, type, help_id);
}

HWND GetFocus() {
  QWidget* focus = QApplication::focusWidget();
  return focus ? mfc::native::Window::FromWidget(focus) : nullptr;
}

BOOL ReleaseCapture() {
  QWidget* grabber = QWidget::mouseGrabber();
  if (!grabber) return TRUE;
  grabber->releaseMouse();
  // Told after the release, so that a handler may capture the mouse anew; the 0 in lParam says
  // that no window took over.
  if (HWND loser = mfc::native::Window::FromWidget(grabber))
    mfc::native::Send(loser, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

int GetDlgCtrlID(HWND hwnd) {
  return hwnd ? static_cast<int>(hwnd->Id()) : 0;
}
HWND GetParent(HWND hwnd) {
  return hwnd ? hwnd->Parent() : nullptr;
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return mfc::native::Send(hwnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (!hwnd) return FALSE;
  mfc::native::Post(hwnd, message, wParam, lParam);
  return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size) {
  if (!hwnd || !buffer || size <= 0) return 0;
  const std::string& name = hwnd->className();
  // size includes the terminating null: "Button" with a size of 4 gives "But" and the answer 3.
  const size_t n = std::min(name.size(), static_cast<size_t>(size) - 1);
  std::memcpy(buffer, name.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}

short GetKeyState(int virtual_key) {
  Qt::KeyboardModifiers modifiers = mfc::native::CurrentModifiers();
  bool down = (virtual_key == VK_SHIFT && (modifiers & Qt::ShiftModifier)) ||
              (virtual_key == VK_CONTROL && (modifiers & Qt::ControlModifier)) ||
              (virtual_key == VK_MENU && (modifiers & Qt::AltModifier));
  // Just the three modifier keys are known; others answer 0. The value 0x8000 makes the short
  // negative, so both a sign test and a mask of the high bit work.
  return down ? static_cast<short>(0x8000) : 0;
}
