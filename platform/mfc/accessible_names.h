// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader reads of a window the program draws itself (a picture):
// its name and its description, both GBK. A change is announced.
#ifndef PLATFORM_MFC_ACCESSIBLE_NAMES_H
#define PLATFORM_MFC_ACCESSIBLE_NAMES_H

class CWnd;

namespace mfc {

void SetAccessibleName(CWnd& window, const char* gbk);
void SetAccessibleDescription(CWnd& window, const char* gbk);

}  // namespace mfc

#endif  // PLATFORM_MFC_ACCESSIBLE_NAMES_H
