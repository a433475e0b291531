// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/frame_extents.h"

#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace mfc::native {
namespace {

// How long the window manager is given to answer; it answers at once when it
// answers at all.
constexpr int kAnswerMilliseconds = 1000;

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The atoms of a property of type ATOM, such as the root window's
// _NET_SUPPORTED.
std::vector<xcb_atom_t> AtomList(xcb_connection_t* connection, xcb_window_t window,
                                 xcb_atom_t property) {
  ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ATOM, 0, 4096),
      nullptr));
  if (!reply || reply->format != 32) return {};
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  return std::vector<xcb_atom_t>(
      atoms, atoms + xcb_get_property_value_length(reply.get()) / sizeof(xcb_atom_t));
}

std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t extents) {
  ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4),
      nullptr));
  if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
    return std::nullopt;
  // left, right, top, bottom
  const auto* widths = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
  return QMargins(static_cast<int>(widths[0]), static_cast<int>(widths[2]),
                  static_cast<int>(widths[1]), static_cast<int>(widths[3]));
}

}  // namespace

std::optional<QMargins> WindowManagerFrame(QWidget* window) {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!window || !window->isWindow() || !x11 || !x11->connection()) return std::nullopt;
  xcb_connection_t* connection = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (!screen) return std::nullopt;
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const std::vector<xcb_atom_t> supported =
      AtomList(connection, screen->root, Atom(connection, "_NET_SUPPORTED"));
  auto supports = [&supported](xcb_atom_t atom) {
    return atom != XCB_ATOM_NONE &&
           std::find(supported.begin(), supported.end(), atom) != supported.end();
  };
  if (!supports(extents)) return std::nullopt;

  // The native window exists from here on, with the hints its flags and
  // sizes give it, which the window manager reads to choose its frame.
  const auto id = static_cast<xcb_window_t>(window->winId());
  if (auto known = FrameExtents(connection, id, extents)) return known;
  if (window->isVisible() || !supports(request)) return std::nullopt;

  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(connection, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  // Qt's own thread reads the connection's events, so the answer is looked
  // for in the property itself.
  const QDeadlineTimer deadline(kAnswerMilliseconds);
  while (!deadline.hasExpired()) {
    if (auto answer = FrameExtents(connection, id, extents)) return answer;
    QThread::msleep(2);
  }
  return std::nullopt;
}

}  // namespace mfc::native
