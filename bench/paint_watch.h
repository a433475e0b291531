// SPDX-License-Identifier: GPL-3.0-or-later
// For the window benchmarks: waits for the first paint of a widget after it
// was armed, so that a measured action ends where the user sees its result.
#ifndef BENCH_PAINT_WATCH_H
#define BENCH_PAINT_WATCH_H

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  void Arm() { painted_ = false; }
  void WaitForPaint() {
    while (!painted_) QCoreApplication::processEvents(QEventLoop::AllEvents);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_ = true;
    return false;
  }

 private:
  bool painted_ = false;
};

#endif  // BENCH_PAINT_WATCH_H
