// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/toolbar.h"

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

// Cuts bitmap strips into equally sized pixmaps and sets up the native toolbar window that shows
// them. An image list must pass Create before Add will take a strip, and it hands its pixmaps on
// by pointer through images(). The toolbar's LoadToolBar turns a resource into parallel arrays of
// commands and styles indexed by button position, then fills its own image list and gives that to
// the window. The index methods read those arrays, so they answer 0 until a resource is loaded.
BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int) {
  DeleteImageList();
  m_cx = cx;
  m_cy = cy;
  m_flags = flags;
  m_images.reserve(static_cast<size_t>(std::max(initial, 0)));
  m_created = cx > 0 && cy > 0;
  return m_created;
}

int CImageList::Add(CBitmap* bitmap, CBitmap*) {
  // Also keeps the loop below finite: Create sets m_created only for a positive width, and a width
  // of 0 would never advance x.
  if (!m_created || !bitmap || !bitmap->m_hObject) return -1;
  const QImage& strip = bitmap->m_hObject->image;
  int first = GetImageCount();
  // A remainder narrower than one image is dropped: a strip 50 wide with images 16 wide gives
  // those at 0, 16 and 32.
  for (int x = 0; x + m_cx <= strip.width(); x += m_cx) {
    QImage image = strip.copy(x, 0, m_cx, m_cy);
    // Without ILC_MASK the images are opaque; ILC_COLOR8 keeps 256 colours.
    if ((m_flags & 0xFE) == ILC_COLOR8 && image.format() != QImage::Format_Indexed8) {
      image = image.convertToFormat(QImage::Format_Indexed8).convertToFormat(QImage::Format_RGB32);
    }
    m_images.push_back(QPixmap::fromImage(image));
  }
  return first;
}

int CImageList::Add(CBitmap* bitmap, COLORREF) {
  return Add(bitmap, static_cast<CBitmap*>(nullptr));
}

BOOL CImageList::DeleteImageList() {
  bool had = m_created;
  m_images.clear();
  m_created = false;
  return had;
}

const std::vector<QPixmap>* CImageList::images() const {
  // This is the address of the member itself, so it is good only while the list object lives, and
  // later Add or DeleteImageList calls change what it points to.
  return &m_images;
}

int CImageList::GetImageCount() const {
  return static_cast<int>(m_images.size());
}

CImageList::CImageList() = default;

// Defined here because the header only declares QPixmap, and destroying the vector needs the
// complete type.
CImageList::~CImageList() = default;

BOOL CToolBar::CreateEx(CWnd* parent, DWORD toolbar_style, DWORD style, CRect, UINT id) {
  // The low 16 bits of style are replaced by toolbar_style, so the default style's 0x1000 does not
  // reach the control, while WS_VISIBLE in the high word does.
  return CWnd::CreateEx(0, "ToolbarWindow32", nullptr,
                        (style & ~0xFFFFu) | toolbar_style | WS_CHILD, CRect(0, 0, 0, 0), parent,
                        id);
}

BOOL CToolBar::LoadToolBar(UINT resource_id) {
  const mfc::res::ToolbarResource* bar = mfc::res::FindToolbar(resource_id);
  if (!bar || !m_hWnd) return FALSE;
  m_commands.assign(bar->commands, bar->commands + bar->commandCount);
  m_styles.assign(m_commands.size(), TBBS_BUTTON);
  std::vector<mfc::native::ToolbarButton> buttons;
  int image = 0;
  // A command of 0 takes no image and uses up no number: commands 100, 0, 101 get images 0, -1, 1.
  for (UINT command : m_commands) buttons.push_back({command, command ? image++ : -1});
  // A button is its image and a margin of 7 by 6 pixels.
  QSize image_size(bar->buttonWidth, bar->buttonHeight);
  mfc::native::SetToolbarButtons(m_hWnd, buttons, image_size + QSize(7, 6), image_size);
  CBitmap strip;
  // Without a bitmap the buttons still stand and the call succeeds; only the images are left
  // unset.
  if (strip.LoadBitmap(resource_id)) {
    m_defaultImages.Create(bar->buttonWidth, bar->buttonHeight, ILC_COLOR, 1, 1);
    m_defaultImages.Add(&strip, static_cast<CBitmap*>(nullptr));
    mfc::native::SetToolbarImages(m_hWnd, m_defaultImages.images());
  }
  return TRUE;
}

void CToolBar::SetImageList(CImageList* images) {
  mfc::native::SetToolbarImages(m_hWnd, images ? images->images() : nullptr);
}

UINT CToolBar::GetItemID(int index) const {
  return index >= 0 && index < static_cast<int>(m_commands.size())
             ? m_commands[static_cast<size_t>(index)]
             : 0;
}

void CToolBar::SetButtonStyle(int index, UINT style) {
  if (index < 0 || index >= static_cast<int>(m_styles.size())) return;
  // The whole value is kept for GetButtonStyle, since the window is told just the two check bits.
  m_styles[static_cast<size_t>(index)] = style;
  mfc::native::SetToolbarButtonCheck(m_hWnd, index, (style & TBBS_CHECKBOX) != 0,
                                     (style & TBBS_CHECKED) != 0);
}

UINT CToolBar::GetButtonStyle(int index) const {
  return index >= 0 && index < static_cast<int>(m_styles.size())
             ? m_styles[static_cast<size_t>(index)]
             : 0;
}

void CToolBar::GetItemRect(int index, LPRECT rect) const {
  *rect = RECT{0, 0, 0, 0};
  SendMessage(TB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(rect));
}
