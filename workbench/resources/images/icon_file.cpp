// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/resources/images/icon_file.h"

#include <QtEndian>
#include <functional>

#include "workbench/resources/images/indexed_image.h"

namespace images {
namespace {

void Append16(QByteArray& out, quint16 value) {
  char bytes[2];
  qToLittleEndian(value, bytes);
  out.append(bytes, 2);
}

void Append32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

// Rows of packed pixels, bottom row first, each padded to four bytes.
void AppendRows(QByteArray& out, int width, int height, int bits,
                const std::function<int(int, int)>& pixel) {
  int row_bytes = ((width * bits + 31) / 32) * 4;
  for (int y = height - 1; y >= 0; --y) {
    QByteArray row(row_bytes, '\0');
    for (int x = 0; x < width; ++x) {
      int bit = x * bits;
      int shift = 8 - bits - bit % 8;
      row[bit / 8] = static_cast<char>(row[bit / 8] | (pixel(x, y) << shift));
    }
    out.append(row);
  }
}

// The image as it is stored in the file: an information header whose height counts the colour
// rows and the mask rows, the palette, the colour rows and the mask rows.
QByteArray DeviceIndependentBitmap(const IconImage& image) {
  const QImage& colours = image.colours;
  int bits = image.bits_per_pixel;
  int palette_size = 1 << bits;
  QByteArray out;
  Append32(out, 40);
  Append32(out, colours.width());
  Append32(out, colours.height() * 2);
  Append16(out, 1);
  Append16(out, bits);
  Append32(out, 0);  // no compression
  Append32(out, 0);
  Append32(out, 0);
  Append32(out, 0);
  Append32(out, 0);
  Append32(out, 0);
  for (int i = 0; i < palette_size; ++i) {
    QRgb colour = i < colours.colorCount() ? colours.color(i) : qRgb(0, 0, 0);
    out.append(static_cast<char>(qBlue(colour)));
    out.append(static_cast<char>(qGreen(colour)));
    out.append(static_cast<char>(qRed(colour)));
    out.append('\0');
  }
  AppendRows(out, colours.width(), colours.height(), bits,
             [&](int x, int y) { return colours.pixelIndex(x, y); });
  AppendRows(out, colours.width(), colours.height(), 1,
             [&](int x, int y) { return image.mask.pixelIndex(x, y); });
  return out;
}

// type 1 = icon, 2 = cursor; for a cursor the two words after the colour count hold the hot
// spot instead of planes and bit count.
QByteArray ImageFile(quint16 type, const QList<IconImage>& images, QPoint hot_spot) {
  QByteArray header;
  Append16(header, 0);
  Append16(header, type);
  Append16(header, static_cast<quint16>(images.size()));
  QByteArray data;
  quint32 offset = 6 + 16 * images.size();
  for (const IconImage& image : images) {
    QByteArray bitmap = DeviceIndependentBitmap(image);
    int bits = image.bits_per_pixel;
    header.append(static_cast<char>(image.colours.width() & 0xff));
    header.append(static_cast<char>(image.colours.height() & 0xff));
    header.append(static_cast<char>(bits >= 8 ? 0 : 1 << bits));
    header.append('\0');
    if (type == 2) {
      Append16(header, static_cast<quint16>(hot_spot.x()));
      Append16(header, static_cast<quint16>(hot_spot.y()));
    } else {
      Append16(header, 1);
      Append16(header, static_cast<quint16>(bits));
    }
    Append32(header, bitmap.size());
    Append32(header, offset + data.size());
    data.append(bitmap);
  }
  return header + data;
}

}  // namespace

QByteArray IconFile(const QList<IconImage>& images) {
  return ImageFile(1, images, QPoint());
}

QByteArray CursorFile(const IconImage& image, QPoint hot_spot) {
  return ImageFile(2, {image}, hot_spot);
}

IconImage MakeIconImage(const QImage& picture, int bits_per_pixel) {
  QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  IconImage image;
  image.bits_per_pixel = bits_per_pixel;
  image.mask = QImage(argb.size(), QImage::Format_Mono);
  image.mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  QImage opaque = argb;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      bool transparent = qAlpha(argb.pixel(x, y)) < 128;
      image.mask.setPixel(x, y, transparent ? 1 : 0);
      // Transparent pixels are black in the colour image, so the mask alone decides them.
      opaque.setPixel(x, y, transparent ? qRgb(0, 0, 0) : (argb.pixel(x, y) | 0xff000000u));
    }
  }
  switch (bits_per_pixel) {
    case 1:
      image.colours = ToFixedPalette(opaque, {qRgb(0, 0, 0), qRgb(255, 255, 255)});
      break;
    case 4:
      image.colours = ToFixedPalette(opaque, StandardPalette16());
      break;
    default:
      image.colours = ToIndexed8(opaque);
  }
  return image;
}

}  // namespace images
