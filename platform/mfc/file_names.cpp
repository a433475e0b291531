// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/file_names.h"

#include "platform/win32/codepage.h"

namespace mfc {

// Passes the path's bytes through the GBK to UTF-8 converter.
std::string FileSystemName(const CString& path) {
  return win32::GbkToUtf8(path.str());
}

}  // namespace mfc
