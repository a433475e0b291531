// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's multi-line edit lays out the whole line (the whole text block) that a
// key changes, so a key in a line of a megabyte costs a fifth of a second. A
// line longer than kLongLine is therefore held in blocks that are marked, in
// their block format, as continuing the line before: chunks of about kChunk
// characters as it comes in, and pieces of about kPiece where it is edited
// (so the edited block is short, and the blocks few, which Qt goes through
// whenever the widest one narrows). The breaks are the display's, never the
// text's, which reads as it was written; the mark lives in the block format so
// that undo and redo bring it back with the break.
#ifndef PLATFORM_MFC_NATIVE_LONG_LINE_PIECES_H
#define PLATFORM_MFC_NATIVE_LONG_LINE_PIECES_H

#include <QString>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace mfc::native {

inline constexpr int kLongLine = 2048;
inline constexpr int kChunk = 4096;
inline constexpr int kPiece = 16;

// Whether the block's break is a piece's (it continues the line before).
bool ContinuesLine(const QTextBlock& block);
// The format of a block that a real line break starts.
QTextBlockFormat LineStartFormat(QTextBlockFormat format);

// Whether text has a line that is held in pieces.
bool HasLongLine(const QString& text);
// Replaces the document's text with text, its long lines in pieces.
void SetPiecedText(QTextDocument& document, const QString& text);
// Inserts text at the cursor as typing it would, its line breaks as real ones
// and its long lines already in pieces (so no long block is ever laid out).
void InsertInPieces(QTextCursor& cursor, const QString& text);
// The text without the pieces' breaks.
QString JoinedText(const QTextDocument& document);
// The text between two document positions, without the pieces' breaks.
QString JoinedRange(const QTextDocument& document, int from, int to);

// A document position as a position of the text, and back (a position at a
// piece's break is the end of the piece before it).
int TextPosition(const QTextDocument& document, int document_position);
int DocumentPosition(const QTextDocument& document, int text_position);

// The pieces' breaks of the whole document, and of its blocks up to and
// including one block.
struct PieceBreakCount {
  int through_block = 0;
  int in_all = 0;
};

// Counts the pieces' breaks as one document changes, walking its blocks only
// when a change may have moved a break. A key typed in a long line changes
// one block's text and leaves every break where it was: the count taken
// through that block holds until a change adds or removes a block, reaches
// past the block, or sets its format.
class PieceBreakCounter {
 public:
  // Every change the document tells of, as it tells it.
  void NoteChange(const QTextDocument& document, int position, int added);
  // The count through the block of a document position.
  PieceBreakCount Count(const QTextDocument& document, int document_position);

 private:
  bool known_ = false;
  int block_count_ = 0;
  QTextBlock block_;  // the block the count was taken through
  int block_format_ = -1;
  PieceBreakCount count_;
};

// The text's lines, and the document position where a line starts (-1 when
// there is no such line); the line of a document position.
int LineCount(const QTextDocument& document);
int LineStartPosition(const QTextDocument& document, int line);
int LineStartOf(const QTextDocument& document, int document_position);

// After an edit between the document positions from and to: cuts the blocks
// that grew too long into pieces and drops the breaks of pieces left empty,
// as part of the edit's own undo step. True when it cut a block.
bool Repiece(QTextDocument& document, int from, int to);

}  // namespace mfc::native

#endif  // PLATFORM_MFC_NATIVE_LONG_LINE_PIECES_H
