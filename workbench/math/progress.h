// SPDX-License-Identifier: GPL-3.0-or-later
// What a long loop of the cores tells whoever waits for it, and asks of them:
// how far it has come, and whether to go on. The loops report every so many
// evaluations, so a watcher hears from them often however long one
// evaluation takes, and their results do not depend on being watched.
#ifndef WORKBENCH_MATH_PROGRESS_H
#define WORKBENCH_MATH_PROGRESS_H

#include <cstdint>

namespace math {

class ProgressMonitor {
 public:
  // done: the share of the work behind the loop, 0 to 1 (an upper bound on
  // the work where the loop may end early). Answers false to stop the loop,
  // which then returns at once without a result.
  virtual bool Continue(double done) = 0;

 protected:
  ~ProgressMonitor() = default;
};

// The loops ask their monitor once every this many evaluations: a few
// microseconds of work apart for the shortest formulas, a few milliseconds for
// the longest.
inline constexpr std::uint64_t kEvaluationsPerReport = 1024;

}  // namespace math

#endif  // WORKBENCH_MATH_PROGRESS_H
