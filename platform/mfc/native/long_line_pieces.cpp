// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/long_line_pieces.h"

#include <QTextCursor>
#include <algorithm>
#include <utility>
#include <vector>

namespace mfc::native {
namespace {

constexpr int kContinuesLineProperty = QTextFormat::UserProperty + 0x4C4C;

// Where a text is cut into pieces of about piece characters: just after a
// blank in a piece's second half when there is one, so numbers stay whole.
std::vector<int> CutPoints(QStringView text, int piece) {
  std::vector<int> cuts;
  int start = 0;
  const int length = static_cast<int>(text.size());
  while (length - start > piece) {
    int cut = start + piece;
    for (int i = cut; i > start + piece / 2; --i) {
      if (text[i - 1] == QChar(' ')) {
        cut = i;
        break;
      }
    }
    cuts.push_back(cut);
    start = cut;
  }
  return cuts;
}

QTextBlockFormat PieceFormat(QTextBlockFormat format) {
  format.setProperty(kContinuesLineProperty, true);
  return format;
}

bool IsPieced(const QTextBlock& block) {
  return ContinuesLine(block) || ContinuesLine(block.next());
}

// Reads the marks of the blocks of one walk over a document that does not
// change meanwhile. Reading a block's format copies it, a cost paid for each
// block of a long line on every key; the blocks share a few formats, each of
// which is read once here.
class PieceMarks {
 public:
  bool ContinuesLine(const QTextBlock& block) {
    if (!block.isValid()) return false;
    const int format = block.blockFormatIndex();
    for (const auto& [index, continues] : known_) {
      if (index == format) return continues;
    }
    const bool continues = mfc::native::ContinuesLine(block);
    known_.emplace_back(format, continues);
    return continues;
  }

 private:
  std::vector<std::pair<int, bool>> known_;
};

// The breaks of the whole document, and of its blocks up to and including
// the block of a document position, in one walk.
PieceBreakCount CountPieceBreaks(const QTextDocument& document, int document_position) {
  const QTextBlock target = document.findBlock(document_position);
  PieceBreakCount count;
  PieceMarks marks;
  bool past_target = target == document.begin();
  for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
    if (marks.ContinuesLine(block)) {
      ++count.in_all;
      if (!past_target) ++count.through_block;
    }
    if (block == target) past_target = true;
  }
  return count;
}

}  // namespace

bool ContinuesLine(const QTextBlock& block) {
  return block.isValid() && block.blockFormat().boolProperty(kContinuesLineProperty);
}

QTextBlockFormat LineStartFormat(QTextBlockFormat format) {
  format.clearProperty(kContinuesLineProperty);
  return format;
}

bool HasLongLine(const QString& text) {
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype end = text.indexOf(QChar('\n'), start);
    if (end < 0) end = text.size();
    if (end - start > kLongLine) return true;
    start = end + 1;
  }
  return false;
}

void SetPiecedText(QTextDocument& document, const QString& text) {
  // Built with undo off, so that undo cannot take the text apart again.
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  document.setPlainText(QString());
  QTextCursor cursor(&document);
  const QTextBlockFormat line_start = LineStartFormat(cursor.blockFormat());
  const QTextBlockFormat piece = PieceFormat(line_start);
  cursor.beginEditBlock();
  cursor.setBlockFormat(line_start);
  qsizetype start = 0;
  while (true) {
    qsizetype end = text.indexOf(QChar('\n'), start);
    QStringView line = QStringView(text).sliced(start, (end < 0 ? text.size() : end) - start);
    if (line.size() > kLongLine) {
      int from = 0;
      for (int cut : CutPoints(line, kChunk)) {
        cursor.insertText(line.sliced(from, cut - from).toString());
        cursor.insertBlock(piece);
        from = cut;
      }
      cursor.insertText(line.sliced(from).toString());
    } else if (!line.isEmpty()) {
      cursor.insertText(line.toString());
    }
    if (end < 0) break;
    cursor.insertBlock(line_start);
    start = end + 1;
  }
  cursor.endEditBlock();
  document.setUndoRedoEnabled(undo);
}

void InsertInPieces(QTextCursor& cursor, const QString& text) {
  cursor.beginEditBlock();
  qsizetype start = 0;
  while (true) {
    qsizetype end = text.indexOf(QChar('\n'), start);
    QStringView line = QStringView(text).sliced(start, (end < 0 ? text.size() : end) - start);
    int from = 0;
    if (line.size() > kLongLine) {
      for (int cut : CutPoints(line, kChunk)) {
        cursor.insertText(line.sliced(from, cut - from).toString());
        cursor.insertBlock(PieceFormat(cursor.blockFormat()));
        from = cut;
      }
    }
    if (from < line.size()) cursor.insertText(line.sliced(from).toString());
    if (end < 0) break;
    cursor.insertBlock(LineStartFormat(cursor.blockFormat()));
    start = end + 1;
  }
  cursor.endEditBlock();
}

QString JoinedText(const QTextDocument& document) {
  QString text;
  PieceMarks marks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block != document.begin() && !marks.ContinuesLine(block)) text += QChar('\n');
    text += block.text();
  }
  return text;
}

QString JoinedRange(const QTextDocument& document, int from, int to) {
  QString text;
  PieceMarks marks;
  for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to;
       block = block.next()) {
    const int start = block.position();
    if (start > from && !marks.ContinuesLine(block)) text += QChar('\n');
    const int begin = std::max(from, start) - start;
    const int end = std::min(to, start + block.length() - 1) - start;
    if (end > begin) text += block.text().mid(begin, end - begin);
  }
  return text;
}

int TextPosition(const QTextDocument& document, int document_position) {
  const QTextBlock target = document.findBlock(document_position);
  int breaks = 0;
  PieceMarks marks;
  for (QTextBlock block = document.begin().next(); block.isValid(); block = block.next()) {
    if (block.position() > target.position()) break;
    if (marks.ContinuesLine(block)) ++breaks;
  }
  return document_position - breaks;
}

int DocumentPosition(const QTextDocument& document, int text_position) {
  int text_start = 0;
  PieceMarks marks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const int length = block.length() - 1;
    if (text_position <= text_start + length) return block.position() + text_position - text_start;
    text_start += length + (marks.ContinuesLine(block.next()) ? 0 : 1);
  }
  return document.characterCount() - 1;
}

void PieceBreakCounter::NoteChange(const QTextDocument& document, int position, int added) {
  if (!known_) return;
  // A break inserted anywhere in the change starts a block that reaches the
  // character after the change, so both ends in the counted block, with the
  // number of blocks and the block's format as they were, mean that no
  // break came, went or changed its kind.
  const QTextBlock changed = document.findBlock(position);
  known_ = document.blockCount() == block_count_ && changed == block_ &&
           document.findBlock(position + added) == block_ &&
           changed.blockFormatIndex() == block_format_;
}

PieceBreakCount PieceBreakCounter::Count(const QTextDocument& document, int document_position) {
  const QTextBlock block = document.findBlock(document_position);
  if (known_ && block == block_) return count_;
  count_ = CountPieceBreaks(document, document_position);
  known_ = true;
  block_count_ = document.blockCount();
  block_ = block;
  block_format_ = block.blockFormatIndex();
  return count_;
}

int LineCount(const QTextDocument& document) {
  int lines = 0;
  PieceMarks marks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
    if (!marks.ContinuesLine(block)) ++lines;
  return lines;
}

int LineStartPosition(const QTextDocument& document, int line) {
  if (line < 0) return -1;
  int seen = -1;
  PieceMarks marks;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (!marks.ContinuesLine(block) && ++seen == line) return block.position();
  }
  return -1;
}

int LineStartOf(const QTextDocument& document, int document_position) {
  QTextBlock block = document.findBlock(document_position);
  while (ContinuesLine(block)) block = block.previous();
  return block.position();
}

bool Repiece(QTextDocument& document, int from, int to) {
  from = std::clamp(from, 0, document.characterCount() - 1);
  to = std::clamp(to, from, document.characterCount() - 1);
  bool cut_any = false;
  QTextCursor cursor(&document);
  bool editing = false;
  auto edit = [&] {
    if (!editing) cursor.joinPreviousEditBlock();
    editing = true;
  };
  QTextBlock block = document.findBlock(from);
  while (block.isValid() && block.position() <= to) {
    const int length = block.length() - 1;
    const int start = block.position();
    if (length == 0 && ContinuesLine(block)) {
      // An empty piece: its break goes, the piece after it (if any) follows on.
      edit();
      cursor.setPosition(start - 1);
      cursor.setPosition(start, QTextCursor::KeepAnchor);
      cursor.removeSelectedText();
      to -= 1;
      block = document.findBlock(start - 1).next();
      continue;
    }
    // A chunk that an edit reached, or a piece that grew, is cut into pieces.
    if (length > (IsPieced(block) ? 2 * kPiece : kLongLine)) {
      edit();
      const QString text = block.text();
      const std::vector<int> cuts = CutPoints(text, kPiece);
      const QTextBlockFormat piece = PieceFormat(block.blockFormat());
      for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        cursor.setPosition(start + *cut);
        cursor.insertBlock(piece);
      }
      to += static_cast<int>(cuts.size());
      cut_any = true;
      block = document.findBlock(start + length + static_cast<int>(cuts.size()));
    }
    block = block.next();
  }
  if (editing) cursor.endEditBlock();
  return cut_any;
}

}  // namespace mfc::native
