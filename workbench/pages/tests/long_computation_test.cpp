// SPDX-License-Identifier: GPL-3.0-or-later
// RunLongComputation on its own: short work never shows a window; long work
// gets the progress window, which shows the share done, closes by itself when
// the work ends, and stops the work on Cancel, Escape or its close button.
#include "workbench/pages/long_computation.h"

#include <atomic>
#include <thread>

#include "workbench/pages/tests/calculus_page_fixture.h"

namespace {

using LongComputationTest = PageTest;

// Reports done until the monitor says stop or release is set.
void ReportUntil(math::ProgressMonitor& monitor, double done, const std::atomic<bool>& release,
                 bool* stopped_by_monitor) {
  // Release is tested before each report, so work released before its first pass reports nothing.
  // It is atomic because the hooks set it while this loop is still running in the work.
  while (!release.load()) {
    if (!monitor.Continue(done)) {
      *stopped_by_monitor = true;
      // The flag is written on this path alone: if it is still false once the work has ended,
      // release ended it.
      return;
    }
    std::this_thread::yield();
  }
}

TEST_F(LongComputationTest, ShortWorkShowsNoWindow) {
  bool shown = false;
  // Should a window appear after all, the hook notes it and ends it, so the test fails on shown
  // instead of waiting for someone to close the window.
  mfc::SetModalDialogHook([&](CDialog& progress) {
    shown = true;
    progress.EndDialog(IDCANCEL);
  });
  int calls = 0;
  ComputationEnd end = RunLongComputation(frame_, "求和", [&](math::ProgressMonitor& monitor) {
    // Counts only a report answered with "go on", so a total of 1 proves both that the work ran
    // and that it was not told to stop.
    calls += monitor.Continue(0.5) ? 1 : 0;
  });
  // The hook holds references to this test's locals, so it is taken out before they go out of
  // scope.
  mfc::SetModalDialogHook(nullptr);
  EXPECT_EQ(end, ComputationEnd::kCompleted);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(shown);
}

TEST_F(LongComputationTest, TheWindowShowsTheShareDoneAndEachWayOutStopsTheWork) {
  const LeaveBy ways[] = {LeaveBy::kCancelButton, LeaveBy::kEscape};
  for (LeaveBy way : ways) {
    // Nothing in this test sets release, so the work can end only when Continue returns false.
    // Both flags are fresh for each way out, so one round cannot pass on the other's result.
    std::atomic<bool> release{false};
    bool stopped = false;
    CString caption, note, button;
    int position = -1;
    // Starts as the outcome not expected, so kCancelled must come from the call.
    ComputationEnd end = ComputationEnd::kCompleted;
    bool shown = CancelWhenProgressShows(
        [&] {
          end = RunLongComputation(
              frame_, "求积",
              [&](math::ProgressMonitor& m) { ReportUntil(m, 0.25, release, &stopped); }, 0);
        },
        [&](CDialog& progress) {
          // The bar shows the share the work reported, at the window's next look.
          auto bar = [&] {
            return static_cast<int>(progress.SendDlgItemMessage(IDC_PROGRESS_BAR, PBM_GETPOS));
          };
          // The bar follows the report with a delay, hence the wait before reading. It counts in
          // thousandths: a share of 0.25 becomes 0.25 * 1000 = 250.
          mfc::testing::ProcessUntil([&] { return bar() == 250; });
          caption = mfc::testing::WindowText(&progress);
          note = mfc::testing::ItemText(&progress, IDC_PROGRESS_TEXT);
          button = mfc::testing::ItemText(&progress, IDCANCEL);
          position = bar();
        },
        way);
    // The texts and the position are filled in only while the window shows, so without it the
    // checks below would mean nothing.
    ASSERT_TRUE(shown);
    EXPECT_EQ(caption, "求积");
    EXPECT_EQ(note, "正在计算……");
    EXPECT_EQ(button, "取消");
    EXPECT_EQ(position, 250);
    EXPECT_TRUE(stopped);
    EXPECT_EQ(end, ComputationEnd::kCancelled);
  }
}

TEST_F(LongComputationTest, TheCloseButtonStopsTheWorkToo) {
  std::atomic<bool> release{false};
  bool stopped = false;
  mfc::SetModalDialogHook([&](CDialog& progress) {
    progress.SendMessage(WM_CLOSE);
    // The hook keeps processing messages until the window is gone. Release stays false, so the
    // close message is all that can end the work.
    mfc::testing::ProcessUntil([&] { return !progress.IsWindowVisible(); });
  });
  ComputationEnd end = RunLongComputation(
      frame_, "定积分", [&](math::ProgressMonitor& m) { ReportUntil(m, 0, release, &stopped); }, 0);
  mfc::SetModalDialogHook(nullptr);
  EXPECT_TRUE(stopped);
  EXPECT_EQ(end, ComputationEnd::kCancelled);
}

// Enter in the window, where 取消 has the focus, stops nothing.
TEST_F(LongComputationTest, EnterLeavesTheWorkRunning) {
  std::atomic<bool> release{false};
  bool stopped = false;
  bool shown_after_enter = false;
  mfc::SetModalDialogHook([&](CDialog& progress) {
    // With the focus here, Enter would ordinarily press the button, which is the case to rule out.
    progress.GetDlgItem(IDCANCEL)->SetFocus();
    mfc::testing::PressKey(VK_RETURN);
    mfc::testing::Process(50);
    // Must be read before release is set: after that the window goes away whatever Enter did.
    shown_after_enter = progress.IsWindowVisible() != FALSE;
    release = true;
    mfc::testing::ProcessUntil([&] { return !progress.IsWindowVisible(); });
  });
  // The work reports a share of 1 all along, yet the window has to stay until the work itself
  // returns.
  ComputationEnd end = RunLongComputation(
      frame_, "定积分", [&](math::ProgressMonitor& m) { ReportUntil(m, 1, release, &stopped); }, 0);
  mfc::SetModalDialogHook(nullptr);
  EXPECT_TRUE(shown_after_enter);
  EXPECT_FALSE(stopped);
  EXPECT_EQ(end, ComputationEnd::kCompleted);
}

TEST_F(LongComputationTest, TheWindowClosesByItselfWhenTheWorkEnds) {
  std::atomic<bool> release{false};
  bool stopped = false;
  bool hidden_without_a_user = false;
  mfc::SetModalDialogHook([&](CDialog& progress) {
    // The hook sends the window no key, click or command; the end of the work is the only cause
    // left for it to hide.
    release = true;
    mfc::testing::ProcessUntil([&] { return !progress.IsWindowVisible(); });
    hidden_without_a_user = !progress.IsWindowVisible();
  });
  ComputationEnd end = RunLongComputation(
      frame_, "定积分", [&](math::ProgressMonitor& m) { ReportUntil(m, 1, release, &stopped); }, 0);
  mfc::SetModalDialogHook(nullptr);
  EXPECT_TRUE(hidden_without_a_user);
  EXPECT_FALSE(stopped);
  EXPECT_EQ(end, ComputationEnd::kCompleted);
}

// A screen reader can press a page's button behind the modal window: that
// action must not evaluate beside the running work.
TEST_F(LongComputationTest, NoSecondComputationRunsBesideTheFirst) {
  std::atomic<bool> release{false};
  bool stopped = false;
  bool secondRan = false;
  // Starts as kCompleted, so kBusy must be the second call's own answer.
  ComputationEnd second = ComputationEnd::kCompleted;
  bool running_meanwhile = false;
  mfc::SetModalDialogHook([&](CDialog& progress) {
    running_meanwhile = LongComputationRunning();
    // Called while release is still false, so the first work is certain to be running. Setting
    // release earlier would let the first end and the second run.
    second = RunLongComputation(frame_, "微分", [&](math::ProgressMonitor&) { secondRan = true; });
    release = true;
    mfc::testing::ProcessUntil([&] { return !progress.IsWindowVisible(); });
  });
  ComputationEnd first = RunLongComputation(
      frame_, "定积分", [&](math::ProgressMonitor& m) { ReportUntil(m, 0, release, &stopped); }, 0);
  mfc::SetModalDialogHook(nullptr);
  EXPECT_TRUE(running_meanwhile);
  EXPECT_EQ(second, ComputationEnd::kBusy);
  EXPECT_FALSE(secondRan);
  // The refused call must leave the first alone, which still runs to its normal end.
  EXPECT_EQ(first, ComputationEnd::kCompleted);
  // The running state is cleared once the first call returns, or later computations would be
  // refused as well.
  EXPECT_FALSE(LongComputationRunning());
}

}  // namespace
