// SPDX-License-Identifier: GPL-3.0-or-later
// Messages that reach a window from a thread other than the window thread.
// They wait in one queue until the window thread takes them; a sender waits
// there for its answer. The queue knows which windows exist: a message for a
// window that is gone is answered 0 at once, and a window that goes away
// answers 0 to every sender still waiting for it, so no thread ever waits on a
// window that no longer exists, nor reads one.
#ifndef PLATFORM_MFC_NATIVE_SENT_MESSAGES_H
#define PLATFORM_MFC_NATIVE_SENT_MESSAGES_H

#include "platform/mfc/native/handles.h"

namespace mfc::native {

class Window;

// On the window thread, as a window is made and as it goes away.
void WindowMade(Window* window);
void WindowGone(Window* window);

// True on the thread that makes the windows.
bool OnWindowThread();

// From another thread: the answer of the window's handler, or 0 when the
// window is gone before it handled the message.
LRESULT SendFromOtherThread(Window* window, UINT message, WPARAM wParam, LPARAM lParam);
// From another thread, without waiting; dropped when the window is gone.
void PostFromOtherThread(Window* window, UINT message, WPARAM wParam, LPARAM lParam);

// How many senders wait for the window to take their message, for tests that
// must know a worker is blocked in its report.
int SendersWaitingFor(const Window* window);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_SENT_MESSAGES_H
