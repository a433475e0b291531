// SPDX-License-Identifier: GPL-3.0-or-later
// Threads as the platform starts them: a start routine with one pointer
// argument, a stack of the size the caller asks for, an exit code, and a
// handle to wait on until the thread has ended. There is no forced ending:
// a thread that may hold a lock of the heap or of a string can only be asked
// to return.
#ifndef PLATFORM_MFC_THREADS_H
#define PLATFORM_MFC_THREADS_H

#include <cstddef>

#include "platform/win32/types.h"

using HANDLE = void*;
using SIZE_T = std::size_t;
using LPVOID = void*;
using LPDWORD = DWORD*;
struct SECURITY_ATTRIBUTES;
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;
using LPTHREAD_START_ROUTINE = DWORD (*)(LPVOID parameter);

inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0, WAIT_TIMEOUT = 258, WAIT_FAILED = 0xFFFFFFFF;
inline constexpr DWORD STILL_ACTIVE = 259;

// Starts start(parameter) on a new thread with a stack of stackSize bytes (0:
// the default size). Security attributes are not used; the only creation flag
// is 0, the thread runs at once. The handle stays valid until CloseHandle,
// after the thread has ended too; nullptr when no thread could be made.
HANDLE CreateThread(LPSECURITY_ATTRIBUTES security, SIZE_T stack_size, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD creation_flags, LPDWORD thread_id);
// WAIT_OBJECT_0 once the thread has ended, WAIT_TIMEOUT when it still runs
// after the given milliseconds (INFINITE: waits for its end).
DWORD WaitForSingleObject(HANDLE thread, DWORD milliseconds);
// The value its start routine returned, or STILL_ACTIVE while it runs.
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exit_code);
// Gives the handle back; a thread that still runs goes on and cleans up after
// itself when it ends.
BOOL CloseHandle(HANDLE thread);

#endif  // PLATFORM_MFC_THREADS_H
