// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/transparent_controls.h"

namespace {

// Both controls answer the reflected colour message through one helper, which sets the device
// context's background mode and returns a stock brush that needs no deleting.
HBRUSH PaintOverPicture(CDC* dc) {
  dc->SetBkMode(TRANSPARENT);
  return GetStockObject(NULL_BRUSH);
}

}  // namespace

BEGIN_MESSAGE_MAP(CTransparentStatic, CStatic)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

HBRUSH CTransparentStatic::CtlColor(CDC* dc, UINT) {
  return PaintOverPicture(dc);
}

BEGIN_MESSAGE_MAP(CTransparentButton, CButton)
ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

HBRUSH CTransparentButton::CtlColor(CDC* dc, UINT) {
  return PaintOverPicture(dc);
}
