// SPDX-License-Identifier: GPL-3.0-or-later
// The worker every long computation runs on: it either reports or is
// stopped, never both, and a stop reaches the work's loops through the
// monitor they ask.
#include "workbench/pages/worker.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "workbench/actions/polynomial.h"

namespace {

TEST(Worker, EitherReportsOrIsStoppedNeverBoth) {
  int runs = 0;
  Worker stopped([&](math::ProgressMonitor&) { ++runs; });
  EXPECT_TRUE(stopped.Stop());
  EXPECT_TRUE(stopped.Stop());  // still stopped
  EXPECT_FALSE(stopped.Run());
  EXPECT_FALSE(stopped.Reported());
  EXPECT_FALSE(stopped.Cancelled());  // the work never asked: it was not cut short

  Worker done([&](math::ProgressMonitor& monitor) { EXPECT_TRUE(monitor.Continue(0.5)); });
  ASSERT_TRUE(done.Run());
  EXPECT_TRUE(done.Reported());
  EXPECT_EQ(done.Done(), 0.5);
  EXPECT_FALSE(done.Stop());  // too late: its report is claimed
  EXPECT_FALSE(done.Cancelled());
  EXPECT_EQ(runs, 1);
}

// The polynomial chain on a thread of its own, stopped from this one while
// it asks its monitor: it returns without a product and never reports.
TEST(Worker, AStopReachesTheEnginesLoopsOnTheWorkersThread) {
  std::string chain = "x+y";
  for (int i = 0; i < 2'000'000; ++i) chain += "*1";  // seconds of work unless stopped
  std::atomic<bool> asked{false};
  actions::ActionResult<actions::polynomial::PolynomialProduct> outcome;
  auto worker = std::make_shared<Worker>([&](math::ProgressMonitor& monitor) {
    struct Relay final : math::ProgressMonitor {
      Relay(math::ProgressMonitor& to, std::atomic<bool>& flag) : to(to), flag(flag) {}
      bool Continue(double done) override {
        flag = true;
        return to.Continue(done);
      }
      math::ProgressMonitor& to;
      std::atomic<bool>& flag;
    } relay(monitor, asked);
    outcome = actions::polynomial::Multiply(chain, &relay);
  });
  HANDLE thread = Worker::Start(worker);
  ASSERT_NE(thread, nullptr);
  while (!asked) {
    ASSERT_EQ(WaitForSingleObject(thread, 1), WAIT_TIMEOUT) << "the chain ended unstopped";
  }
  EXPECT_TRUE(worker->Stop());
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  CloseHandle(thread);
  EXPECT_TRUE(worker->Cancelled());
  EXPECT_FALSE(worker->Reported());
  EXPECT_TRUE(outcome.payload.stopped);
  EXPECT_EQ(outcome.payload.product, nullptr);
}

}  // namespace
