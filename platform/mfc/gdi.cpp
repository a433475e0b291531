// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/gdi.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <map>

#include "platform/mfc/native/fonts.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"

namespace mfc::gdi {
namespace {

// A reader of resource bytes in the format their resource kind has (a BMP
// file, an icon file). Told the format, and told not to guess it from the
// bytes, the reader goes straight to that format's reader instead of loading
// every image format plug-in (and the JPEG library) to ask which one knows
// them.
void ReadAs(QImageReader& reader, QBuffer& buffer, const char* format) {
  // The reader keeps only a pointer to the buffer, so the buffer and its bytes must outlive every
  // read.
  reader.setDevice(&buffer);
  reader.setFormat(format);
  reader.setAutoDetectImageFormat(false);
}

}  // namespace

// Decodes a bitmap once for each id and answers from the cache afterwards. Map entries do not move
// when others are added, so the pointer stays good; it belongs to the cache and must not be
// deleted. A missing or undecodable resource gives null and is not remembered, so the next call
// tries again.
const QImage* ResourceBitmap(UINT id) {
  static std::map<UINT, QImage> cache;
  auto found = cache.find(id);
  if (found != cache.end()) return &found->second;
  const res::ImageResource* image = res::FindImage(res::ImageKind::Bitmap, id);
  if (!image) return nullptr;
  // Borrows the resource bytes without copying them, which suffices because decoding ends before
  // this function returns.
  QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(image->bytes),
                                             static_cast<qsizetype>(image->size));
  QBuffer buffer(&bytes);
  QImageReader reader;
  ReadAs(reader, buffer, "bmp");
  QImage decoded = reader.read();
  if (decoded.isNull()) return nullptr;
  return &cache.emplace(id, decoded).first->second;
}

// The handle points into the cache and is shared by everyone who loads this id, so no caller may
// delete it. It carries both a QIcon with every readable frame and one single frame chosen as the
// image.
HICON ResourceIcon(UINT id) {
  static std::map<UINT, IconObject> cache;
  auto found = cache.find(id);
  if (found != cache.end()) return &found->second;
  const res::ImageResource* image = res::FindImage(res::ImageKind::Icon, id);
  if (!image) return nullptr;
  QByteArray bytes(reinterpret_cast<const char*>(image->bytes),
                   static_cast<qsizetype>(image->size));
  QBuffer buffer(&bytes);
  QImageReader reader;
  ReadAs(reader, buffer, "ico");
  IconObject icon;
  // The count can be 0 when the reader cannot tell it, and one read is still tried.
  for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
    if (i > 0 && !reader.jumpToImage(i)) break;
    QImage frame = reader.read();
    if (frame.isNull()) continue;
    icon.icon.addPixmap(QPixmap::fromImage(frame));
    // Keeps the frame whose width is nearest 32, and among equal widths the deeper one. With
    // widths 16, 48, 32 the first is taken, 48 is just as far away (16) and does not replace it,
    // and 32 wins at distance 0.
    if (icon.image.isNull() || std::abs(frame.width() - 32) < std::abs(icon.image.width() - 32) ||
        (frame.width() == icon.image.width() && frame.depth() > icon.image.depth())) {
      icon.image = frame;
    }
  }
  if (icon.image.isNull()) return nullptr;
  return &cache.emplace(id, icon).first->second;
}

HCURSOR ResourceCursor(UINT id) {
  static std::map<UINT, CursorObject> cache;
  auto found = cache.find(id);
  if (found != cache.end()) return &found->second;
  const res::ImageResource* image = res::FindImage(res::ImageKind::Cursor, id);
  // 22 bytes are the 6-byte file header and one 16-byte directory entry, so the fixed offsets used
  // below, up to 13, are in range.
  if (!image || image->size < 22) return nullptr;
  // A .cur file is an icon file of type 2 whose first entry keeps the hot spot
  // where an icon keeps its planes and bit count.
  QByteArray bytes(reinterpret_cast<const char*>(image->bytes),
                   static_cast<qsizetype>(image->size));
  // Reads a little-endian 16-bit value; the casts through unsigned char keep bytes above 127 from
  // turning negative.
  auto word = [&](int at) {
    return static_cast<int>(static_cast<unsigned char>(bytes[at])) |
           (static_cast<int>(static_cast<unsigned char>(bytes[at + 1])) << 8);
  };
  CursorObject cursor;
  // The hot spot has to be read before the lines below overwrite its bytes.
  cursor.hotX = word(10);
  cursor.hotY = word(12);
  // Turns the copy into an icon file for the "ico" reader: type 1, one plane, and a bit count of 0
  // in place of the hot spot. This is why the bytes are a deep copy here; the resource itself
  // stays unchanged.
  bytes[2] = 1;
  bytes[10] = 1;
  bytes[11] = 0;
  bytes[12] = 0;
  bytes[13] = 0;
  QBuffer buffer(&bytes);
  QImageReader reader;
  ReadAs(reader, buffer, "ico");
  QImage decoded = reader.read();
  if (decoded.isNull()) return nullptr;
  cursor.cursor = QCursor(QPixmap::fromImage(decoded), cursor.hotX, cursor.hotY);
  return &cache.emplace(id, cursor).first->second;
}

// Recolours the three standard greys of a button picture to the current system colours. The work
// is done on a converted copy, so a cached source image keeps its own colours. RGB32 makes each
// pixel one QRgb, which the scan line cast relies on.
QImage MapThreeDColors(const QImage& source) {
  QImage image = source.convertToFormat(QImage::Format_RGB32);
  const QRgb grey = qRgb(128, 128, 128), silver = qRgb(192, 192, 192), light = qRgb(223, 223, 223);
  const QRgb shadow = SystemColor(COLOR_3DSHADOW).rgb(), face = SystemColor(COLOR_3DFACE).rgb(),
             light_face = SystemColor(COLOR_3DLIGHT).rgb();
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      // The top byte of an RGB32 pixel carries no meaning, while qRgb sets it to 0xFF; forcing it
      // lets the comparisons match on colour alone.
      QRgb c = line[x] | 0xFF000000u;
      // One chain, so a pixel is mapped at most once: a shadow colour that happens to equal silver
      // is not mapped again to the face colour.
      if (c == grey)
        line[x] = shadow;
      else if (c == silver)
        line[x] = face;
      else if (c == light)
        line[x] = light_face;
    }
  }
  return image;
}

}  // namespace mfc::gdi

using mfc::gdi::BitmapObject;
using mfc::gdi::BrushObject;
using mfc::gdi::FontObject;

// This and the two colour setters return the old value so that a caller can put it back when it
// has finished drawing.
int CDC::SetBkMode(int mode) {
  int previous = bkMode_;
  bkMode_ = mode;
  return previous;
}
COLORREF CDC::SetTextColor(COLORREF color) {
  COLORREF previous = textColor_;
  textColor_ = color;
  return previous;
}
COLORREF CDC::SetBkColor(COLORREF color) {
  COLORREF previous = bkColor_;
  bkColor_ = color;
  return previous;
}
// A memory context has no painter: it serves as a source for BitBlt through its selected bitmap,
// and a BitBlt into it returns FALSE.
BOOL CDC::CreateCompatibleDC(CDC*) {
  painter_ = nullptr;
  return TRUE;
}
// Only the pointer is kept, so the bitmap must stay alive while it is selected. The previous one
// is returned for restoring, and is null the first time if none was selected.
CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  CBitmap* previous = selected_;
  selected_ = bitmap;
  return previous;
}
BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int source_x, int source_y,
                 DWORD) {
  // The target needs a painter and the source a selected bitmap that holds an image; otherwise
  // nothing is drawn.
  if (!painter_ || !source || !source->selected_ || !source->selected_->m_hObject) return FALSE;
  // On a scaled screen (QT_SCALE_FACTOR) the picture is filtered, not doubled in blocks.
  painter_->setRenderHint(QPainter::SmoothPixmapTransform);
  painter_->drawImage(QPoint(x, y), source->selected_->m_hObject->image,
                      QRect(source_x, source_y, width, height));
  return TRUE;
}

CFont::~CFont() {
  DeleteObject();
}

// Any font held before is released first, so one object can be created again and again. The
// unnamed parameters have no effect on the font, and a null face is passed on as an empty name.
BOOL CFont::CreateFont(int height, int width, int, int, int weight, BYTE italic, BYTE underline,
                       BYTE strike_out, BYTE, BYTE, BYTE, BYTE, BYTE, LPCSTR face) {
  DeleteObject();
  auto* font = new FontObject;
  font->font = mfc::native::LogicalFont(height, width, weight, italic, underline, strike_out,
                                        mfc::native::FromGbk(face ? face : ""));
  m_hObject = font;
  m_bOwned = true;
  return TRUE;
}

BOOL CFont::DeleteObject() {
  if (!m_hObject) return FALSE;
  // A font that is not owned is only forgotten here, and whoever owns it deletes it.
  if (m_bOwned) delete m_hObject;
  m_hObject = nullptr;
  return TRUE;
}

BOOL CFont::Attach(HFONT font) {
  m_hObject = font;
  m_bOwned = true;
  return font != nullptr;
}

// Ownership passes to the caller. The owned flag may stay set, since DeleteObject returns at once
// on a null handle.
HFONT CFont::Detach() {
  HFONT font = m_hObject;
  m_hObject = nullptr;
  return font;
}

CBrush::~CBrush() {
  ::DeleteObject(m_hObject);
}
// Frees the brush held before; the global DeleteObject does nothing for null or a stock brush.
BOOL CBrush::CreateSolidBrush(COLORREF color) {
  ::DeleteObject(m_hObject);
  m_hObject = ::CreateSolidBrush(color);
  return TRUE;
}

CBitmap::~CBitmap() {
  DeleteObject();
}

// The handle is a fresh object with its own QImage, so deleting it leaves the cached resource
// image in place.
BOOL CBitmap::LoadBitmap(UINT id) {
  DeleteObject();
  m_hObject = ::LoadBitmap(nullptr, MAKEINTRESOURCE(id));
  return m_hObject != nullptr;
}
// Takes ownership: the bitmap is deleted with this object unless Detach hands it back first. The
// one held before is deleted here.
BOOL CBitmap::Attach(HBITMAP bitmap) {
  DeleteObject();
  m_hObject = bitmap;
  return bitmap != nullptr;
}
HBITMAP CBitmap::Detach() {
  HBITMAP bitmap = m_hObject;
  m_hObject = nullptr;
  return bitmap;
}
BOOL CBitmap::DeleteObject() {
  if (!m_hObject) return FALSE;
  delete m_hObject;
  m_hObject = nullptr;
  return TRUE;
}
// Returns the size of the filled structure, or 0 with info untouched when there is no bitmap. The
// row length is QImage's own, padding included, and the pointer to the bits is left null.
int CBitmap::GetBitmap(BITMAP* info) const {
  if (!m_hObject) return 0;
  const QImage& image = m_hObject->image;
  *info = BITMAP{0,
                 image.width(),
                 image.height(),
                 static_cast<LONG>(image.bytesPerLine()),
                 1,
                 static_cast<WORD>(image.depth()),
                 nullptr};
  return sizeof(BITMAP);
}

// The brushes are shared statics marked as stock, which makes DeleteObject refuse them. An index
// not listed here gets the black brush.
HBRUSH GetStockObject(int object) {
  static BrushObject hollow{QColor(), true, true};
  static BrushObject white{QColor(255, 255, 255), false, true};
  static BrushObject light_gray{QColor(192, 192, 192), false, true};
  static BrushObject gray{QColor(128, 128, 128), false, true};
  static BrushObject dark_gray{QColor(64, 64, 64), false, true};
  static BrushObject black{QColor(0, 0, 0), false, true};
  switch (object) {
    case NULL_BRUSH:
      return &hollow;
    case WHITE_BRUSH:
      return &white;
    case LTGRAY_BRUSH:
      return &light_gray;
    case GRAY_BRUSH:
      return &gray;
    case DKGRAY_BRUSH:
      return &dark_gray;
    default:
      return &black;
  }
}

// The caller owns the new brush and releases it with DeleteObject.
HBRUSH CreateSolidBrush(COLORREF color) {
  return new BrushObject{mfc::gdi::ToQColor(color), false, false};
}

BOOL DeleteObject(HBRUSH brush) {
  // Stock brushes are static objects, and deleting one would corrupt the heap.
  if (!brush || brush->stock) return FALSE;
  delete brush;
  return TRUE;
}
BOOL DeleteObject(HFONT font) {
  delete font;
  return font != nullptr;
}
BOOL DeleteObject(HBITMAP bitmap) {
  delete bitmap;
  return bitmap != nullptr;
}

COLORREF GetSysColor(int index) {
  return mfc::gdi::ToColorRef(mfc::gdi::SystemColor(index));
}

// Ownership depends on the type: a bitmap is a new object for the caller to delete, while icons
// and cursors are shared entries of the resource caches. The size arguments are not used.
HANDLE LoadImage(HINSTANCE, LPCSTR name, UINT type, int, int, UINT flags) {
  // Resources are found by number only. Such a name is the id itself held in a pointer, so the
  // next line casts it back; a real string gives null.
  if (!IS_INTRESOURCE(name)) return nullptr;
  UINT id = static_cast<UINT>(reinterpret_cast<std::uintptr_t>(name));
  if (type == IMAGE_BITMAP) {
    const QImage* image = mfc::gdi::ResourceBitmap(id);
    if (!image) return nullptr;
    // Either way the new object gets its own QImage, and the cached one is not altered by the
    // colour mapping.
    return new BitmapObject{(flags & LR_LOADMAP3DCOLORS) ? mfc::gdi::MapThreeDColors(*image)
                                                         : *image};
  }
  if (type == IMAGE_ICON) return mfc::gdi::ResourceIcon(id);
  if (type == IMAGE_CURSOR) return mfc::gdi::ResourceCursor(id);
  return nullptr;
}

HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name) {
  return static_cast<HBITMAP>(LoadImage(instance, name, IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
}

HICON LoadIcon(HINSTANCE instance, LPCSTR name) {
  return static_cast<HICON>(LoadImage(instance, name, IMAGE_ICON, 0, 0, 0));
}

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name) {
  // A null instance asks for the system's cursors. Any name other than these two falls through to
  // the program's resources.
  if (instance == nullptr && IS_INTRESOURCE(name)) {
    // The system's own cursors.
    static mfc::gdi::CursorObject arrow{QCursor(Qt::ArrowCursor), 0, 0};
    static mfc::gdi::CursorObject hand{QCursor(Qt::PointingHandCursor), 5, 0};
    if (name == IDC_ARROW) return &arrow;
    if (name == IDC_HAND) return &hand;
  }
  return static_cast<HCURSOR>(LoadImage(instance, name, IMAGE_CURSOR, 0, 0, 0));
}

namespace {
// The last cursor set, kept only so that SetCursor can return the previous one.
HCURSOR currentCursor = nullptr;
}

// Records the cursor even when no window is handling WM_SETCURSOR; then nothing changes on screen.
// A null cursor removes the widget's own, and Qt shows the parent's instead.
HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = currentCursor;
  currentCursor = cursor;
  // The cursor shows over the window whose WM_SETCURSOR is being handled.
  if (mfc::native::Window* window = mfc::native::CursorTarget()) {
    if (cursor)
      window->widget()->setCursor(cursor->cursor);
    else
      window->widget()->unsetCursor();
  }
  return previous;
}
