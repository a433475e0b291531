// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/caret_announcement.h"

#include <QAccessible>

namespace mfc::native {

// Builds one accessibility event on the stack and hands it straight to Qt; a selection event
// carries the caret as well, so no separate caret event follows it.
void AnnounceCaret(QObject* editor, int old_cursor, int cursor, int selection_start,
                   int selection_end, bool selection_changed) {
  if (!QAccessible::isActive()) return;
  if (selection_changed) {
    QAccessibleTextSelectionEvent event(editor, selection_start, selection_end);
    // The constructor puts the cursor at selection_end, but a selection extended backwards has its
    // caret at the start.
    event.setCursorPosition(cursor);
    QAccessible::updateAccessibility(&event);
  } else if (old_cursor != cursor) {
    QAccessibleTextCursorEvent event(editor, cursor);
    QAccessible::updateAccessibility(&event);
  }
}

}  // namespace mfc::native
