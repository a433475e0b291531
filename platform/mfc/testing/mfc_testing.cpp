// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/testing/mfc_testing.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWheelEvent>
#include <cstdlib>

#include "platform/mfc/native/application.h"
#include "platform/mfc/native/sent_messages.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"

namespace mfc::testing {
namespace {

// Drives windows as a user or a screen reader would and reports what they show. Input calls look
// up the widget that should receive the event, send it a Qt key, mouse or wheel event
// synchronously, then call Process so that whatever the handlers posted has run before the test
// goes on. The recorder classes note what they are asked, and those with a queue of answers take
// the front one. The accessibility calls read through Qt's accessible interfaces and fall back to
// default values where a window offers none. Widgets need a running Qt application, so
// EnsureApplication comes first, and apart from the key calls and WindowText these functions
// expect a window whose m_hWnd is set.
int qtKeyFor(UINT vk) {
  if (vk >= 'A' && vk <= 'Z') return Qt::Key_A + static_cast<int>(vk - 'A');
  if (vk >= '0' && vk <= '9') return Qt::Key_0 + static_cast<int>(vk - '0');
  // Covers F1 to F24, as both key sets number them in sequence: VK_F1 + 4 becomes Qt::Key_F1 + 4,
  // which is F5.
  if (vk >= VK_F1 && vk < VK_F1 + 24) return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
  switch (vk) {
    case VK_BACK:
      return Qt::Key_Backspace;
    case VK_TAB:
      return Qt::Key_Tab;
    case VK_RETURN:
      return Qt::Key_Return;
    case VK_ESCAPE:
      return Qt::Key_Escape;
    case VK_SPACE:
      return Qt::Key_Space;
    case VK_LEFT:
      return Qt::Key_Left;
    case VK_RIGHT:
      return Qt::Key_Right;
    case VK_UP:
      return Qt::Key_Up;
    case VK_DOWN:
      return Qt::Key_Down;
    case VK_PRIOR:
      return Qt::Key_PageUp;
    case VK_NEXT:
      return Qt::Key_PageDown;
    case VK_HOME:
      return Qt::Key_Home;
    case VK_END:
      return Qt::Key_End;
    case VK_DELETE:
      return Qt::Key_Delete;
    case VK_INSERT:
      return Qt::Key_Insert;
    case VK_APPS:
      return Qt::Key_Menu;
    default:
      return Qt::Key_unknown;
  }
}

// A target without a window handle counts as no target, and the key then follows the focus. The
// answer can be null, and it can change from one call to the next as handlers move the focus, so
// callers ask again instead of keeping it.
QWidget* KeyTarget(CWnd* target) {
  if (target && target->m_hWnd) return target->m_hWnd->widget();
  // Without a focused widget Qt gives the key to the active window.
  QWidget* focus = QApplication::focusWidget();
  return focus ? focus : QApplication::activeWindow();
}

// The widget Qt would deliver a mouse event at the point to: the grabber,
// else the deepest child under it (a list's viewport, say).
QWidget* MouseTarget(CWnd* control, QPoint& local) {
  QWidget* base = control->m_hWnd->widget();
  if (QWidget* grabber = QWidget::mouseGrabber()) {
    // The point goes through screen coordinates because the grabber need not be related to the
    // control; the result can lie outside the grabber, even be negative.
    local = grabber->mapFromGlobal(base->mapToGlobal(local));  // may be in another window
    return grabber;
  }
  QWidget* child = base->childAt(local);
  // A widget that lets the mouse through hands the event to the nearest ancestor that takes it. If
  // that is the control itself, the point is already in its coordinates and needs no mapping.
  while (child && child->testAttribute(Qt::WA_TransparentForMouseEvents))
    child = child->parentWidget();
  if (child && child != base) {
    local = child->mapFrom(base, local);
    return child;
  }
  return base;
}

// The point comes in the control's coordinates and is rewritten for the widget that gets the
// event. As in Qt, button is the one that changed and buttons are those held after the change, so
// a left release passes LeftButton and NoButton.
void SendMouse(CWnd* control, CPoint at, QEvent::Type type, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QPoint local(at.x, at.y);
  QWidget* target = MouseTarget(control, local);
  QMouseEvent event(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons,
                    Qt::NoModifier);
  QApplication::sendEvent(target, &event);
  Process();
}

}  // namespace

void EnsureApplication() {
  // Qt requires argc and argv to stay valid for as long as the application object lives, so they
  // are static and not locals.
  static int argc = 1;
  static char name[] = "mfc-test";
  static char* argv[] = {name, nullptr};
  // Must come before the application is created, since Qt picks its platform plugin then. The last
  // argument 0 keeps a value already set in the environment, so a test can be run on a visible
  // platform.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  mfc::native::EnsureApplication(argc, argv);
}

void Process(int ms) {
  QElapsedTimer timer;
  timer.start();
  // The body runs before the time is checked, so Process() with 0 ms still makes one pass over the
  // pending events. The passes do not wait for events, so a longer ms keeps polling until the time
  // is up.
  do {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  } while (timer.elapsed() < ms);
}

bool ProcessUntil(const std::function<bool()>& done, int timeout_ms) {
  QElapsedTimer timer;
  timer.start();
  // The tick wakes the wait for events, so a condition that another thread
  // makes true without an event is seen within a millisecond, without a spin.
  QTimer tick;
  tick.start(1);
  while (!done()) {
    // Asks once more at the deadline, so a condition that came true just after the loop's check
    // still counts. The deadline is looked at only between passes, so a handler that runs long can
    // overrun it.
    if (timer.elapsed() >= timeout_ms) return done();
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Sleeps between checks and runs no events, so a condition that depends on this thread handling a
// message cannot come true here and ends in the timeout. done() runs on the calling thread while
// others work, so what it reads must be fit for sharing between threads.
bool WaitUntil(const std::function<bool()>& done, int timeout_ms) {
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() >= timeout_ms) return done();
    QThread::usleep(200);
  }
  return true;
}

int SendersWaitingFor(const CWnd* window) {
  return mfc::native::SendersWaitingFor(window->GetSafeHwnd());
}

int MessageBoxRecorder::Show(HWND, const CString& text, const CString& caption, UINT type) {
  shown.push_back({text, caption, type});
  if (!answers.empty()) {
    int answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // The mask drops the icon and default button bits before the comparison: MB_YESNO |
  // MB_ICONQUESTION still compares equal to MB_YESNO and answers IDYES. Every other type gets
  // IDOK.
  return (type & MB_TYPEMASK) == MB_YESNO || (type & MB_TYPEMASK) == MB_YESNOCANCEL ? IDYES : IDOK;
}

BOOL FileDialogAnswers::Choose(HWND, const FileDialogRequest& request, CString* path) {
  requests.push_back(request);
  if (answers.empty()) return FALSE;
  CString answer = answers.front();
  answers.pop_front();
  // An empty entry is used up although it cancels, so the following dialog gets the next answer.
  // On both FALSE returns path is left as it was.
  if (answer.IsEmpty()) return FALSE;
  *path = answer;
  return TRUE;
}

void AnswerTheNextRealFileDialog(const std::string& utf8_path,
                                 std::vector<std::string>* name_filters) {
  // The path is typed into the dialog's name field, as a person does it
  // (QFileDialog::selectFile leaves a focused name field alone); a dialog
  // that ignores the answer gets it again until it has gone.
  auto* tries = new QTimer(QCoreApplication::instance());
  // Call this before opening the dialog: the ticks do their work inside the dialog's own modal
  // event loop. The lambda keeps its state between ticks, and name_filters must stay alive until
  // the dialog has been found.
  QObject::connect(tries, &QTimer::timeout,
                   [tries, path = QString::fromUtf8(utf8_path), dialog = QPointer<QFileDialog>(),
                    found = false, name_filters]() mutable {
                     if (!found) {
                       // Another kind of modal window gives null in the cast, so the search goes
                       // on at the next tick.
                       dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                       found = dialog != nullptr;
                       if (dialog && name_filters) {
                         name_filters->clear();
                         for (const QString& filter : dialog->nameFilters())
                           name_filters->push_back(filter.toStdString());
                       }
                     } else if (!dialog) {
                       // Once found is set, a null QPointer means the dialog was destroyed, not
                       // that it has yet to open. The timer is deleted later because this code
                       // runs inside its own signal.
                       tries->deleteLater();
                       return;
                     }
                     // A dialog that is hidden but not yet destroyed has taken the answer; it must
                     // not be accepted again.
                     if (!dialog || !dialog->isVisible()) return;
                     if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                       name->setText(path);
                     // QFileDialog::accept is protected while QDialog's is public; the call is
                     // virtual, so the file dialog's own version still runs.
                     static_cast<QDialog*>(dialog.data())->accept();
                   });
  tries->start(10);
}

BOOL ShellRecorder::Open(const CString&, const CString& target) {
  opened.push_back(target);
  return TRUE;
}

void ShowAndActivate(CWnd* window) {
  // Takes the top-level window, so passing a child control activates the window around it.
  QWidget* w = window->m_hWnd->widget()->window();
  w->show();
  w->activateWindow();
  // activateWindow only asks the window system; this sets Qt's active window directly, so the
  // focus does not depend on an answer from it.
  QApplication::setActiveWindow(w);
  Process();
}

void PressKey(UINT virtual_key, UINT keys, CWnd* target) {
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  if (keys & MK_SHIFT) modifiers |= Qt::ShiftModifier;
  if (keys & MK_CONTROL) modifiers |= Qt::ControlModifier;
  QWidget* widget = KeyTarget(target);
  if (!widget) return;
  int key = qtKeyFor(virtual_key);
  // Qt reports Shift+Tab as its own key, and backward focus movement listens for that one.
  if (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier)) key = Qt::Key_Backtab;
  QString text;
  // Letters and digits get no text here, so PressKey('V', MK_CONTROL) acts as a shortcut;
  // characters are entered with TypeText.
  if (virtual_key == VK_RETURN)
    text = "\r";
  else if (virtual_key == VK_ESCAPE)
    text = QString(QChar(27));
  else if (virtual_key == VK_SPACE)
    text = " ";
  else if (virtual_key == VK_BACK)
    text = QString(QChar(8));
  else if (virtual_key == VK_TAB)
    text = "\t";
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(widget, &press);
  // The press may have moved the focus, as Tab does, and a real keyboard's release then arrives at
  // the newly focused widget.
  QWidget* after = KeyTarget(target) ? KeyTarget(target) : widget;
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(after, &release);
  Process();
}

void TypeText(const char* gbk, CWnd* target) {
  QString text = mfc::native::FromGbk(gbk);
  for (QChar c : text) {
    // Looked up for each character, so when a handler moves the focus midway the rest of the text
    // follows it.
    QWidget* widget = KeyTarget(target);
    if (!widget) return;
    // Both 'a' and 'A' give Qt::Key_A without Shift; the event's text carries the case. '7' gives
    // Qt::Key_0 + 7, other ASCII its own code, which Qt uses as the key value, and a Chinese
    // character gives 0, leaving only its text.
    int key = c.isLetter() && c.unicode() < 128 ? Qt::Key_A + (c.toUpper().unicode() - 'A')
              : c.isDigit() && c.unicode() < 128
                  ? Qt::Key_0 + (c.unicode() - '0')
                  : static_cast<int>(c.unicode() < 128 ? c.unicode() : 0);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
  Process();
}

void Click(CWnd* control) {
  QWidget* w = control->m_hWnd->widget();
  Click(control, CPoint(w->width() / 2, w->height() / 2));
}

void Click(CWnd* control, CPoint at) {
  MouseDown(control, at);
  MouseUp(control, at);
}

void MouseDown(CWnd* control, CPoint at) {
  SendMouse(control, at, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
}

void MouseUp(CWnd* control, CPoint at) {
  SendMouse(control, at, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

// Follows the order in which Qt reports a double click: press, release, double click in place of
// the second press, release. The control therefore handles a full single click first.
void DoubleClick(CWnd* control, CPoint at) {
  Click(control, at);
  SendMouse(control, at, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
  MouseUp(control, at);
}

void RightClick(CWnd* control, CPoint at) {
  SendMouse(control, at, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
  SendMouse(control, at, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton);
}

UINT PopupMenuAnswers::Track(HWND, const std::vector<MenuItem>& items, POINT) {
  tracked.push_back(items);
  if (answers.empty()) return 0;
  const CString wanted = answers.front();
  answers.pop_front();
  for (const MenuItem& item : items) {
    // Separators and greyed items cannot be chosen even when their text matches. The text must
    // match in full, the first match wins, and the queue entry is used up whether or not one is
    // found.
    if (!(item.flags & (MF_SEPARATOR | MF_GRAYED)) && item.text == wanted) return item.id;
  }
  return 0;
}

// Qt delivers a move with no button held only to a widget with mouse tracking on; for a move with
// the button down use Drag.
void MouseMove(CWnd* control, CPoint at) {
  SendMouse(control, at, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

void Drag(CWnd* control, CPoint from, CPoint to) {
  MouseDown(control, from);
  // One move goes straight to the end point. If that lies outside the control and nothing has
  // grabbed the mouse, no child is found there and the control itself gets the event.
  SendMouse(control, to, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton);
  MouseUp(control, to);
}

void Wheel(CWnd* window, int notches) {
  QWidget* widget = window->m_hWnd->widget();
  // A scroll area takes the wheel on its viewport, so the centre is measured there too.
  if (auto* scrolled = dynamic_cast<QAbstractScrollArea*>(widget)) widget = scrolled->viewport();
  const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    // Qt counts 120 per notch and positive away from the user, the reverse of notches: 3 notches
    // down are three events of -120.
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(),
                      QPoint(0, notches > 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
  }
  Process();
}

CPoint RowCenter(CWnd* list, int row) {
  QWidget* w = list->m_hWnd->widget();
  if (auto* box = dynamic_cast<QListWidget*>(w)) {
    // Item rectangles are relative to the viewport; mapping to the widget adds the frame around
    // it. The row must exist and be scrolled into view for the point to hit it.
    QRect r = box->visualItemRect(box->item(row));
    QPoint c = box->viewport()->mapTo(w, r.center());
    return CPoint(c.x(), c.y());
  }
  if (auto* tree = dynamic_cast<QTreeWidget*>(w)) {
    QRect r = tree->visualItemRect(tree->topLevelItem(row));
    // The rectangle spans the whole row, so a point 10 pixels from its left edge falls in the
    // first column, not in the middle of all columns.
    QPoint c = tree->viewport()->mapTo(w, QPoint(r.left() + 10, r.center().y()));
    return CPoint(c.x(), c.y());
  }
  if (auto* area = dynamic_cast<QAbstractScrollArea*>(w)) {
    // A list box that keeps no lines places them by its top line and line height.
    const int top = static_cast<int>(list->SendMessage(LB_GETTOPINDEX));
    const int height = static_cast<int>(list->SendMessage(LB_GETITEMHEIGHT));
    QPoint c = area->viewport()->mapTo(w, QPoint(10, (row - top) * height + height / 2));
    return CPoint(c.x(), c.y());
  }
  return CPoint(0, 0);
}

int AccessibleChildCount(CWnd* window) {
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(window->m_hWnd->widget());
  // -1 tells a window without an accessible object from one that has no children.
  return accessible ? accessible->childCount() : -1;
}

AccessibleChild AccessibleChildAt(CWnd* window, int index) {
  AccessibleChild answer;
  QAccessibleInterface* accessible =
      QAccessible::queryAccessibleInterface(window->m_hWnd->widget());
  QAccessibleInterface* child = accessible ? accessible->child(index) : nullptr;
  if (!child) return answer;
  answer.exists = true;
  answer.name = native::ToGbk(child->text(QAccessible::Name)).c_str();
  const QAccessible::State state = child->state();
  answer.shown = !state.invisible && !state.offscreen;
  answer.focused = state.focused;
  answer.selected = state.selected;
  answer.checkable = state.checkable;
  answer.checked = state.checked;
  // Asks the parent for the child's position instead of copying index, so a test can check that
  // both directions agree.
  answer.index = accessible->indexOfChild(child);
  return answer;
}

// A null window reads as empty text, so ItemText passes on what GetDlgItem returns without
// checking it.
CString WindowText(CWnd* window) {
  CString text;
  if (window) window->GetWindowText(text);
  return text;
}

CString ItemText(CWnd* dialog, int id) {
  return WindowText(dialog->GetDlgItem(id));
}

int FocusId() {
  CWnd* focus = CWnd::GetFocus();
  return focus ? focus->GetDlgCtrlID() : 0;
}

COLORREF PixelAt(CWnd* window, CPoint at) {
  QWidget* widget = window->m_hWnd->widget();
  // grab paints the widget anew into a pixmap, so the colour is current even if an update is still
  // pending.
  QColor c = widget->grab(QRect(at.x, at.y, 1, 1)).toImage().pixelColor(0, 0);
  return RGB(static_cast<BYTE>(c.red()), static_cast<BYTE>(c.green()), static_cast<BYTE>(c.blue()));
}

AccessibleView Accessible(CWnd* window) {
  static const std::pair<QAccessible::Role, const char*> kRoles[] = {
      {QAccessible::StaticText, "label"},   {QAccessible::Link, "link"},
      {QAccessible::CheckBox, "check box"}, {QAccessible::RadioButton, "radio button"},
      {QAccessible::Grouping, "grouping"},  {QAccessible::Graphic, "graphic"},
      {QAccessible::EditableText, "text"},  {QAccessible::ComboBox, "combo box"},
      {QAccessible::List, "list"},          {QAccessible::PushButton, "push button"},
      {QAccessible::Window, "frame"}};
  AccessibleView view{"other", "", "", false, false, {}, {}};
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window->m_hWnd->widget());
  if (!face) return view;
  for (const auto& [role, name] : kRoles)
    if (face->role() == role) view.role = name;
  view.name = CString(mfc::native::ToGbk(face->text(QAccessible::Name)));
  view.description = CString(mfc::native::ToGbk(face->text(QAccessible::Description)));
  view.checked = face->state().checked;
  view.resizable = face->state().sizeable;
  for (const auto& [labelled, relation] : face->relations(QAccessible::Labelled))
    view.labelFor.push_back(CString(mfc::native::ToGbk(labelled->text(QAccessible::Name))));
  if (QAccessibleActionInterface* actions = face->actionInterface()) {
    for (const QString& action : actions->actionNames())
      view.actions.push_back(action.toStdString());
  }
  return view;
}

namespace {

// Null when the window has no accessible object or the object has no text; the callers turn that
// into an empty or default answer.
QAccessibleTextInterface* TextInterfaceOf(CWnd* window) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window->m_hWnd->widget());
  return face ? face->textInterface() : nullptr;
}

}  // namespace

AccessibleText AccessibleTextOf(CWnd* window) {
  AccessibleText answer;
  QAccessibleTextInterface* text = TextInterfaceOf(window);
  if (!text) return answer;
  answer.exists = true;
  answer.length = text->characterCount();
  answer.caret = text->cursorPosition();
  // Reads the first selection only; without one both ends stay 0.
  if (text->selectionCount() > 0) text->selection(0, &answer.selectionStart, &answer.selectionEnd);
  answer.readOnly =
      QAccessible::queryAccessibleInterface(window->m_hWnd->widget())->state().readOnly;
  return answer;
}

CString AccessibleTextPiece(CWnd* window, int start, int end) {
  QAccessibleTextInterface* text = TextInterfaceOf(window);
  return text ? CString(native::ToGbk(text->text(start, end))) : CString();
}

std::string AccessibleAttributesAt(CWnd* window, int offset) {
  QAccessibleTextInterface* text = TextInterfaceOf(window);
  int start = 0, end = 0;
  return text ? text->attributes(offset, &start, &end).toStdString() : std::string();
}

AccessibleAttributeRun AccessibleAttributeRunAt(CWnd* window, int offset) {
  AccessibleAttributeRun run;
  if (QAccessibleTextInterface* text = TextInterfaceOf(window))
    run.attributes = text->attributes(offset, &run.start, &run.end).toStdString();
  return run;
}

CString AccessibleLineAt(CWnd* window, int offset) {
  QAccessibleTextInterface* text = TextInterfaceOf(window);
  int start = 0, end = 0;
  return text ? CString(native::ToGbk(
                    text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end)))
              : CString();
}

CRect AccessibleCharacterRect(CWnd* window, int offset) {
  QAccessibleTextInterface* text = TextInterfaceOf(window);
  if (!text) return CRect();
  const QRect global = text->characterRect(offset);
  const QPoint at = window->m_hWnd->widget()->mapFromGlobal(global.topLeft());
  // Right and bottom are one past the last pixel, as CRect has them: a character 8 wide at x 20
  // gives 20 to 28, where QRect::right() would say 27.
  return CRect(at.x(), at.y(), at.x() + global.width(), at.y() + global.height());
}

bool AccessibleCharacterShown(CWnd* window, int offset) {
  QAccessibleTextInterface* text = TextInterfaceOf(window);
  if (!text) return false;
  QWidget* area = window->m_hWnd->widget();
  if (auto* scrolled = dynamic_cast<QAbstractScrollArea*>(area)) area = scrolled->viewport();
  // Built in screen coordinates, as characterRect answers in them, and from the viewport, so a
  // character under the frame or a scroll bar does not count as shown.
  const QRect inside(area->mapToGlobal(QPoint(0, 0)), area->size());
  // A line may be taller than a small edit: it shows when its middle does.
  const QRect character = text->characterRect(offset);
  return character.left() >= inside.left() && character.right() <= inside.right() &&
         character.center().y() >= inside.top() && character.center().y() <= inside.bottom();
}

bool DoAccessibleAction(CWnd* window, const std::string& action) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window->m_hWnd->widget());
  QAccessibleActionInterface* actions = face ? face->actionInterface() : nullptr;
  const QString wanted = QString::fromStdString(action);
  if (!actions || !actions->actionNames().contains(wanted)) return false;
  // True means the action was offered and invoked, not that it had an effect. No events are run
  // here, so call Process when the result depends on posted ones.
  actions->doAction(wanted);
  return true;
}

}  // namespace mfc::testing
