// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/threads.h"

#include <pthread.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace mfc {
namespace {

// What a handle refers to. The thread and the handle each hold it; whichever
// lets go last frees it, and the thread is joined or detached on the way.
struct ThreadObject {
  ThreadObject(LPTHREAD_START_ROUTINE routine, LPVOID argument)
      : start(routine), parameter(argument) {}

  LPTHREAD_START_ROUTINE start;
  LPVOID parameter;
  pthread_t thread{};
  std::mutex mutex;
  std::condition_variable ended_signal;
  bool ended = false;
  bool handle_open = true;
  DWORD exit_code = STILL_ACTIVE;
};

void* RunThread(void* argument) {
  auto* object = static_cast<ThreadObject*>(argument);
  DWORD code = object->start(object->parameter);
  std::unique_lock lock(object->mutex);
  object->ended = true;
  object->exit_code = code;
  object->ended_signal.notify_all();
  if (object->handle_open) return nullptr;
  // Nobody will join: the handle was closed while the thread ran.
  lock.unlock();
  pthread_detach(object->thread);
  delete object;
  return nullptr;
}

ThreadObject* FromHandle(HANDLE handle) {
  return static_cast<ThreadObject*>(handle);
}

}  // namespace
}  // namespace mfc

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T stack_size, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD creation_flags, LPDWORD thread_id) {
  if (start == nullptr || creation_flags != 0) return nullptr;
  auto* object = new mfc::ThreadObject{start, parameter};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  bool sized = stack_size == 0 || pthread_attr_setstacksize(&attributes, stack_size) == 0;
  // The object is complete before the thread may look at it.
  std::unique_lock lock(object->mutex);
  bool started = sized && pthread_create(&object->thread, &attributes, mfc::RunThread, object) == 0;
  pthread_attr_destroy(&attributes);
  lock.unlock();
  if (!started) {
    delete object;
    return nullptr;
  }
  static std::atomic<DWORD> last_id{0};
  if (thread_id) *thread_id = ++last_id;
  return object;
}

DWORD WaitForSingleObject(HANDLE thread, DWORD milliseconds) {
  mfc::ThreadObject* object = mfc::FromHandle(thread);
  if (object == nullptr) return WAIT_FAILED;
  std::unique_lock lock(object->mutex);
  auto ended = [object] { return object->ended; };
  if (milliseconds == INFINITE) {
    object->ended_signal.wait(lock, ended);
    return WAIT_OBJECT_0;
  }
  return object->ended_signal.wait_for(lock, std::chrono::milliseconds(milliseconds), ended)
             ? WAIT_OBJECT_0
             : WAIT_TIMEOUT;
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exit_code) {
  mfc::ThreadObject* object = mfc::FromHandle(thread);
  if (object == nullptr || exit_code == nullptr) return FALSE;
  std::lock_guard lock(object->mutex);
  *exit_code = object->exit_code;
  return TRUE;
}

BOOL CloseHandle(HANDLE thread) {
  mfc::ThreadObject* object = mfc::FromHandle(thread);
  if (object == nullptr) return FALSE;
  std::unique_lock lock(object->mutex);
  object->handle_open = false;
  if (!object->ended) return TRUE;  // the thread frees the object as it ends
  lock.unlock();
  pthread_join(object->thread, nullptr);
  delete object;
  return TRUE;
}
