// SPDX-License-Identifier: GPL-3.0-or-later
// File names cross from the program to the file system here: the program
// holds a path in its code page (GBK), as the file dialogs give it, and the
// file system names files in UTF-8.
#ifndef PLATFORM_MFC_FILE_NAMES_H
#define PLATFORM_MFC_FILE_NAMES_H

#include <string>

#include "platform/mfc/cstring.h"

namespace mfc {

// The name the file system knows a GBK path by.
std::string FileSystemName(const CString& path);

}  // namespace mfc

#endif  // PLATFORM_MFC_FILE_NAMES_H
