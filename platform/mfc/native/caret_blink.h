// SPDX-License-Identifier: GPL-3.0-or-later
// The blinking of an editor's caret: shown at once after a change or a move,
// then off and on at the desktop's flash rate, and hidden when the editor
// loses the focus. The editor repaints where its caret is.
#ifndef PLATFORM_MFC_NATIVE_CARET_BLINK_H
#define PLATFORM_MFC_NATIVE_CARET_BLINK_H

#include <QApplication>
#include <QBasicTimer>
#include <QTimerEvent>

namespace mfc::native {

class CaretBlink {
 public:
  bool shown() const { return shown_; }

  // Shows the caret and starts its blinking over; the editor's timerEvent
  // hands its events to Toggle.
  void Show(QObject* editor) {
    shown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash > 0)
      timer_.start(flash / 2, editor);
    else
      timer_.stop();
  }
  void Hide() {
    timer_.stop();
    shown_ = false;
  }
  // True when the event was the blink's: the caret went off or on.
  bool Toggle(const QTimerEvent* event) {
    if (event->timerId() != timer_.timerId()) return false;
    shown_ = !shown_;
    return true;
  }

 private:
  bool shown_ = false;
  QBasicTimer timer_;
};

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_CARET_BLINK_H
