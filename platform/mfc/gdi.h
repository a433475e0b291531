// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing objects: device contexts as colour requests and owner drawing see
// them, fonts, brushes, bitmaps, icons and cursors.
#ifndef PLATFORM_MFC_GDI_H
#define PLATFORM_MFC_GDI_H

#include "platform/mfc/afx_types.h"

class QImage;
class QPainter;
class CBitmap;

namespace mfc::gdi {

// Decoded resources (nullptr when absent or unreadable); the images are loaded
// once and kept.
const QImage* ResourceBitmap(UINT id);
HICON ResourceIcon(UINT id);
HCURSOR ResourceCursor(UINT id);

// LR_LOADMAP3DCOLORS: grey, silver and light grey take the button colours.
QImage MapThreeDColors(const QImage& image);

}  // namespace mfc::gdi

// A device context. For a colour request it carries the text colour, the
// background colour and mode the control is to paint with; for owner drawing
// it also paints.
class CDC {
 public:
  CDC() = default;
  explicit CDC(QPainter* painter) : painter_(painter) {}
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  int SetBkMode(int mode);
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const { return textColor_; }
  COLORREF SetBkColor(COLORREF color);

  // A memory context holding a bitmap, the source of BitBlt.
  BOOL CreateCompatibleDC(CDC* other);
  CBitmap* SelectObject(CBitmap* bitmap);
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int source_x, int source_y,
              DWORD rop);

  QPainter* painter() const { return painter_; }

 private:
  QPainter* painter_ = nullptr;
  CBitmap* selected_ = nullptr;
  int bkMode_ = OPAQUE;
  COLORREF textColor_ = RGB(0, 0, 0);
  COLORREF bkColor_ = RGB(255, 255, 255);
};

inline constexpr DWORD SRCCOPY = 0x00CC0020;

class CFont {
 public:
  CFont() = default;
  CFont(const CFont&) = delete;
  CFont& operator=(const CFont&) = delete;
  ~CFont();

  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                  BYTE underline, BYTE strike_out, BYTE char_set, BYTE out_precision,
                  BYTE clip_precision, BYTE quality, BYTE pitch_and_family, LPCSTR face);
  BOOL DeleteObject();
  BOOL Attach(HFONT font);
  HFONT Detach();
  operator HFONT() const { return m_hObject; }
  HFONT GetSafeHandle() const { return m_hObject; }

  HFONT m_hObject = nullptr;
  bool m_bOwned = true;
};

class CBrush {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  CBrush(const CBrush&) = delete;
  CBrush& operator=(const CBrush&) = delete;
  ~CBrush();
  BOOL CreateSolidBrush(COLORREF color);
  operator HBRUSH() const { return m_hObject; }
  HBRUSH m_hObject = nullptr;
};

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  LPVOID bmBits;
};

class CBitmap {
 public:
  CBitmap() = default;
  CBitmap(const CBitmap&) = delete;
  CBitmap& operator=(const CBitmap&) = delete;
  ~CBitmap();
  BOOL LoadBitmap(UINT id);
  BOOL Attach(HBITMAP bitmap);
  HBITMAP Detach();
  BOOL DeleteObject();
  int GetBitmap(BITMAP* info) const;
  operator HBITMAP() const { return m_hObject; }
  HBITMAP GetSafeHandle() const { return m_hObject; }
  HBITMAP m_hObject = nullptr;
};

HBRUSH GetStockObject(int object);
HBRUSH CreateSolidBrush(COLORREF color);
BOOL DeleteObject(HBRUSH brush);
BOOL DeleteObject(HFONT font);
BOOL DeleteObject(HBITMAP bitmap);
COLORREF GetSysColor(int index);

// LoadImage of a bitmap, icon or cursor resource of the program.
HANDLE LoadImage(HINSTANCE instance, LPCSTR name, UINT type, int cx, int cy, UINT flags);
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_HAND = MAKEINTRESOURCE(32649);

// The cursor of the window under the pointer; SetCursor answers the previous one.
HCURSOR SetCursor(HCURSOR cursor);

#endif  // PLATFORM_MFC_GDI_H
