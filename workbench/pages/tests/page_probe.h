// What the page tests look at on the Qt side: painted pixels, the pictures a
// control shows, fonts and a page's tooltip control. Kept out of the tests'
// own files, which are compiled to GBK and so cannot include Qt's headers.
#ifndef WORKBENCH_PAGES_TESTS_PAGE_PROBE_H
#define WORKBENCH_PAGES_TESTS_PAGE_PROBE_H

#include "platform/mfc/mfc.h"

namespace page_probe {

// The control paints exactly the bitmap resource now.
bool ShowsBitmap(CWnd* control, UINT bitmapId);

// Share (0 to 1) of the pixels of the control's rectangle, in the page as it
// is painted now, that equal the page picture's pixel at the same place.
double ShareShowingPicture(CWnd* page, int controlId, UINT pictureId);
// Share of those pixels that have the colour.
double ShareOfColour(CWnd* page, int controlId, COLORREF colour);
// Share of the picture's own pixels under the control that have the colour,
// so a test can tell the picture from a plain background there.
double PictureShareOfColour(CWnd* page, int controlId, UINT pictureId, COLORREF colour);

// The control shows the font (same face, size, weight and stretch).
bool UsesFont(CWnd* control, const CFont& font);

// The tooltip control the window owns, or nullptr.
CToolTipCtrl* OwnedTooltips(CWnd* owner);

}  // namespace page_probe

#endif  // WORKBENCH_PAGES_TESTS_PAGE_PROBE_H
