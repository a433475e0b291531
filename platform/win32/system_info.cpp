// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/win32/system_info.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Windows 10, the NT family's current line.
constexpr win32::ReportedVersion kPlatformVersion{VER_PLATFORM_WIN32_NT, 10, 0, 19045};

// The one answer shared by GetVersionExW and the three functions that change it. An empty optional
// means that the query fails.
std::optional<win32::ReportedVersion>& Reported() {
  static std::optional<win32::ReportedVersion> reported = kPlatformVersion;
  return reported;
}

}  // namespace

BOOL GetVersionExW(OSVERSIONINFOW* info) {
  const std::optional<win32::ReportedVersion>& version = Reported();
  // All checks come before the first write, so a refused call changes nothing.
  if (info == nullptr || info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOW) || !version) {
    return FALSE;
  }
  info->dwMajorVersion = version->major;
  info->dwMinorVersion = version->minor;
  info->dwBuildNumber = version->build;
  info->dwPlatformId = version->platformId;
  // Clears all 128 units, so the text reads as empty whatever the caller's buffer held.
  std::fill(std::begin(info->szCSDVersion), std::end(info->szCSDVersion), u'\0');
  return TRUE;
}

namespace win32 {

void SetReportedVersion(const ReportedVersion& version) {
  Reported() = version;
}
void SetVersionQueryFails() {
  // Leaves the optional empty, which GetVersionExW turns into FALSE; it does not bring back the
  // platform version.
  Reported().reset();
}
void ResetReportedVersion() {
  Reported() = kPlatformVersion;
}

}  // namespace win32
