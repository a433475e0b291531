// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/progress_timers.h"

#include <QProgressBar>
#include <QTimer>

namespace mfc::native {
namespace {

// Answers progress bar messages on a Qt progress bar and runs window timers as Qt timers. Each
// timer is a child of its window's widget, named after its id, so StartTimer and StopTimer find it
// by name and need no table.
class ProgressBarWindow : public QProgressBar, public Window {
 public:
  explicit ProgressBarWindow(QWidget* parent)
      : QProgressBar(parent), Window(this, "msctls_progress32") {
    setRange(0, 100);
    setValue(0);
    setTextVisible(false);
    setFocusPolicy(Qt::NoFocus);
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case PBM_SETRANGE32:
        setRange(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
      case PBM_SETPOS: {
        // Read before the change, because the message answers the old position.
        int previous = value();
        setValue(static_cast<int>(wParam));
        return previous;
      }
      case PBM_GETPOS:
        return value();
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  // A progress bar shows no caption.
  void setText(const QString&) override {}
};

QString TimerName(UINT_PTR id) {
  return QStringLiteral("mfc-timer-%1").arg(id);
}

}  // namespace

Window* NewProgressBar(QWidget* parent) {
  return new ProgressBarWindow(parent);
}

void StartTimer(HWND hwnd, UINT_PTR id, UINT ms) {
  QWidget* widget = hwnd->widget();
  // Direct children only, so a timer with the same id in a child window is not taken for this one.
  auto* timer = widget->findChild<QTimer*>(TimerName(id), Qt::FindDirectChildrenOnly);
  if (!timer) {
    timer = new QTimer(widget);
    timer->setObjectName(TimerName(id));
    // Connected only on creation; connecting again at a restart would send WM_TIMER twice per
    // period.
    QObject::connect(timer, &QTimer::timeout, widget, [hwnd, id] { Send(hwnd, WM_TIMER, id, 0); });
  }
  timer->start(static_cast<int>(ms));
}

bool StopTimer(HWND hwnd, UINT_PTR id) {
  auto* timer = hwnd->widget()->findChild<QTimer*>(TimerName(id), Qt::FindDirectChildrenOnly);
  if (!timer) return false;
  // Deleting it also frees the name, so a later StartTimer makes a new one.
  delete timer;
  return true;
}

}  // namespace mfc::native
