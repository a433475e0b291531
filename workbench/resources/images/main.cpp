// SPDX-License-Identifier: GPL-3.0-or-later
// make_images OUTPUT_DIR: paints every picture that mathloom.rc names and writes it there.
// Runs at build time on Qt's offscreen platform with the installed fonts.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "workbench/resources/images/icon_file.h"
#include "workbench/resources/images/indexed_image.h"
#include "workbench/resources/images/pictures.h"

namespace {

// Paints the program's bitmaps, icons and cursor and saves them in the folder given on the command
// line. The helpers return false after printing the path that failed, and main chains them with
// &&, so the first failure stops further writing and becomes exit code 1. Files written before
// that point stay in the folder.
bool WriteFile(const QDir& folder, const QString& name, const QByteArray& bytes) {
  QFile file(folder.filePath(name));
  // A short write counts as a failure too, since the byte count returned must equal the full size.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    std::fprintf(stderr, "make_images: cannot write %s\n", qPrintable(file.fileName()));
    return false;
  }
  return true;
}

// Every bitmap of the script is stored with 8 bits per pixel.
bool WriteBitmap(const QDir& folder, const QString& name, const QImage& picture,
                 const QList<QRgb>& exact_colours = {}) {
  QString path = folder.filePath(name);
  if (!images::ToIndexed8(picture, exact_colours).save(path, "BMP")) {
    std::fprintf(stderr, "make_images: cannot write %s\n", qPrintable(path));
    return false;
  }
  return true;
}

// The desktop's copies of the program's icon, one per size of the hicolor theme.
bool WriteDesktopIcons(const QDir& folder) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    QString place = QString("hicolor/%1x%1/apps").arg(size);
    QString path = folder.filePath(place + "/mathloom.png");
    // The folder has to exist first, because QImage::save does not create directories.
    if (!folder.mkpath(place) || !images::ApplicationIcon(size, 32).save(path, "PNG")) {
      std::fprintf(stderr, "make_images: cannot write %s\n", qPrintable(path));
      return false;
    }
  }
  return true;
}

// Sizes form the outer loop, so {32, 16} with {1, 4, 8} gives 32/1, 32/4, 32/8, 16/1, 16/4, 16/8,
// the entry order images_test expects. The picture is painted anew for each pair because the
// drawing depends on the depth.
QByteArray IconOf(QImage (*paint)(int, int), const QList<int>& sizes, const QList<int>& depths) {
  QList<images::IconImage> entries;
  for (int size : sizes) {
    for (int bits : depths) entries.append(images::MakeIconImage(paint(size, bits), bits));
  }
  return images::IconFile(entries);
}

}  // namespace

int main(int argc, char** argv) {
  // Must exist before text is painted, as Qt's fonts need it. It also removes Qt's own options
  // from argc, so the check below counts what remains.
  QGuiApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_images OUTPUT_DIR\n");
    return 2;
  }
  QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(".")) {
    std::fprintf(stderr, "make_images: cannot create %s\n", argv[1]);
    return 1;
  }
  // Passed for the strips alone: their surround must still be exactly this grey after the
  // reduction to 8 bits.
  const QList<QRgb> button_face{qRgb(192, 192, 192)};
  bool written = WriteBitmap(folder, "page_background.bmp", images::PageBackground()) &&
                 WriteBitmap(folder, "cover.bmp", images::CoverPicture()) &&
                 WriteBitmap(folder, "toolbar_page1.bmp", images::ToolbarStrip(1), button_face) &&
                 WriteBitmap(folder, "toolbar_page2.bmp", images::ToolbarStrip(2), button_face);
  for (const images::KeyPictures& key : images::KeypadPictures()) {
    // Once written is false, the remaining passes save nothing.
    written = written && WriteBitmap(folder, "key_" + key.stem + "_up.bmp", key.up) &&
              WriteBitmap(folder, "key_" + key.stem + "_down.bmp", key.down);
  }
  written =
      written &&
      WriteFile(folder, "mathloom.ico", IconOf(images::ApplicationIcon, {32, 16}, {1, 4, 8})) &&
      WriteDesktopIcons(folder) &&
      WriteFile(folder, "mathloom_document.ico", IconOf(images::DocumentIcon, {32, 16}, {4})) &&
      WriteFile(
          folder, "hand.cur",
          images::CursorFile(images::MakeIconImage(images::HandCursor(), 1), images::kHandHotSpot));
  return written ? 0 : 1;
}
