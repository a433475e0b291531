// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/cmd_target.h"

// Finds and calls message handlers through tables that are chained from a class to its base.
// DispatchToMap starts at the map returned by the virtual GetMessageMap, and the first match wins,
// so a derived class overrides its base's entry. Code and id range count only for WM_COMMAND and
// WM_NOTIFY.
const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code,
                                            UINT id) {
  const bool routed = message == WM_COMMAND || message == WM_NOTIFY;
  for (; map != nullptr; map = map->base ? map->base() : nullptr) {
    for (const AFX_MSGMAP_ENTRY* e = map->entries; e->invoke != nullptr; ++e) {
      if (e->message != message) continue;
      if (!routed || (e->code == code && id >= e->firstId && id <= e->lastId)) return e;
    }
  }
  return nullptr;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  // The null invoke ends the table, so this root map matches nothing.
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const {
  return GetThisMessageMap();
}

BOOL CCmdTarget::DispatchToMap(UINT message, UINT code, UINT id, WPARAM wParam, LPARAM lParam,
                               LRESULT* result) {
  const AFX_MSGMAP_ENTRY* entry = AfxFindMessageEntry(GetMessageMap(), message, code, id);
  if (!entry) return FALSE;
  // Gives handlers a valid place for their result when the caller passes null.
  LRESULT ignored = 0;
  AFX_MESSAGE_CALL call{message, wParam, lParam, id, code, result ? result : &ignored};
  return entry->invoke(this, call);
}

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void*, void*) {
  return DispatchToMap(WM_COMMAND, static_cast<UINT>(code), id, 0, 0, nullptr);
}
