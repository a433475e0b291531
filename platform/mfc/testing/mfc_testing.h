// SPDX-License-Identifier: GPL-3.0-or-later
// Driving windows of the framework from tests, as a user would: the Qt
// application on the offscreen platform, seams that answer message boxes and
// file dialogs and record the clipboard and the shell, and key presses and
// mouse clicks that go through the framework's whole message pipeline.
// Texts are GBK, like the program's.
#ifndef PLATFORM_MFC_TESTING_MFC_TESTING_H
#define PLATFORM_MFC_TESTING_MFC_TESTING_H

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/mfc.h"

namespace mfc::testing {

// Creates the offscreen Qt application once, with the framework's look.
void EnsureApplication();
// Runs pending events (and the timers due within ms).
void Process(int ms = 0);
// Runs events until done() answers true, or timeout_ms have passed (the
// answer is then false); a test waits for what it needs this way, never for
// a fixed time.
bool ProcessUntil(const std::function<bool()>& done, int timeout_ms = 60000);
// Waits, running no events, until done() answers true or timeout_ms have
// passed (then false): for what another thread does while the window thread
// must not move on, such as a worker coming to wait in its report.
bool WaitUntil(const std::function<bool()>& done, int timeout_ms = 60000);
// How many threads wait in SendMessage for the window to take their message.
int SendersWaitingFor(const CWnd* window);

// Records every message box; answers from the queue, else OK / Yes.
class MessageBoxRecorder : public MessageBoxSeam {
 public:
  struct Shown {
    CString text;
    CString caption;
    UINT type;
  };
  MessageBoxRecorder() { SetMessageBoxSeam(this); }
  ~MessageBoxRecorder() override { SetMessageBoxSeam(nullptr); }
  int Show(HWND owner, const CString& text, const CString& caption, UINT type) override;

  std::vector<Shown> shown;
  std::deque<int> answers;
};

// Answers file dialogs from a queue of paths; an empty path is "Cancel".
class FileDialogAnswers : public FileDialogSeam {
 public:
  FileDialogAnswers() { SetFileDialogSeam(this); }
  ~FileDialogAnswers() override { SetFileDialogSeam(nullptr); }
  BOOL Choose(HWND owner, const FileDialogRequest& request, CString* path) override;

  std::vector<FileDialogRequest> requests;
  std::deque<CString> answers;
};

// The real file dialog that opens next (no FileDialogAnswers in place) gets
// the file name typed, a UTF-8 path, and is accepted. The types it offers
// (UTF-8, as the dialog lists them) go to name_filters when one is given.
void AnswerTheNextRealFileDialog(const std::string& utf8_path,
                                 std::vector<std::string>* name_filters = nullptr);

class ClipboardRecorder : public ClipboardSeam {
 public:
  ClipboardRecorder() { SetClipboardSeam(this); }
  ~ClipboardRecorder() override { SetClipboardSeam(nullptr); }
  void SetText(const CString& value) override { text = value, ++copies; }
  CString GetText() override { return text; }

  CString text;
  int copies = 0;
};

class ShellRecorder : public ShellSeam {
 public:
  ShellRecorder() { SetShellSeam(this); }
  ~ShellRecorder() override { SetShellSeam(nullptr); }
  BOOL Open(const CString& verb, const CString& target) override;

  std::vector<CString> opened;
};

// Shows a top-level window and makes it the active one, so it has the focus.
void ShowAndActivate(CWnd* window);

// Keys go to the focused control (or to target when given); modifiers are
// MK_SHIFT and MK_CONTROL.
void PressKey(UINT virtual_key, UINT modifiers = 0, CWnd* target = nullptr);
void TypeText(const char* gbk, CWnd* target = nullptr);

// Mouse actions at a client point of the control (its centre by default).
void Click(CWnd* control);
void Click(CWnd* control, CPoint at);
void DoubleClick(CWnd* control, CPoint at);
// Presses and lets go the right button.
void RightClick(CWnd* control, CPoint at);
void MouseMove(CWnd* control, CPoint at);
void MouseDown(CWnd* control, CPoint at);
void MouseUp(CWnd* control, CPoint at);
// Presses the left button at from, moves to to with it held, and lets go.
void Drag(CWnd* control, CPoint from, CPoint to);
// Turns the mouse wheel over the window's centre by notches (positive: down,
// towards the user).
void Wheel(CWnd* window, int notches);
// The centre of a list box or list control row, in its client coordinates.
CPoint RowCenter(CWnd* list, int row);

// What a screen reader is told of a window's children (the lines of a list):
// how many there are, and a child's name and state.
struct AccessibleChild {
  bool exists = false;
  CString name;
  bool shown = false;  // neither invisible nor scrolled out of view
  bool focused = false;
  bool selected = false;
  bool checkable = false;  // a toggle button, pressed while checked
  bool checked = false;
  int index = -1;  // where the window says the child is
};
int AccessibleChildCount(CWnd* window);
AccessibleChild AccessibleChildAt(CWnd* window, int index);

CString WindowText(CWnd* window);
CString ItemText(CWnd* dialog, int id);
int FocusId();

// The colour of a client pixel of the window as it is painted now.
COLORREF PixelAt(CWnd* window, CPoint at);

// What a screen reader reads of a window on the accessibility bus: its role
// ("label", "link", "check box", "radio button", "grouping", "graphic",
// "text", "combo box", "list", "push button", "frame"; "other" for the rest),
// its name and description, for check boxes and radio buttons whether it is
// checked, whether it says it can be resized; the names of the controls it is
// the label for, and the actions it offers ("Press", "Toggle", ...).
struct AccessibleView {
  std::string role;
  CString name;
  CString description;
  bool checked = false;
  bool resizable = false;
  std::vector<CString> labelFor;
  std::vector<std::string> actions;
};
AccessibleView Accessible(CWnd* window);

// What a screen reader reads of an edit's text (offsets count UTF-16 units,
// as on the bus): its length, the caret, the selection, whether it is read
// only, a piece of it, the line around an offset, and whether a character
// shows: its rectangle within the window's width, its middle within its height.
struct AccessibleText {
  bool exists = false;
  int length = 0;
  int caret = -1;
  int selectionStart = 0, selectionEnd = 0;
  bool readOnly = false;
};
AccessibleText AccessibleTextOf(CWnd* window);
CString AccessibleTextPiece(CWnd* window, int start, int end);
CString AccessibleLineAt(CWnd* window, int offset);
// The text attributes reported for the character at offset ("key:value;"
// pairs, UTF-8), as the screen reader receives them.
std::string AccessibleAttributesAt(CWnd* window, int offset);
// The stretch in one format around offset, as the screen reader is told it:
// where it starts and ends, and its attributes.
struct AccessibleAttributeRun {
  int start = 0;
  int end = 0;
  std::string attributes;
};
AccessibleAttributeRun AccessibleAttributeRunAt(CWnd* window, int offset);
bool AccessibleCharacterShown(CWnd* window, int offset);
// A character's rectangle as the screen reader is told it, in the window's
// client coordinates.
CRect AccessibleCharacterRect(CWnd* window, int offset);

// Runs the window's action of that name as a screen reader does; false when
// the window offers no such action.
bool DoAccessibleAction(CWnd* window, const std::string& action);

// Records every pop-up menu tracked and answers with the command of the item
// whose text is next in the queue (none left, or no such item: closed
// without a choice).
class PopupMenuAnswers : public PopupMenuSeam {
 public:
  PopupMenuAnswers() { SetPopupMenuSeam(this); }
  ~PopupMenuAnswers() override { SetPopupMenuSeam(nullptr); }
  UINT Track(HWND owner, const std::vector<MenuItem>& items, POINT screen) override;

  std::vector<std::vector<MenuItem>> tracked;
  std::deque<CString> answers;
};

}  // namespace mfc::testing

#endif  // PLATFORM_MFC_TESTING_MFC_TESTING_H
