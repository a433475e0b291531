// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard the edit controls cut, copy and paste through: GBK text with
// "\r\n" line breaks. The library above routes it through its clipboard seam
// (so tests record what the controls copy); unrouted, it is the system's.
#ifndef PLATFORM_MFC_NATIVE_CLIPBOARD_H
#define PLATFORM_MFC_NATIVE_CLIPBOARD_H

#include <string>

namespace mfc::native {

struct ClipboardRoute {
  void (*setText)(const std::string& gbk);
  std::string (*getText)();
};
void RouteClipboard(ClipboardRoute route);

void SetClipboardText(const std::string& gbk);
std::string ClipboardText();

// The system clipboard itself.
void SetSystemClipboardText(const std::string& gbk);
std::string SystemClipboardText();

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_CLIPBOARD_H
