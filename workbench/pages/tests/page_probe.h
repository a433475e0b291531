// SPDX-License-Identifier: GPL-3.0-or-later
// What the page tests look at on the Qt side: painted pixels, the pictures a
// control shows, fonts and a page's tooltip control. Kept out of the tests'
// own files, which are compiled to GBK and so cannot include Qt's headers.
#ifndef WORKBENCH_PAGES_TESTS_PAGE_PROBE_H
#define WORKBENCH_PAGES_TESTS_PAGE_PROBE_H

#include <vector>

#include "platform/mfc/mfc.h"

namespace page_probe {

// The control paints exactly the bitmap resource now.
bool ShowsBitmap(CWnd* control, UINT bitmap_id);

// Share (0 to 1) of the pixels of the control's rectangle, in the page as it
// is painted now, that equal the page picture's pixel at the same place.
double ShareShowingPicture(CWnd* page, int control_id, UINT picture_id);
// Share of those pixels that have the colour.
double ShareOfColour(CWnd* page, int control_id, COLORREF colour);
// Share of those pixels within the tolerance of the colour in each channel,
// so that the smoothed edges of text in that colour count too.
double ShareNearColour(CWnd* page, int control_id, COLORREF colour, int tolerance);
// Share of the picture's own pixels under the control that have the colour,
// so a test can tell the picture from a plain background there.
double PictureShareOfColour(CWnd* page, int control_id, UINT picture_id, COLORREF colour);

// Rows of a one-line edit's text as it is painted now, inside its frame (dark
// rows, as the text colour is black), and rows of the same text drawn with the
// edit's font where nothing clips it: equal when the edit shows the whole text.
int ShownTextRows(CWnd* edit);
int FontTextRows(CWnd* edit);
// Rows inside the edit's frame, and those below its text that the text
// leaves clear.
int RowsInsideFrame(CWnd* edit);
int ClearRowsBelowText(CWnd* edit);

// The control shows the font (same face, size, weight and stretch).
bool UsesFont(CWnd* control, const CFont& font);

// The headings (GBK) and widths in pixels of a list control's columns.
struct ListColumn {
  CString heading;
  int width;
};
std::vector<ListColumn> ListColumns(CWnd* list);

// The tooltip control the window owns, or nullptr.
CToolTipCtrl* OwnedTooltips(CWnd* owner);

// The control shows the cursor resource over it (same picture and hot spot).
bool ShowsCursor(CWnd* control, UINT cursor_id);
// The window keeps its size: the window manager may neither resize nor
// maximise it.
bool KeepsItsSize(CWnd* window);
// The hot spot of the cursor the control shows.
CPoint ShownCursorHotSpot(CWnd* control);

// Where the ink of a list box row starts again, in pixels from the row's
// left edge, after a blank run of at least minimumGap pixels that follows
// earlier ink; -1 when it does not. The row is scrolled into view first.
int InkStartAfterGap(CWnd* list, int row, int minimum_gap);
// The height in pixels of a row of a list box, or of a combo box's dropped
// list, and the line spacing of the font the control shows.
int RowHeight(CWnd* list_or_combo, int row);
int FontLineSpacing(CWnd* control);
// The runs of columns that hold dark ink in the control as it is painted
// now, each from its first column to one past its last, inside a 3-pixel
// margin that keeps the frame out.
struct InkRun {
  int start;
  int end;
};
std::vector<InkRun> InkColumnRuns(CWnd* control);
// The darkest grey (0 black to 255 white) the control paints now inside a
// 3-pixel margin that keeps the frame out: how much ink its text reaches.
int DarkestInk(CWnd* control);
// The pixels there between ink and a white background (grey 41 to 199):
// the smoothed edges of the text's glyphs.
int SmoothedInkPixels(CWnd* control);

// The bounding box of the dark ink that a rich edit paints for its character
// at index (a position of its text), in the control's client pixels; empty
// when nothing is painted there.
CRect CharacterInk(CWnd* rich_edit, int index);

// How much of a rich edit's character at index a user sees: the dark ink
// painted in the character's own columns between the bottom of the line above
// (the top of the visible text area on a first line) and the bottom of its own
// line (in the control's client pixels) and its rows, beside the rows of ink
// its font gives the character where nothing clips it. A character cut off at
// the top of the edit, or reaching into the line above, shows fewer rows than
// its glyph has. Nothing is shown of a character that ends its line.
struct ShownGlyph {
  CRect ink;
  int shown_rows = 0;
  int glyph_rows = 0;
};
ShownGlyph ShownGlyphRows(CWnd* rich_edit, int index);

// The top, in the rich edit's client pixels, of the line on which each of its
// characters stands, as the edit lays its text out now.
std::vector<int> LineTopOfEachCharacter(CWnd* rich_edit);

// The window as it is painted now: its size and its pixels (0xRRGGBB) row by
// row, so two moments or two windows can be compared.
struct PaintedPixels {
  int width = 0;
  int height = 0;
  std::vector<unsigned> pixels;
  bool operator==(const PaintedPixels& other) const {
    return width == other.width && height == other.height && pixels == other.pixels;
  }
};
PaintedPixels PaintedNow(CWnd* window);
// Carets stop blinking and stay shown while their editor has the focus, so
// two pictures of a focused edit do not differ by the moment they were taken.
void HoldCaretsSteady();

// Fills a rich edit again with the text and formats it holds, the way a rich
// edit used to be filled: every stretch in one format inserted after the
// other with its format, in one edit, the caret left at the end as an
// insertion leaves it.
void RefillRunByRun(CWnd* rich_edit);

// The text on the desktop's own clipboard, which other programs paste from.
CString DesktopClipboardText();
void ClearDesktopClipboard();
// Counts the paint events the window's widget receives from its making on.
class PaintCounter {
 public:
  explicit PaintCounter(CWnd* window);
  ~PaintCounter();
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;
  int Paints() const;

 private:
  class Filter;
  Filter* filter_;
};

}  // namespace page_probe

#endif  // WORKBENCH_PAGES_TESTS_PAGE_PROBE_H
