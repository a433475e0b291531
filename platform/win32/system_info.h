// SPDX-License-Identifier: GPL-3.0-or-later
// GetVersionExW: which operating system the program runs on. This platform
// reports itself as a current NT-family system; tests can make it report any
// version, or fail, to walk the branches of code that asks.
#ifndef PLATFORM_WIN32_SYSTEM_INFO_H
#define PLATFORM_WIN32_SYSTEM_INFO_H

#include "platform/win32/types.h"

inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOW {
  DWORD dwOSVersionInfoSize;
  DWORD dwMajorVersion;
  DWORD dwMinorVersion;
  DWORD dwBuildNumber;
  DWORD dwPlatformId;
  WCHAR szCSDVersion[128];
};
static_assert(sizeof(OSVERSIONINFOW) == 276);

// Fills info when its dwOSVersionInfoSize is sizeof(OSVERSIONINFOW);
// returns FALSE (and leaves info alone) for any other size.
BOOL GetVersionExW(OSVERSIONINFOW* info);

namespace win32 {

struct ReportedVersion {
  DWORD platformId;
  DWORD major;
  DWORD minor;
  DWORD build;
};

// What GetVersionExW reports from now on.
void SetReportedVersion(const ReportedVersion& version);
// Makes GetVersionExW fail until the next SetReportedVersion or reset.
void SetVersionQueryFails();
// Back to the platform's own answer.
void ResetReportedVersion();

}  // namespace win32

#endif  // PLATFORM_WIN32_SYSTEM_INFO_H
