// SPDX-License-Identifier: GPL-3.0-or-later
// Threads started with a stack size: the stack they get, their exit codes,
// waiting with and without a time limit, and a handle closed early.
#include "platform/mfc/threads.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <atomic>

namespace {

// Lives on the test's stack, so the thread must be done with it before the test returns.
struct Probe {
  std::atomic<bool> release{false};
  SIZE_T stackSize = 0;
};

// Asks pthreads for the running thread's real stack size, then spins until release is set. That
// lets a test observe the thread while it is certainly still running.
DWORD MeasureStack(LPVOID parameter) {
  auto* probe = static_cast<Probe*>(parameter);
  pthread_attr_t attributes;
  pthread_getattr_np(pthread_self(), &attributes);
  pthread_attr_getstacksize(&attributes, &probe->stackSize);
  pthread_attr_destroy(&attributes);
  while (!probe->release) {
  }
  return 7;
}

TEST(Threads, RunOnTheirOwnStackOfTheAskedSizeAndEndWithTheirExitCode) {
  constexpr SIZE_T kStack = 104857600;
  Probe probe;
  DWORD id = 0;
  HANDLE thread = CreateThread(nullptr, kStack, MeasureStack, &probe, 0, &id);
  ASSERT_NE(thread, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(WaitForSingleObject(thread, 20), WAIT_TIMEOUT);
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  // Must come before the INFINITE wait, which would otherwise never end. stackSize is read only
  // after that wait, when the thread has finished writing it.
  probe.release = true;
  EXPECT_EQ(WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
  ASSERT_TRUE(GetExitCodeThread(thread, &code));
  EXPECT_EQ(code, 7u);
  EXPECT_EQ(probe.stackSize, kStack);
  EXPECT_TRUE(CloseHandle(thread));
}

TEST(Threads, AHandleClosedWhileTheThreadRunsLetsItFinishOnItsOwn) {
  static std::atomic<int> finished{0};
  Probe probe;
  HANDLE thread = CreateThread(
      nullptr, 0,
      [](LPVOID parameter) -> DWORD {
        MeasureStack(parameter);
        // Counted after MeasureStack returns, the thread's last use of probe. With the handle
        // closed there is nothing to wait on, so the test polls this counter before letting probe
        // go.
        ++finished;
        return 0;
      },
      &probe, 0, nullptr);
  ASSERT_NE(thread, nullptr);
  EXPECT_TRUE(CloseHandle(thread));
  probe.release = true;
  while (finished == 0) {
  }
  EXPECT_EQ(finished, 1);
}

TEST(Threads, CreationFlagsOtherThanZeroAreNotOffered) {
  Probe probe;
  // A refused flag gives a null handle and starts no thread, so nothing is left spinning on probe.
  EXPECT_EQ(CreateThread(nullptr, 0, MeasureStack, &probe, 4, nullptr), nullptr);
}

}  // namespace
