// SPDX-License-Identifier: GPL-3.0-or-later
// The few operations the class library needs from the window classes beyond
// messages: dialog focus, default buttons, tool bars, combo boxes, up-downs.
#ifndef PLATFORM_MFC_NATIVE_WINDOW_OPERATIONS_H
#define PLATFORM_MFC_NATIVE_WINDOW_OPERATIONS_H

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "platform/mfc/native/window.h"

namespace mfc::native {

// Makes the widget of a window class; nullptr for an unknown class.
Window* CreateWindowOfClass(const char* class_name, QWidget* parent, DWORD style, DWORD ex_style);

// A dialog remembers the control that last had the focus in it.
class DialogWindow;
DialogWindow* AsDialog(HWND hwnd);
void RememberFocus(QWidget* focused);
// Gives the dialog's remembered control (or its first tab stop) the focus.
void RestoreDialogFocus(HWND dialog);
// The control a dialog gives the focus to when it gets it next.
void SetDialogFocusControl(HWND dialog, HWND control);
bool HasDialogFocusControl(HWND dialog);
// The dialog's default push button (BS_DEFPUSHBUTTON), or nullptr.
HWND DefaultPushButton(HWND dialog);
bool IsPushButton(HWND hwnd);

// A combo box's list drops this many pixels (the height its template gives).
void SetComboDroppedHeight(HWND combo, int pixels);
// A list box without data (LBS_NODATA) asks this for the GBK text of a line.
using ListRowSource = std::function<std::string(int row)>;
void SetListRowSource(HWND list, ListRowSource source);

// An up-down control with UDS_AUTOBUDDY takes the control before it as its buddy.
void TakeAutoBuddy(HWND up_down);

// Tool bars keep their buttons and images.
struct ToolbarButton {
  UINT command = 0;  // 0 for a separator
  int image = -1;
  bool checkable = false;  // stays pressed while checked
  bool checked = false;
};
void SetToolbarButtons(HWND toolbar, const std::vector<ToolbarButton>& buttons, QSize button_size,
                       QSize image_size);
void SetToolbarImages(HWND toolbar, const std::vector<QPixmap>* images);
QSize ToolbarSize(HWND toolbar);
// The tool bar's command buttons (separators left out) in their order: each
// one's rectangle in the bar and its command; pressing one sends the command
// to the bar's owner as a click on it does.
struct ToolbarCommandButton {
  QRect rect;
  UINT command = 0;
  bool checkable = false;
  bool checked = false;
};
std::vector<ToolbarCommandButton> ToolbarCommandButtons(HWND toolbar);
// A button of the bar (by its index, separators counted) made checkable, and
// checked or not; a checked button is drawn pressed.
void SetToolbarButtonCheck(HWND toolbar, int index, bool checkable, bool checked);
void PressToolbarCommand(HWND toolbar, UINT command);

// The tip some tooltip control shows for the point of the window (client
// coordinates), or an empty text.
QString TooltipTextAt(HWND window, QPoint client);

// The first paint of the frame calls this once (the start-up benchmark quits there).
void SetFirstPaintHook(void (*hook)());
void NotifyFirstPaint();

// The frame's non-client metrics: client size of a top-level window of the given
// outer size and style.
QSize ClientSizeOf(QSize outer, DWORD style);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_WINDOW_OPERATIONS_H
