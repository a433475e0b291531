// SPDX-License-Identifier: GPL-3.0-or-later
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
#include "platform/mfc/native/edit_window.h"
#include "platform/mfc/native/fonts.h"
#include "platform/mfc/native/line_editor.h"
#include "platform/mfc/native/long_line_pieces.h"
#include "platform/mfc/native/rich_edit_layout.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/text_accessible.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

// Rich edit: a default and a selection character format; text replaced at the
// selection takes the selection format. Its lines are as tall as their raised
// characters need (RichEditLayout).
class RichEditWindow : public QTextEdit, public Window {
 public:
  RichEditWindow(QWidget* parent, DWORD dw_style, DWORD dw_ex_style)
      : QTextEdit(parent), Window(this, "RichEdit20A") {
    document()->setDocumentLayout(layout_ = new RichEditLayout(document()));
    setAcceptRichText(false);
    setLineWrapMode((dw_style & (ES_AUTOHSCROLL | WS_HSCROLL)) ? QTextEdit::NoWrap
                                                               : QTextEdit::WidgetWidth);
    scrollsVertically_ = (dw_style & WS_VSCROLL) != 0;
    setVerticalScrollBarPolicy(scrollsVertically_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy((dw_style & WS_HSCROLL) ? Qt::ScrollBarAsNeeded
                                                         : Qt::ScrollBarAlwaysOff);
    if (!((dw_style & WS_BORDER) || (dw_ex_style & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)))) {
      setFrameStyle(QFrame::NoFrame);
    }
    setReadOnly(dw_style & ES_READONLY);
    setTabChangesFocus(true);
    document()->setDocumentMargin(1);
    setFocusPolicy((dw_style & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
    defaultFormat_.cbSize = sizeof(CHARFORMAT);
    defaultFormat_.dwMask = CFM_SIZE | CFM_FACE | CFM_CHARSET | CFM_OFFSET | CFM_COLOR | CFM_BOLD;
    defaultFormat_.dwEffects = CFE_AUTOCOLOR;
    defaultFormat_.yHeight = 200;
    std::strcpy(defaultFormat_.szFaceName, "\313\316\314\345");  // 宋体 in GBK
    selectionFormat_ = defaultFormat_;
  }

  QString text() const override { return toPlainText(); }
  void setText(const QString& text) override {
    clear();
    QTextCursor c(document());
    c.insertText(text, ToQtCharFormat(defaultFormat_));
    // Fitted once the events of the moment are handled: a text cleared to be
    // filled again at once keeps its bar standing in between.
    QTimer::singleShot(0, this, [this] { FitScrollBar(); });
  }
  void applyFont(const QFont& font) override { setFont(font); }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case EM_SETCHARFORMAT: {
        const CHARFORMAT* format = reinterpret_cast<const CHARFORMAT*>(lParam);
        if (wParam & SCF_SELECTION) {
          MergeCharFormat(selectionFormat_, *format);
          QTextCursor c = textCursor();
          if (c.hasSelection()) {
            ChangeCharFormat(*document(), c.selectionStart(), c.selectionEnd(), *format,
                             defaultFormat_);
          }
        } else {
          MergeCharFormat(defaultFormat_, *format);
          if (wParam & SCF_ALL) {
            ChangeCharFormat(*document(), 0, document()->characterCount(), *format, defaultFormat_);
          }
          if (!textCursor().hasSelection() && document()->isEmpty())
            selectionFormat_ = defaultFormat_;
        }
        return TRUE;
      }
      case EM_GETCHARFORMAT: {
        CHARFORMAT* answer = reinterpret_cast<CHARFORMAT*>(lParam);
        QTextCursor c = textCursor();
        if (!(wParam & SCF_SELECTION)) {
          *answer = defaultFormat_;
        } else if (c.hasSelection()) {
          *answer =
              CharFormatOfRange(*document(), c.selectionStart(), c.selectionEnd(), defaultFormat_);
        } else {
          *answer = selectionFormat_;
        }
        return static_cast<LRESULT>(answer->dwMask);
      }
      case EM_REPLACESEL: {
        QTextCursor c = textCursor();
        c.insertText(FromEditText(reinterpret_cast<const char*>(lParam)),
                     ToQtCharFormat(selectionFormat_));
        setTextCursor(c);
        return 0;
      }
      case EM_REPLACESELRUNS:
        ReplaceSelectionWithRuns(*reinterpret_cast<const RUNSREPLACEMENT*>(lParam));
        return 0;
      case EM_SETSEL:
      case EM_EXSETSEL: {
        int start, end;
        if (message == EM_EXSETSEL) {
          const CHARRANGE* range = reinterpret_cast<const CHARRANGE*>(lParam);
          start = range->cpMin;
          end = range->cpMax;
        } else {
          start = static_cast<int>(static_cast<LONG>(wParam));
          end = static_cast<int>(static_cast<LONG>(lParam));
        }
        // The text's length without the paragraph end that the document
        // counts, and without making the whole text to measure it.
        int length = document()->characterCount() - 1;
        QTextCursor c = textCursor();
        c.setPosition(start < 0 ? length : std::min(start, length));
        c.setPosition(end < 0 ? length : std::min(end, length), QTextCursor::KeepAnchor);
        setTextCursor(c);
        ShowLineOfCaret();
        return 0;
      }
      case EM_GETSEL:
        return AnswerSelection(textCursor().selectionStart(), textCursor().selectionEnd(), wParam,
                               lParam);
      case EM_EXGETSEL: {
        CHARRANGE* range = reinterpret_cast<CHARRANGE*>(lParam);
        range->cpMin = textCursor().selectionStart();
        range->cpMax = textCursor().selectionEnd();
        return 0;
      }
      case WM_SETTEXT:
        setText(FromEditText(lParam ? reinterpret_cast<const char*>(lParam) : ""));
        return TRUE;
      case WM_GETTEXT:
        return CopyOut(ToEditText(toPlainText()), wParam, lParam);
      case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(ToEditText(toPlainText()).size());
      case WM_COPY:
        if (textCursor().hasSelection()) {
          SetClipboardText(
              ToEditText(textCursor().selectedText().replace(QChar(0x2029), QChar('\n'))));
        }
        return 0;
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

  UINT DialogCode(const MSG*) const override {
    return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
  }

 private:
  // Replaces the selection with the runs' text in one edit, so the document
  // is laid out once. Runs share a handful of formats, each converted once.
  // Their characters are laid out without the shaping pass: for the Latin
  // letters, digits and signs of such texts the glyphs and their places are
  // the same, while thousands of short runs each shaped on their own were
  // most of the layout's time.
  //
  // The runs in the first run's format go in first, as one text, and then
  // each run in another format is inserted at its place, from the last to
  // the first, so the places still to come stay where they were: that costs
  // the document one insertion per run of another format instead of one per
  // run. The characters and formats are those of one insertion per run.
  void ReplaceSelectionWithRuns(const RUNSREPLACEMENT& replacement) {
    std::vector<std::pair<const CHARFORMAT*, QTextCharFormat>> formats;
    auto qt_format = [&formats](const CHARFORMAT* format) -> const QTextCharFormat& {
      for (const auto& known : formats) {
        if (known.first == format) return known.second;
      }
      formats.emplace_back(format, ToQtCharFormat(*format));
      formats.back().second.setFontStyleStrategy(QFont::PreferNoShaping);
      return formats.back().second;
    };
    const CHARFORMAT* first_format =
        replacement.runCount > 0 ? replacement.runs[0].format : nullptr;
    // The characters of the other runs, one after the other, and where each
    // run of them goes.
    struct Later {
      const CHARFORMAT* format;
      int from;  // in others
      int length;
      int place;  // characters of the first format before it
    };
    QString first;
    QString others;
    std::vector<Later> later;
    // Plain ASCII without a carriage return is the same text in the edit's
    // characters: converted once, each run is its own stretch of it.
    size_t total = 0;
    for (LONG i = 0; i < replacement.runCount; ++i)
      total += static_cast<size_t>(replacement.runs[i].length);
    const std::string_view bytes(replacement.text, total);
    const bool plain = std::all_of(bytes.begin(), bytes.end(), [](char byte) {
      return static_cast<unsigned char>(byte) < 0x80 && byte != '\r';
    });
    const QString whole =
        plain ? QString::fromLatin1(bytes.data(), static_cast<qsizetype>(total)) : QString();
    size_t at = 0;
    for (LONG i = 0; i < replacement.runCount; ++i) {
      const TEXTRUN& run = replacement.runs[i];
      const std::string_view run_bytes = bytes.substr(at, static_cast<size_t>(run.length));
      QString& into = run.format == first_format ? first : others;
      const int before = static_cast<int>(into.size());
      if (plain)
        into += QStringView(whole).mid(static_cast<qsizetype>(at), run.length);
      else
        into += FromEditText(run_bytes);
      at += run_bytes.size();
      const int length = static_cast<int>(into.size()) - before;
      if (&into == &others && length > 0)
        later.push_back({run.format, before, length, static_cast<int>(first.size())});
    }
    StandScrollBar();
    QTextCursor c = textCursor();
    c.beginEditBlock();
    c.removeSelectedText();
    const int start = c.position();
    if (!first.isEmpty()) c.insertText(first, qt_format(first_format));
    const int end = c.position() + static_cast<int>(others.size());
    for (auto run = later.rbegin(); run != later.rend(); ++run) {
      c.setPosition(start + run->place);
      // The document copies the characters; they stay in others meanwhile.
      c.insertText(QString::fromRawData(others.constData() + run->from, run->length),
                   qt_format(run->format));
    }
    c.setPosition(end);
    c.endEditBlock();
    setTextCursor(c);
    FitScrollBar();
  }

  // Qt brings the caret's own rows into view; the line it stands on may rise
  // above them for its raised characters, and comes into view whole.
  void ShowLineOfCaret() {
    const QRectF line = layout_->LineBoxAt(textCursor().position());
    QScrollBar* bar = verticalScrollBar();
    if (line.isEmpty()) return;
    if (line.top() <= document()->documentMargin()) {
      bar->setValue(bar->minimum());
    } else if (line.top() < bar->value()) {
      bar->setValue(static_cast<int>(std::floor(line.top())));
    } else if (line.bottom() > bar->value() + viewport()->height()) {
      bar->setValue(static_cast<int>(std::ceil(line.bottom())) - viewport()->height());
    }
  }

  // A vertical scroll bar that appears only once a long text is laid out
  // narrows the view and has the text laid out again, and Qt lays it out once
  // more when a needed bar changes from "as needed" to "always": so the bar
  // stands before a replacement (the text laid out again for it is the one
  // about to be replaced) and keeps standing while the text needs it.
  void StandScrollBar() {
    if (scrollsVertically_) setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  }
  void FitScrollBar() {
    if (!scrollsVertically_) return;
    bool needed = document()->size().height() > viewport()->height();
    setVerticalScrollBarPolicy(needed ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
  }

  RichEditLayout* layout_ = nullptr;  // owned by the document
  CHARFORMAT defaultFormat_{};
  CHARFORMAT selectionFormat_{};
  bool scrollsVertically_ = false;
};

// What screen readers see of a rich edit: its text with the caret, the
// selection and the characters' rectangles, and each stretch's format. A
// character the format raises (the exponents of a polynomial) is reported as
// superscript, one it lowers as subscript: the edit raises them by a
// baseline offset, which Qt's own interface would report as the baseline.
class RichEditText : public TextSource {
 public:
  explicit RichEditText(RichEditWindow* edit) : edit_(edit) {}
  ~RichEditText() override { QObject::disconnect(watch_); }
  RichEditText(const RichEditText&) = delete;
  RichEditText& operator=(const RichEditText&) = delete;

  QString Text() const override { return edit_->toPlainText(); }
  bool IsReadOnly() const override { return edit_->isReadOnly(); }
  bool IsMultiLine() const override { return true; }

  bool HasSelection() const override { return edit_->textCursor().hasSelection(); }
  int SelectionStart() const override { return edit_->textCursor().selectionStart(); }
  int SelectionEnd() const override { return edit_->textCursor().selectionEnd(); }
  int Caret() const override { return edit_->textCursor().position(); }
  void Select(int anchor, int caret) override {
    QTextCursor cursor(edit_->document());
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
    edit_->ensureCursorVisible();
  }

  // As wide as the step to the next character on the same line.
  QRect CharacterRect(int offset) const override {
    const int length = Length();
    QTextCursor cursor(edit_->document());
    cursor.setPosition(std::clamp(offset, 0, length));
    const QRect from = edit_->cursorRect(cursor);
    int width = 0;
    if (offset < length) {
      cursor.setPosition(offset + 1);
      const QRect to = edit_->cursorRect(cursor);
      if (to.top() == from.top()) width = std::max(0, to.left() - from.left());
    }
    const QRect rect(from.left(), from.top(), std::max(width, 1), from.height());
    return QRect(edit_->viewport()->mapToGlobal(rect.topLeft()), rect.size());
  }
  int OffsetAt(const QPoint& global) const override {
    const QPoint at = edit_->viewport()->mapFromGlobal(global);
    if (!edit_->viewport()->rect().contains(at)) return -1;
    return edit_->cursorForPosition(at).position();
  }

  // The format is looked up at the character's place, and the stretch around
  // it in the starts of the paragraph's stretches, noted once per change of
  // the text: a reader going through the 19,000 stretches of a large result
  // would otherwise walk the paragraph from its start for each of them.
  QString Attributes(int offset, int* start, int* end) const override {
    *start = *end = offset;
    const QTextDocument& document = *edit_->document();
    const QTextBlock block = document.findBlock(offset);
    if (!block.isValid() || offset >= block.position() + block.length() - 1) return QString();
    const std::vector<int>& starts = StretchStarts(block);
    const int inside = offset - block.position();
    const auto after = std::upper_bound(starts.begin(), starts.end(), inside);
    *start = block.position() + *(after - 1);
    *end = block.position() + (after == starts.end() ? block.length() - 1 : *after);
    return Described(CharFormatAt(document, offset));
  }

 private:
  // The starts, within the block, of its stretches in one format, the first
  // at 0; kept until the document changes.
  const std::vector<int>& StretchStarts(const QTextBlock& block) const {
    QTextDocument* document = edit_->document();
    if (watched_ != document) {
      QObject::disconnect(watch_);
      watch_ =
          QObject::connect(document, &QTextDocument::contentsChange, [this] { startsBlock_ = -1; });
      watched_ = document;
      startsBlock_ = -1;
    }
    if (startsBlock_ != block.blockNumber()) {
      starts_.clear();
      // Each stretch starts where the one before it ends: asking a fragment
      // for its position searches the document's fragments.
      int at = 0;
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        starts_.push_back(at);
        at += it.fragment().length();
      }
      if (starts_.empty()) starts_.push_back(0);
      startsBlock_ = block.blockNumber();
    }
    return starts_;
  }

  static QString Described(const QTextCharFormat& format) {
    const QFont font = format.font();
    QString align = QStringLiteral("baseline");
    if (format.verticalAlignment() == QTextCharFormat::AlignSuperScript ||
        format.baselineOffset() > 0) {
      align = QStringLiteral("super");
    } else if (format.verticalAlignment() == QTextCharFormat::AlignSubScript ||
               format.baselineOffset() < 0) {
      align = QStringLiteral("sub");
    }
    QString described;
    described += QStringLiteral("font-family:\"%1\";").arg(font.family());
    if (font.pointSizeF() > 0)
      described += QStringLiteral("font-size:%1pt;").arg(font.pointSizeF());
    else if (font.pixelSize() > 0)
      described += QStringLiteral("font-size:%1px;").arg(font.pixelSize());
    described += QStringLiteral("font-style:%1;")
                     .arg(font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"));
    described += QStringLiteral("font-weight:%1;").arg(font.weight());
    described += QStringLiteral("vertical-align:%1;").arg(align);
    if (format.hasProperty(QTextFormat::ForegroundBrush))
      described += QStringLiteral("color:%1;").arg(format.foreground().color().name());
    return described;
  }

  int Length() const { return static_cast<int>(edit_->toPlainText().size()); }

  RichEditWindow* edit_;
  mutable QMetaObject::Connection watch_;
  mutable QTextDocument* watched_ = nullptr;
  mutable int startsBlock_ = -1;
  mutable std::vector<int> starts_;
};

QAccessibleInterface* ForRichEdit(const QString&, QObject* object) {
  auto* edit = dynamic_cast<RichEditWindow*>(object);
  return edit ? new TextAccessible(edit, std::make_unique<RichEditText>(edit)) : nullptr;
}

}  // namespace

Window* NewRichEdit(QWidget* parent, DWORD dw_style, DWORD dw_ex_style) {
  static const bool accessible = [] {
    QAccessible::installFactory(ForRichEdit);
    return true;
  }();
  (void)accessible;
  return new RichEditWindow(parent, dw_style, dw_ex_style);
}

}  // namespace mfc::native
