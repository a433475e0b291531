// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar and the image list its buttons are cut from.
// Thin objects over their windows that send the controls' messages, as the
// platform's class library has them.
#ifndef PLATFORM_MFC_TOOLBAR_H
#define PLATFORM_MFC_TOOLBAR_H

#include <vector>

#include "platform/mfc/wnd.h"

// A list of equally sized images cut from bitmaps.
class CImageList {
 public:
  CImageList();
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // Adds every image of the strip; answers the index of the first.
  int Add(CBitmap* bitmap, CBitmap* mask);
  int Add(CBitmap* bitmap, COLORREF mask_color);
  int GetImageCount() const;
  BOOL DeleteImageList();
  const std::vector<class QPixmap>* images() const;
  ~CImageList();

 private:
  int m_cx = 0;
  int m_cy = 0;
  UINT m_flags = 0;
  bool m_created = false;
  std::vector<class QPixmap> m_images;
};

class CToolBar : public CWnd {
 public:
  BOOL CreateEx(CWnd* parent, DWORD toolbar_style = TBSTYLE_FLAT,
                DWORD style = WS_CHILD | WS_VISIBLE | 0x1000 /* CBRS_ALIGN_TOP */,
                CRect borders = CRect(0, 0, 0, 0), UINT id = AFX_IDW_TOOLBAR);
  // The buttons of a TOOLBAR resource, with its bitmap of the same identifier.
  BOOL LoadToolBar(UINT resource_id);
  void SetImageList(CImageList* images);
  int GetCount() const { return static_cast<int>(SendMessage(TB_BUTTONCOUNT)); }
  UINT GetItemID(int index) const;
  void GetItemRect(int index, LPRECT rect) const;
  // TBBS_CHECKGROUP makes the button one of a group of which one stays
  // pressed; TBBS_CHECKED presses it.
  void SetButtonStyle(int index, UINT style);
  UINT GetButtonStyle(int index) const;

 private:
  std::vector<UINT> m_commands;
  std::vector<UINT> m_styles;
  CImageList m_defaultImages;
};

inline constexpr UINT TBBS_BUTTON = 0x0000, TBBS_CHECKBOX = 0x0002, TBBS_GROUP = 0x0004,
                      TBBS_CHECKGROUP = TBBS_GROUP | TBBS_CHECKBOX, TBBS_CHECKED = 0x0100;

inline constexpr DWORD CBRS_ALIGN_TOP = 0x1000, CBRS_TOP = 0x1000 | 0x0200, CBRS_TOOLTIPS = 0x0010,
                       CBRS_FLYBY = 0x0020;

#endif  // PLATFORM_MFC_TOOLBAR_H
