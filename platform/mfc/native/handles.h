// SPDX-License-Identifier: GPL-3.0-or-later
// The handles and records the window system speaks in: a window handle is
// the native window itself, a drawing handle the object behind it; messages,
// points, rectangles and the notification records of the controls.
#ifndef PLATFORM_MFC_NATIVE_HANDLES_H
#define PLATFORM_MFC_NATIVE_HANDLES_H

#include <cstdint>

#include "platform/win32/messages.h"
#include "platform/win32/types.h"

namespace mfc::native {
class Window;
}
namespace mfc::res {
struct MenuResource;
}
namespace mfc::gdi {
struct FontObject;
struct BrushObject;
struct BitmapObject;
struct IconObject;
struct CursorObject;
}  // namespace mfc::gdi

using HWND = mfc::native::Window*;
using HFONT = mfc::gdi::FontObject*;
using HBRUSH = mfc::gdi::BrushObject*;
using HBITMAP = mfc::gdi::BitmapObject*;
using HICON = mfc::gdi::IconObject*;
using HCURSOR = mfc::gdi::CursorObject*;
using HMENU = const mfc::res::MenuResource*;
struct HINSTANCE__ {};
using HINSTANCE = HINSTANCE__*;
using HANDLE = void*;
using LPVOID = void*;
using UINT_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using COLORREF = DWORD;
using LPCTSTR = const char*;
using LPTSTR = char*;
using TCHAR = char;

constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
  return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) |
         (static_cast<COLORREF>(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
  return static_cast<BYTE>(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
  return static_cast<BYTE>((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
  return static_cast<BYTE>((c >> 16) & 0xFF);
}

// A resource identifier given as a number, as MAKEINTRESOURCE does.
inline LPCSTR MAKEINTRESOURCE(UINT id) {
  return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id));
}
inline bool IS_INTRESOURCE(LPCSTR name) {
  return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0;
}

struct POINT {
  LONG x;
  LONG y;
};
struct SIZE {
  LONG cx;
  LONG cy;
};
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;  // screen coordinates
};
using LPMSG = MSG*;

struct CREATESTRUCT {
  LPVOID lpCreateParams;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy;
  int cx;
  int y;
  int x;
  LONG style;
  LPCSTR lpszName;
  LPCSTR lpszClass;
  DWORD dwExStyle;
};
using LPCREATESTRUCT = CREATESTRUCT*;

struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  UINT code;
};
using LPNMHDR = NMHDR*;

struct NMITEMACTIVATE {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  POINT ptAction;
  LPARAM lParam;
  UINT uKeyFlags;
};
using LPNMITEMACTIVATE = NMITEMACTIVATE*;

struct NMUPDOWN {
  NMHDR hdr;
  int iPos;
  int iDelta;
};

struct LVCOLUMN {
  UINT mask;
  int fmt;
  int cx;
  LPSTR pszText;
  int cchTextMax;
  int iSubItem;
};
struct LVITEM {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};
struct LVHITTESTINFO {
  POINT pt;
  UINT flags;
  int iItem;
  int iSubItem;
};

struct TOOLINFO {
  UINT cbSize;
  UINT uFlags;
  HWND hwnd;
  UINT_PTR uId;
  RECT rect;
  HINSTANCE hinst;
  LPSTR lpszText;
  LPARAM lParam;
};
using LPTOOLINFO = TOOLINFO*;

struct TTHITTESTINFO {
  HWND hwnd;
  POINT pt;
  TOOLINFO ti;
};

struct CHARFORMAT {
  UINT cbSize;
  DWORD dwMask;
  DWORD dwEffects;
  LONG yHeight;  // twips
  LONG yOffset;  // twips, positive raises
  COLORREF crTextColor;
  BYTE bCharSet;
  BYTE bPitchAndFamily;
  char szFaceName[LF_FACESIZE];
};

// The framework's batch form of EM_REPLACESEL for a rich edit: the selection
// is replaced in one edit by text whose bytes take the formats of their runs
// in turn, run i covering the next runs[i].length bytes. A long text in many
// formats is laid out once instead of once per insertion.
struct TEXTRUN {
  LONG length;  // bytes of the GBK text
  const CHARFORMAT* format;
};
struct RUNSREPLACEMENT {
  const char* text;
  const TEXTRUN* runs;
  LONG runCount;
};
inline constexpr UINT EM_REPLACESELRUNS = 0x7F00;  // lParam: const RUNSREPLACEMENT*

struct CHARRANGE {
  LONG cpMin;
  LONG cpMax;
};

class CDC;
struct DRAWITEMSTRUCT {
  UINT CtlType;
  UINT CtlID;
  UINT itemID;
  UINT itemAction;
  UINT itemState;
  HWND hwndItem;
  CDC* pDC;  // the framework hands over its device context object itself
  RECT rcItem;
  UINT_PTR itemData;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
inline constexpr UINT ODT_BUTTON = 4, ODT_STATIC = 5, ODS_SELECTED = 0x1, ODS_DISABLED = 0x4,
                      ODS_FOCUS = 0x10, ODA_DRAWENTIRE = 0x1;

#endif  // PLATFORM_MFC_NATIVE_HANDLES_H
