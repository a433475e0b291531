// SPDX-License-Identifier: GPL-3.0-or-later
// Labels and buttons that lie on a page picture. The page is asked for their
// colours; the framework hands the question back to the control, which
// answers a transparent background and the hollow brush, so only the text
// (and a button's frame, box or circle) is painted over the picture.
#ifndef WORKBENCH_PAGES_TRANSPARENT_CONTROLS_H
#define WORKBENCH_PAGES_TRANSPARENT_CONTROLS_H

#include "platform/mfc/mfc.h"

// Plain text labels.
class CTransparentStatic : public CStatic {
 public:
  afx_msg HBRUSH CtlColor(CDC* dc, UINT ctl_color);

  DECLARE_MESSAGE_MAP()
};

// Group boxes, radio buttons and check boxes.
class CTransparentButton : public CButton {
 public:
  afx_msg HBRUSH CtlColor(CDC* dc, UINT ctl_color);

  DECLARE_MESSAGE_MAP()
};

#endif  // WORKBENCH_PAGES_TRANSPARENT_CONTROLS_H
