// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/application.h"

#include <QKeyEvent>
#include <QLibraryInfo>
#include <QMouseEvent>
#include <QPalette>
#include <QSettings>
#include <QStyleFactory>
#include <QTranslator>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/mfc/native/accessibility.h"
#include "platform/mfc/native/fonts.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

// Turns Qt's key and mouse events into Windows message records and offers them to the framework's
// windows before Qt's widgets get them. notify passes widget events to RouteKey or RouteMouse,
// which look up the widget's Window, build a MSG and take it through PreTranslate and then
// DispatchInput. A true result ends the event there; a false one leaves it to QApplication. The
// modifiers and the cursor target are kept per thread, so code called during a dispatch can ask
// about the event in hand. The constructor sets the look, font, translation and settings paths for
// the whole process.
thread_local Qt::KeyboardModifiers currentModifiers;
thread_local Window* cursorTarget = nullptr;

QPalette ClassicPalette() {
  QPalette p;
  auto set = [&](QPalette::ColorRole role, int index) {
    p.setColor(QPalette::All, role, gdi::SystemColor(index));
  };
  set(QPalette::Window, COLOR_3DFACE);
  set(QPalette::Button, COLOR_3DFACE);
  set(QPalette::Base, COLOR_WINDOW);
  set(QPalette::AlternateBase, COLOR_WINDOW);
  set(QPalette::WindowText, COLOR_WINDOWTEXT);
  set(QPalette::Text, COLOR_WINDOWTEXT);
  set(QPalette::ButtonText, COLOR_BTNTEXT);
  set(QPalette::Highlight, COLOR_HIGHLIGHT);
  set(QPalette::HighlightedText, COLOR_HIGHLIGHTTEXT);
  set(QPalette::Light, COLOR_3DHILIGHT);
  set(QPalette::Midlight, COLOR_3DLIGHT);
  set(QPalette::Mid, COLOR_3DSHADOW);
  set(QPalette::Dark, COLOR_3DSHADOW);
  set(QPalette::Shadow, COLOR_3DDKSHADOW);
  set(QPalette::ToolTipBase, COLOR_INFOBK);
  set(QPalette::ToolTipText, COLOR_INFOTEXT);
  // The greys must come after the calls of set, which write every colour group, Disabled included,
  // and would overwrite them.
  p.setColor(QPalette::Disabled, QPalette::Text, gdi::SystemColor(COLOR_GRAYTEXT));
  p.setColor(QPalette::Disabled, QPalette::WindowText, gdi::SystemColor(COLOR_GRAYTEXT));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, gdi::SystemColor(COLOR_GRAYTEXT));
  return p;
}

// Walks PreTranslateMessage from the message's window up to the top.
bool PreTranslate(MSG& msg) {
  // A window without a bound object is passed over, and the walk goes on with its parent.
  for (HWND w = msg.hwnd; w != nullptr; w = w->hwndParent) {
    if (w->BoundObject() && w->BoundObject()->OfferInput(msg)) return true;
  }
  return false;
}

// Offers the message to the window's procedure; true when Qt should see the event.
bool DispatchInput(const MSG& msg) {
  // The result is dropped on purpose: a default left over from an earlier message must not answer
  // for this one. Only the call after Send decides.
  TakeInputDefault();
  Send(msg.hwnd, msg.message, msg.wParam, msg.lParam);
  return TakeInputDefault();
}

// Going through short keeps the sign of coordinates left of or above the client area, as under
// mouse capture: (-1, 5) packs to 0x0005FFFF, whose low word reads back as -1.
LPARAM PointParam(QPoint p) {
  return MAKELPARAM(static_cast<WORD>(static_cast<short>(p.x())),
                    static_cast<WORD>(static_cast<short>(p.y())));
}

// Qt's buttons() is the state after the event, so a left press carries MK_LBUTTON and the matching
// release does not, as on Windows.
WPARAM MouseKeys(const QMouseEvent* e) {
  WPARAM keys = 0;
  if (e->buttons() & Qt::LeftButton) keys |= MK_LBUTTON;
  if (e->buttons() & Qt::RightButton) keys |= MK_RBUTTON;
  if (e->modifiers() & Qt::ShiftModifier) keys |= MK_SHIFT;
  if (e->modifiers() & Qt::ControlModifier) keys |= MK_CONTROL;
  return keys;
}

bool RouteKey(QWidget* receiver, QKeyEvent* event) {
  Window* window = Window::FromWidget(receiver);
  if (!window) return false;
  UINT vk = VirtualKey(event->key());
  // Such a key goes straight to Qt and leaves currentModifiers as the previous event set it.
  if (vk == 0) return false;
  currentModifiers = event->modifiers();
  MSG msg{};
  msg.hwnd = window;
  msg.message = event->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP;
  msg.wParam = vk;
  // Bit 0 is a repeat count of one, bit 30 says the key was already down, bit 31 that it is going
  // up: a first press gives 1, a held key 0x40000001, a release 0xC0000001. The scan code bits
  // stay zero.
  msg.lParam = static_cast<LPARAM>(1 | (event->isAutoRepeat() ? (1u << 30) : 0u) |
                                   (msg.message == WM_KEYUP ? (3u << 30) : 0u));
  QPoint global = QCursor::pos();
  msg.pt = POINT{global.x(), global.y()};
  if (PreTranslate(msg)) return true;
  // DispatchInput tells whether Qt should see the event, this function whether it is used up,
  // hence the negation.
  return !DispatchInput(msg);
}

bool RouteMouse(QWidget* receiver, QMouseEvent* event) {
  Window* window = Window::FromWidget(receiver);
  if (!window) return false;
  UINT message = 0;
  switch (event->type()) {
    case QEvent::MouseMove:
      message = WM_MOUSEMOVE;
      break;
    case QEvent::MouseButtonPress:
      message = event->button() == Qt::LeftButton    ? WM_LBUTTONDOWN
                : event->button() == Qt::RightButton ? WM_RBUTTONDOWN
                                                     : 0;
      break;
    case QEvent::MouseButtonRelease:
      message = event->button() == Qt::LeftButton    ? WM_LBUTTONUP
                : event->button() == Qt::RightButton ? WM_RBUTTONUP
                                                     : 0;
      break;
    case QEvent::MouseButtonDblClick:
      message = event->button() == Qt::LeftButton ? WM_LBUTTONDBLCLK : 0;
      break;
    default:
      break;
  }
  // Middle and extra buttons, and a double click of any button but the left, have no message here
  // and stay with Qt.
  if (message == 0) return false;
  currentModifiers = event->modifiers();
  // The receiver may be a widget inside the window, so its own coordinates are converted to the
  // window's client area.
  QPoint client = window->ToClient(receiver, event->position().toPoint());
  MSG msg{};
  msg.hwnd = window;
  msg.message = message;
  msg.wParam = MouseKeys(event);
  msg.lParam = PointParam(client);
  QPoint global = event->globalPosition().toPoint();
  msg.pt = POINT{global.x(), global.y()};
  if (PreTranslate(msg)) return true;
  // As on Windows, the cursor is asked for before the move is delivered, and not while the mouse
  // is captured.
  if (message == WM_MOUSEMOVE && QWidget::mouseGrabber() == nullptr) {
    cursorTarget = window;
    Send(window, WM_SETCURSOR, reinterpret_cast<WPARAM>(window),
         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    cursorTarget = nullptr;
  }
  return !DispatchInput(msg);
}

}  // namespace

// Set only while RouteMouse sends WM_SETCURSOR; at other times the result is nullptr.
Window* CursorTarget() {
  return cursorTarget;
}

namespace {

// A long text's layout takes a few megabytes at a time (a 50,000-character
// result with its glyphs, their advances and the text's fragments), freed when
// the next result replaces it. The C library would hand blocks that large to
// the system and back, and each fill would then fault in fresh zeroed pages,
// a tenth of the time to show such a result: blocks up to 4 MiB come from the
// heap, and up to 8 MiB freed at its top stay there for the next fill.
void KeepLargeBlocksAtHand() {
#if defined(__GLIBC__)
  // Setting either threshold ends glibc's own adjusting of both, so the trim threshold is set as
  // well.
  mallopt(M_MMAP_THRESHOLD, 4 << 20);
  mallopt(M_TRIM_THRESHOLD, 8 << 20);
#endif
}

}  // namespace

// QApplication keeps the reference to argc, so argc and argv must outlive this object.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
  KeepLargeBlocksAtHand();
  // create returns nullptr where the style is unavailable; Qt's default style then stays.
  if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) setStyle(classic);
  setPalette(ClassicPalette());
  setFont(ApplicationFont());
  setDoubleClickInterval(500);
  InstallAccessibility();
  // The program's interface is Chinese: Qt's own dialogs (the file dialogs,
  // the message boxes' buttons) speak it too.
  auto* qt_texts = new QTranslator(this);
  // Without the translation file Qt's texts stay untranslated; the translator belongs to the
  // application either way.
  if (qt_texts->load(QStringLiteral("qtbase_zh_CN"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    installTranslator(qt_texts);
  // The program stores nothing of its own accord: Qt's settings of the
  // user (the file dialog's history) go to a folder that cannot exist, so
  // nothing is written under the user's configuration folder.
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null/mathloom"));
  // now is null when the focus leaves the program's widgets, and RememberFocus is not called then.
  QObject::connect(this, &QApplication::focusChanged, [](QWidget*, QWidget* now) {
    if (now) RememberFocus(now);
  });
}

// Events for a QWindow pass straight through; Qt then sends them on to a widget, and that second
// pass routes them. Other types, such as wheel events, are never turned into messages here.
bool Application::notify(QObject* receiver, QEvent* event) {
  if (receiver->isWidgetType()) {
    QWidget* widget = static_cast<QWidget*>(receiver);
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (RouteKey(widget, static_cast<QKeyEvent*>(event))) return true;
        break;
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        if (RouteMouse(widget, static_cast<QMouseEvent*>(event))) return true;
        break;
      default:
        break;
    }
  }
  return QApplication::notify(receiver, event);
}

// Once the application exists, later calls ignore their arguments.
Application* EnsureApplication(int& argc, char** argv) {
  if (auto* existing = dynamic_cast<Application*>(QCoreApplication::instance())) return existing;
  return new Application(argc, argv);
}

UINT VirtualKey(int key) {
  // Letters, digits and function keys run consecutively in both sets, so an offset is enough:
  // Key_F5 gives VK_F1 + 4.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return static_cast<UINT>('A' + (key - Qt::Key_A));
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return static_cast<UINT>('0' + (key - Qt::Key_0));
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
  switch (key) {
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as a key of its own; Windows knows only Tab, with Shift read from the
    // modifiers.
    case Qt::Key_Backtab:
      return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Shift:
      return VK_SHIFT;
    case Qt::Key_Control:
      return VK_CONTROL;
    case Qt::Key_Alt:
      return VK_MENU;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_End:
      return VK_END;
    case Qt::Key_Home:
      return VK_HOME;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Insert:
      return VK_INSERT;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Menu:
      return VK_APPS;
    case Qt::Key_Asterisk:
      // Qt's key does not tell the keypad's asterisk from Shift+8, so both arrive as VK_MULTIPLY.
      return VK_MULTIPLY;
    case Qt::Key_Plus:
      return VK_OEM_PLUS;
    case Qt::Key_Equal:
      return VK_OEM_PLUS;
    case Qt::Key_Comma:
      return VK_OEM_COMMA;
    case Qt::Key_Minus:
      return VK_OEM_MINUS;
    case Qt::Key_Period:
      return VK_OEM_PERIOD;
    case Qt::Key_Slash:
      return VK_OEM_2;
    case Qt::Key_Semicolon:
      return VK_OEM_1;
    // Qt names the shifted symbol, Windows the key beneath it: on a US keyboard these three are
    // Shift with 9, 0 and 6.
    case Qt::Key_ParenLeft:
      return '9';
    case Qt::Key_ParenRight:
      return '0';
    case Qt::Key_AsciiCircum:
      return '6';
    default:
      return 0;
  }
}

// Not cleared after a dispatch: between events it still holds the modifiers of the last one routed
// on this thread.
Qt::KeyboardModifiers CurrentModifiers() {
  return currentModifiers;
}

}  // namespace mfc::native
