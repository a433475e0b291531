// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of the cores' watched loops: a monitor that answers "go on" to
// the first asks and "stop" from then on, and counts how often it was asked.
#ifndef WORKBENCH_MATH_TESTS_STOP_AFTER_H
#define WORKBENCH_MATH_TESTS_STOP_AFTER_H

#include "workbench/math/progress.h"

class StopAfter final : public math::ProgressMonitor {
 public:
  explicit StopAfter(int reports) : left_(reports) {}
  bool Continue(double) override {
    ++asked;
    return left_-- > 0;
  }
  int asked = 0;

 private:
  int left_;
};

#endif  // WORKBENCH_MATH_TESTS_STOP_AFTER_H
