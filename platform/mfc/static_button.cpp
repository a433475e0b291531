// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/static_button.h"

#include <QPainter>
#include <QPixmap>
#include <cstring>

#include "platform/mfc/afx_globals.h"
#include "platform/mfc/native/accessibility.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/native/window_operations.h"
#include "platform/mfc/seams.h"

// Loads a button's bitmaps by resource id and, on each draw request, copies the one matching the
// item's state, falling back to m_bitmap.
BOOL CBitmapButton::LoadBitmaps(UINT up, UINT down, UINT focus, UINT disabled) {
  BOOL loaded = m_bitmap.LoadBitmap(up);
  // LoadBitmap stands left of && so it still runs after an earlier load failed.
  if (down) loaded = m_bitmapSel.LoadBitmap(down) && loaded;
  if (focus) loaded = m_bitmapFocus.LoadBitmap(focus) && loaded;
  if (disabled) loaded = m_bitmapDisabled.LoadBitmap(disabled) && loaded;
  Invalidate();
  return loaded;
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT item) {
  CBitmap* bitmap = &m_bitmap;
  // Pressed outranks focused, which outranks disabled; a state without a bitmap falls through, so
  // pressed plus focused with only m_bitmapFocus loaded draws that one.
  if ((item->itemState & ODS_SELECTED) && m_bitmapSel.m_hObject)
    bitmap = &m_bitmapSel;
  else if ((item->itemState & ODS_FOCUS) && m_bitmapFocus.m_hObject)
    bitmap = &m_bitmapFocus;
  else if ((item->itemState & ODS_DISABLED) && m_bitmapDisabled.m_hObject)
    bitmap = &m_bitmapDisabled;
  CDC memory;
  memory.CreateCompatibleDC(item->pDC);
  memory.SelectObject(bitmap);
  CRect rect(item->rcItem);
  // BitBlt does not scale: a bitmap larger than the rectangle is cut at right and bottom.
  item->pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, 0, 0, SRCCOPY);
}
