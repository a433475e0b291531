// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/edit_window.h"

#include <QAccessibleWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/mfc/native/char_formats.h"
#include "platform/mfc/native/clipboard.h"
#include "platform/mfc/native/edit_answers.h"
#include "platform/mfc/native/fonts.h"
#include "platform/mfc/native/line_editor.h"
#include "platform/mfc/native/long_line_pieces.h"
#include "platform/mfc/native/rich_edit_layout.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {

// Helpers for edit controls that turn between character positions in a Qt text, where a line break
// is one character, and byte offsets in its GBK form, where it is "\r\n". EditBytes and EditChars
// convert each way, FittingStart cuts GBK text to a byte limit, and NewEdit picks the window to
// create from the style bits.
QTextOption::WrapMode WrapModeFor(const QString& text) {
  for (QChar c : text) {
    if (c.isSpace()) return QTextOption::WrapAtWordBoundaryOrAnywhere;
  }
  return QTextOption::WrapAnywhere;
}

void SetReadOnly(LineEditor* edit, bool read_only) {
  edit->setReadOnly(read_only);
}

void SetReadOnly(QPlainTextEdit* edit, bool read_only) {
  edit->setReadOnly(read_only);
  // Has to follow setReadOnly, which resets the interaction flags itself and would leave selection
  // to the mouse alone.
  if (read_only)
    edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

// Steps over whole characters until the next would pass room: "a\r\nb" gives "a" for room 2 and
// "a\r\n" for room 3. A negative room counts as 0. The result is a view into gbk, so it lasts only
// as long as those bytes.
std::string_view FittingStart(std::string_view gbk, int room) {
  size_t end = 0;
  while (end < gbk.size()) {
    const unsigned char lead = static_cast<unsigned char>(gbk[end]);
    size_t width = (lead >= 0x81 && lead <= 0xFE && end + 1 < gbk.size()) ? 2 : 1;
    if (gbk.compare(end, 2, "\r\n") == 0) width = 2;
    if (end + width > static_cast<size_t>(std::max(room, 0))) break;
    end += width;
  }
  return gbk.substr(0, end);
}

int EditBytes(const QString& text, int char_offset) {
  return static_cast<int>(ToEditText(text.left(char_offset)).size());
}

// An offset inside a character rounds down to its start: in "a\nb", offset 2 gives 1 and offset 3
// gives 2. Offsets past the end give the text's length.
int EditChars(const QString& text, int byte_offset) {
  int bytes = 0;
  for (int i = 0; i < text.size(); ++i) {
    int width = text[i] == QChar('\n') ? 2 : static_cast<int>(ToGbk(QString(text[i])).size());
    if (bytes + width > byte_offset) return i;
    bytes += width;
  }
  return static_cast<int>(text.size());
}

Window* NewEdit(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  const bool wraps = !(dw_style & (ES_AUTOHSCROLL | WS_HSCROLL));
  // Tested before the general multi-line case, which would otherwise take this one too.
  if ((dw_style & ES_MULTILINE) && (dw_style & ES_READONLY) && !wraps)
    return NewReadOnlyMultiLineEdit(parent, dw_style, dw_ex_style);
  if (dw_style & ES_MULTILINE) return NewEditMultiWindow(parent, dw_style, dw_ex_style);
  return NewEditLineWindow(parent, dw_style, dw_ex_style);
}

}  // namespace mfc::native
