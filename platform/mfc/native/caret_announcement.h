// SPDX-License-Identifier: GPL-3.0-or-later
// What an editor tells screen readers when its caret or selection moved.
#ifndef PLATFORM_MFC_NATIVE_CARET_ANNOUNCEMENT_H
#define PLATFORM_MFC_NATIVE_CARET_ANNOUNCEMENT_H

#include <QObject>

namespace mfc::native {

// A selection event when the selection changed, else a caret event when the
// caret moved from old_cursor; nothing while no screen reader listens.
void AnnounceCaret(QObject* editor, int old_cursor, int cursor, int selection_start,
                   int selection_end, bool selection_changed);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_CARET_ANNOUNCEMENT_H
