// SPDX-License-Identifier: GPL-3.0-or-later
// The frame a window manager will put round a top-level window, known before
// the window is shown, so that the program can place the whole window (title
// bar and border included) as the platform's CenterWindow does.
#ifndef PLATFORM_MFC_NATIVE_FRAME_EXTENTS_H
#define PLATFORM_MFC_NATIVE_FRAME_EXTENTS_H

#include <QMargins>
#include <optional>

class QWidget;

namespace mfc::native {

// The left, top, right and bottom widths of the frame the window manager
// puts, or will put, round the top-level window: what it says in the
// window's _NET_FRAME_EXTENTS, asked for with _NET_REQUEST_FRAME_EXTENTS
// while the window is not yet shown. Nothing where there is no X11 window
// manager that answers (the offscreen platform, another platform, a window
// manager without the request, no answer within a second).
std::optional<QMargins> WindowManagerFrame(QWidget* window);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_FRAME_EXTENTS_H
