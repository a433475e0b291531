// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

#include "platform/mfc/native/text.h"

namespace mfc::native {
namespace {

// Passes clipboard calls through two function pointers, which at first lead to the system
// clipboard and its text conversion. RouteClipboard replaces both together, and both must be set,
// since they are called without a check.
ClipboardRoute route{SetSystemClipboardText, SystemClipboardText};

}  // namespace

void RouteClipboard(ClipboardRoute to) {
  route = to;
}

void SetClipboardText(const std::string& gbk) {
  route.setText(gbk);
}

std::string ClipboardText() {
  return route.getText();
}

void SetSystemClipboardText(const std::string& gbk) {
  QGuiApplication::clipboard()->setText(FromEditText(gbk));
}

std::string SystemClipboardText() {
  return ToEditText(QGuiApplication::clipboard()->text());
}

}  // namespace mfc::native
