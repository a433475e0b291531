// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/dialog.h"

#include <QApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <cstring>

#include "platform/mfc/afx_globals.h"
#include "platform/mfc/extensions.h"
#include "platform/mfc/native/accessibility.h"
#include "platform/mfc/native/fonts.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/native/window_operations.h"

namespace {

using mfc::native::Window;

// Builds a dialog window and its controls from a resource template and runs it, either modeless or
// inside a nested Qt event loop. CreateFromTemplate is the shared path: it makes the window, binds
// it to the CDialog, creates the controls and sends WM_INITDIALOG, which fills the lists and calls
// OnInitDialog. DoModal then shows the window and waits in the loop m_loop points to, until
// EndDialog stores m_result and quits it. Key messages pass from PreTranslateMessage to
// IsDialogMessage and become focus moves or WM_COMMAND messages. The modal hook kept here is
// shared by all dialogs.
std::function<void(CDialog&)>& ModalHook() {
  static std::function<void(CDialog&)> hook;
  return hook;
}

// Converts template coordinates to pixels: a horizontal unit is a quarter of the base width, a
// vertical one an eighth of the base height.
struct DialogUnits {
  QSize base;
  QRect ToPixels(int x, int y, int cx, int cy) const {
    // Adding half the divisor rounds to the nearest pixel: with a base width of 7, 50 units give
    // (350 + 2) / 4 = 88, the exact value being 87.5.
    auto h = [&](int v) { return (v * base.width() + 2) / 4; };
    auto v = [&](int u) { return (u * base.height() + 4) / 8; };
    return QRect(h(x), v(y), h(cx), v(cy));
  }
};

// What a template does for the controls of a class beyond creating them:
// fit the rectangle before, finish the control after.
struct TemplateClass {
  // Compared with strcmp, so upper and lower case must match the template's spelling.
  const char* name;
  // Either callback may be null; CreateControls tests each before the call.
  void (*fitRect)(QRect& rect);
  void (*finish)(HWND control, const mfc::res::DialogItem& item, const DialogUnits& units);
};

// Without this cap the closed box would be created as tall as its list; a height of 22 pixels or
// less passes unchanged.
void FitComboBoxRect(QRect& rect) {
  rect.setHeight(std::min(rect.height(), 22));
}

// The template's height of a combo box is the height of its dropped list.
void FinishComboBox(HWND control, const mfc::res::DialogItem& item, const DialogUnits& units) {
  // The closed box takes the height Qt prefers for it, in place of the capped one it was created
  // with.
  control->widget()->setFixedHeight(control->widget()->sizeHint().height());
  // Converted afresh from item.cy, because the rectangle used for creation has already lost the
  // template's height.
  mfc::native::SetComboDroppedHeight(control, units.ToPixels(0, 0, 0, item.cy).height());
}

// Runs right after the up-down control is created, when the controls before it in the template
// exist and those after it do not.
void FinishUpDown(HWND control, const mfc::res::DialogItem&, const DialogUnits&) {
  mfc::native::TakeAutoBuddy(control);
}

// A picture static shows the bitmap or icon its template names.
void FinishStatic(HWND control, const mfc::res::DialogItem& item, const DialogUnits&) {
  if (item.ordinal < 0) return;
  DWORD type = item.style & SS_TYPEMASK;
  constexpr UINT stm_setimage = 0x0172;
  if (type == SS_BITMAP) {
    if (const QImage* image = mfc::gdi::ResourceBitmap(static_cast<UINT>(item.ordinal))) {
      // The message carries a bare pointer, so this list owns the bitmap objects and keeps them
      // until the program exits. Holding them by unique_ptr keeps their addresses fixed when the
      // vector grows.
      static std::vector<std::unique_ptr<mfc::gdi::BitmapObject>> kept;
      kept.push_back(std::make_unique<mfc::gdi::BitmapObject>(mfc::gdi::BitmapObject{*image}));
      mfc::native::Send(control, stm_setimage, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(kept.back().get()));
    }
  } else if (type == SS_ICON) {
    // The icon belongs to the cache of ResourceIcon, so nothing is kept or freed here.
    if (HICON icon = mfc::gdi::ResourceIcon(static_cast<UINT>(item.ordinal))) {
      mfc::native::Send(control, stm_setimage, IMAGE_ICON, reinterpret_cast<LPARAM>(icon));
    }
  }
}

// A class missing from this table is created at its plain template rectangle and gets no finishing
// step.
const TemplateClass kTemplateClasses[] = {
    {"ComboBox", FitComboBoxRect, FinishComboBox},
    {"msctls_updown32", nullptr, FinishUpDown},
    {"Static", nullptr, FinishStatic},
};

const TemplateClass* FindTemplateClass(const char* class_name) {
  for (const TemplateClass& template_class : kTemplateClasses) {
    if (std::strcmp(template_class.name, class_name) == 0) return &template_class;
  }
  return nullptr;
}

// Makes the controls of the template inside the dialog window, in template
// order, which is also their tab order; the first lies on top.
void CreateControls(const mfc::res::DialogTemplate& t, HWND dialog, const DialogUnits& units,
                    HFONT font) {
  std::vector<Window*> made;
  for (int i = 0; i < t.itemCount; ++i) {
    const mfc::res::DialogItem& item = t.items[i];
    const TemplateClass* template_class = FindTemplateClass(item.className);
    QRect rect = units.ToPixels(item.x, item.y, item.cx, item.cy);
    if (template_class && template_class->fitRect) template_class->fitRect(rect);
    HWND control =
        mfc::native::CreateNativeWindow(item.className, mfc::native::FromGbk(item.text), item.style,
                                        item.exStyle, rect, dialog, static_cast<UINT>(item.id));
    // A control that cannot be made is skipped, and the rest of the dialog is still built.
    if (!control) continue;
    // The font goes in before the finishing step, since FinishComboBox reads a size hint that
    // depends on it.
    if (font) mfc::native::Send(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (template_class && template_class->finish) template_class->finish(control, item, units);
    made.push_back(control);
  }
  // Raising from last to first leaves the first control on top: for A, B, C the calls go C, B, A.
  for (auto it = made.rbegin(); it != made.rend(); ++it) (*it)->widget()->raise();
}

// DLGINIT: the initial strings of the template's list and combo boxes.
void ExecuteDialogInit(UINT template_id, CWnd* dialog) {
  mfc::res::ForEachInitItem(template_id, [&](const mfc::res::DialogInitItem& item) {
    // Code 0x403 adds the string to a combo box and 0x401 to a list box; with another code message
    // is 0 and the entry is skipped.
    UINT message = item.message == 0x403 ? CB_ADDSTRING : item.message == 0x401 ? LB_ADDSTRING : 0;
    if (message)
      dialog->SendDlgItemMessage(item.controlId, message, 0, reinterpret_cast<LPARAM>(item.text));
  });
}

}  // namespace

// OnOK and OnCancel are reached by button clicks and by the commands IsDialogMessage makes from
// Enter and Escape. An entry for the same identifier in a derived class's map is found before
// these.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
END_MESSAGE_MAP()

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
  // The lists are filled first, so OnInitDialog can already select among their strings.
  // CreateFromTemplate has set m_lpszTemplateName by the time this message is sent.
  ExecuteDialogInit(m_lpszTemplateName, this);
  return OnInitDialog();
}

CDialog::CDialog() = default;

// Records the template and the parent and makes no window yet; DoModal uses both later.
CDialog::CDialog(UINT template_id, CWnd* parent)
    : m_lpszTemplateName(template_id), m_pParentWnd(parent) {
  m_nIDHelp = template_id;
}

CDialog::~CDialog() = default;

void mfc::SetModalDialogHook(std::function<void(CDialog&)> hook) {
  ModalHook() = std::move(hook);
}

BOOL CDialog::CreateFromTemplate(UINT template_id, CWnd* parent, bool modal, bool hidden) {
  const mfc::res::DialogTemplate* t = mfc::res::FindDialog(template_id);
  if (!t) return FALSE;
  m_lpszTemplateName = template_id;
  m_modal = modal;
  QString face = mfc::native::FromGbk(t->face);
  QFont template_font = (t->style & DS_SETFONT)
                            ? mfc::native::TemplateFont(t->pointSize, face, t->weight, t->italic)
                            : mfc::native::DefaultGuiFont();
  DialogUnits units{
      mfc::native::DialogBaseUnits(template_font, (t->style & DS_SETFONT) ? face : QString())};
  QRect rect = units.ToPixels(t->x, t->y, t->cx, t->cy);
  DWORD style = t->style;
  if (modal) style &= ~(WS_CHILD | WS_VISIBLE);
  if (hidden) style &= ~WS_VISIBLE;
  HWND parent_window = parent ? parent->m_hWnd : nullptr;
  HWND hwnd = mfc::native::CreateNativeWindow("#32770", mfc::native::FromGbk(t->caption), style,
                                              t->exStyle, rect, parent_window, 0);
  if (!hwnd) return FALSE;
  m_hWnd = hwnd;
  hwnd->Bind(this);
  m_bDestroyOnDelete = true;
  // The dialog's font object lives as long as the dialog's window.
  auto* font = new mfc::gdi::FontObject;
  font->font = template_font;
  QObject::connect(hwnd->widget(), &QObject::destroyed, [font] { delete font; });
  mfc::native::Send(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  CreateControls(*t, hwnd, units, font);
  mfc::native::NameControlsByTheirLabels(hwnd);
  LRESULT focus_default = SendMessage(WM_INITDIALOG, 0, 0);
  if (!m_hWnd) return FALSE;  // the dialog ended itself while starting
  if (focus_default) {
    if (CWnd* first = GetNextDlgTabItem(nullptr)) {
      mfc::native::SetDialogFocusControl(m_hWnd, first->m_hWnd);
      if (hwnd->widget()->isVisible()) first->SetFocus();
    }
  }
  if (!modal && !hidden && (t->style & WS_VISIBLE) && !(t->style & WS_CHILD)) ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL mfc::CreateHidden(CDialog& dialog, UINT template_id, CWnd* parent) {
  dialog.m_pParentWnd = parent;
  return dialog.CreateFromTemplate(template_id, parent, false, true);
}

BOOL CDialog::Create(UINT template_id, CWnd* parent) {
  m_pParentWnd = parent;
  return CreateFromTemplate(template_id, parent ? parent : m_pParentWnd, false);
}

BOOL CDialog::Create(LPCSTR template_name, CWnd* parent) {
  // Templates are known by number alone, so a pointer to a real string answers FALSE, while
  // MAKEINTRESOURCE(130) passes and becomes 130 again.
  if (!IS_INTRESOURCE(template_name)) return FALSE;
  return Create(static_cast<UINT>(reinterpret_cast<std::uintptr_t>(template_name)), parent);
}

// Answers -1 when CreateFromTemplate fails, otherwise m_result as it stands after the loop.
INT_PTR CDialog::DoModal() {
  CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  // Where the keyboard focus goes back to when the dialog ends, as the
  // owner's window takes the activation back.
  QPointer<QWidget> focus_before = QApplication::focusWidget();
  // A QPointer turns null when its widget is deleted, which can happen while the dialog runs;
  // hence the tests before both are used at the end.
  QPointer<QWidget> active_before = QApplication::activeWindow();
  if (!CreateFromTemplate(m_lpszTemplateName, owner, true)) return -1;
  QWidget* window = m_hWnd->widget();
  window->setWindowModality(Qt::ApplicationModal);
  // The windows a modal dialog disables lose the mouse capture, as every
  // mode of theirs is cancelled: a capture kept would hold the mouse away
  // from the dialog.
  ReleaseCapture();
  // A dialog without a sizing border keeps its template's size: the window
  // manager, told equal minimum and maximum sizes, offers neither resizing
  // nor maximising.
  if (!(m_hWnd->dwStyle & WS_THICKFRAME)) window->setFixedSize(window->size());
  CenterWindow(owner);
  window->show();
  window->activateWindow();
  QApplication::setActiveWindow(window);
  if (CWnd* first = GetNextDlgTabItem(nullptr)) {
    // A focus control noted earlier, as CreateFromTemplate does, is preferred; the first tab stop
    // is the fallback.
    if (mfc::native::HasDialogFocusControl(m_hWnd))
      mfc::native::RestoreDialogFocus(m_hWnd);
    else
      first->SetFocus();
  }
  QEventLoop loop;
  m_loop = &loop;
  // Stands as the answer when the window goes away without a call to EndDialog.
  m_result = IDCANCEL;
  if (ModalHook()) {
    // The zero timer fires from inside the loop below, when the dialog is already up. With window
    // as its context the call is dropped if the widget is destroyed first, and the test of m_loop
    // skips a dialog that has ended meanwhile.
    QTimer::singleShot(0, window, [this] {
      if (m_loop) ModalHook()(*this);
    });
  }
  if (m_loop) {
    // Destroying the window directly must end the loop too, or exec would go on without a dialog.
    QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec();
  }
  // The loop is a local object, so no pointer to it may outlive this call; EndDialog has not
  // cleared it when the window was destroyed instead.
  m_loop = nullptr;
  // EndDialog only hides the window. Destroying it here, after the loop, lets the handler that
  // ended the dialog finish with its controls still alive.
  if (m_hWnd) DestroyWindow();
  if (active_before) {
    active_before->activateWindow();
    QApplication::setActiveWindow(active_before);
  }
  // Comes after the activation, so the focus is set in a window that has been made active again.
  if (focus_before) focus_before->setFocus(Qt::ActiveWindowFocusReason);
  return m_result;
}

void CDialog::EndDialog(int result) {
  m_result = result;
  if (m_loop) {
    // quit only tells the loop to leave: the rest of the calling handler still runs before DoModal
    // goes on.
    static_cast<QEventLoop*>(m_loop)->quit();
    // Cleared at once, so a second call before DoModal resumes does not touch the loop again,
    // though it still replaces m_result.
    m_loop = nullptr;
    if (m_hWnd) m_hWnd->widget()->hide();
  } else if (m_hWnd) {
    // Ending a modeless dialog only hides it.
    ShowWindow(SW_HIDE);
  }
}

BOOL CDialog::OnInitDialog() {
  // FALSE moves the values of the members into the controls.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // TRUE reads the controls into the members; when that fails, the dialog stays open.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

// Calls no UpdateData, so what was typed is not copied into the members.
void CDialog::OnCancel() {
  EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message < WM_KEYFIRST || msg->message > WM_KEYLAST) return FALSE;
  CWnd* target = CWnd::FromHandle(msg->hwnd);
  // Keys meant for a window outside this dialog are left to others.
  if (msg->hwnd != m_hWnd && !IsChild(target)) return FALSE;
  return IsDialogMessage(msg);
}

BOOL CDialog::IsDialogMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN) return FALSE;
  CWnd* focus = CWnd::FromHandle(msg->hwnd);
  UINT wants = focus ? static_cast<UINT>(focus->SendMessage(WM_GETDLGCODE, msg->wParam,
                                                            reinterpret_cast<LPARAM>(msg)))
                     : 0;
  if (wants & DLGC_WANTMESSAGE) return FALSE;
  switch (msg->wParam) {
    case VK_TAB: {
      // Ctrl+Tab is the window's, to change pages.
      if ((wants & DLGC_WANTTAB) || GetKeyState(VK_CONTROL) < 0) return FALSE;
      bool back = GetKeyState(VK_SHIFT) < 0;
      CWnd* control = focus && focus->m_hWnd != m_hWnd ? focus : nullptr;
      // A control of a child window of the dialog counts as that child.
      while (control && control->GetParent() && control->GetParent() != this)
        control = control->GetParent();
      if (CWnd* next = GetNextDlgTabItem(control, back)) GotoDlgCtrl(next);
      return TRUE;
    }
    case VK_RETURN: {
      // The focused push button is the default one; else the template's, else IDOK.
      UINT id = IDOK;
      if (focus && focus->m_hWnd->Parent() == m_hWnd && mfc::native::IsPushButton(focus->m_hWnd)) {
        id = static_cast<UINT>(focus->GetDlgCtrlID());
      } else if (HWND button = mfc::native::DefaultPushButton(m_hWnd)) {
        if (!button->widget()->isEnabled()) return TRUE;
        id = button->Id();
      }
      HWND button =
          GetDlgItem(static_cast<int>(id)) ? GetDlgItem(static_cast<int>(id))->m_hWnd : nullptr;
      SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                  reinterpret_cast<LPARAM>(button));
      return TRUE;
    }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      // From a radio button the arrows move within its group; an automatic
      // radio button reached so is checked, as a click checks it.
      if (!(wants & DLGC_RADIOBUTTON) || (wants & DLGC_WANTARROWS) || !focus ||
          focus->m_hWnd->Parent() != m_hWnd)
        return FALSE;
      // Other controls of the group are passed over.
      const bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
      CWnd* next = GetNextDlgGroupItem(focus, back);
      for (size_t steps = m_hWnd->childWindows().size();
           next && next != focus && steps > 0 &&
           !(next->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON);
           --steps)
        next = GetNextDlgGroupItem(next, back);
      if (!next || next == focus || !(next->SendMessage(WM_GETDLGCODE) & DLGC_RADIOBUTTON))
        return TRUE;
      next->SetFocus();
      if ((next->m_hWnd->Style() & BS_TYPEMASK) == BS_AUTORADIOBUTTON) next->SendMessage(BM_CLICK);
      return TRUE;
    }
    case VK_ESCAPE: {
      HWND button = GetDlgItem(IDCANCEL) ? GetDlgItem(IDCANCEL)->m_hWnd : nullptr;
      SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(button));
      return TRUE;
    }
    default:
      return FALSE;
  }
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (!control) return;
  control->SetFocus();
  // Tabbing into an edit selects its whole text.
  if (control->SendMessage(WM_GETDLGCODE) & DLGC_HASSETSEL) control->SendMessage(EM_SETSEL, 0, -1);
}
