// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/tests/picture_probe.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <QXmlStreamReader>

#include "platform/mfc/mfc.h"
#include "platform/mfc/native/window.h"

namespace picture_probe {

// Reads through to the end even after the root is accepted, so damage later in the file is
// reported too. The root is matched by local name, whatever its namespace.
std::string SvgProblem(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return "cannot be opened";
  QXmlStreamReader xml(&file);
  bool root_seen = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() && !root_seen) {
      root_seen = true;
      if (xml.name() != QLatin1String("svg"))
        return "the root is " + xml.name().toString().toStdString();
    }
  }
  // The loop also stops at a parse error, so reaching the end proves nothing until this is
  // checked.
  if (xml.hasError()) return xml.errorString().toStdString();
  return root_seen ? "" : "no element";
}

ImageSize PngSize(const std::string& path) {
  QImage image;
  if (!image.load(QString::fromStdString(path), "PNG")) return {};
  return {image.width(), image.height()};
}

// The window must already be created, as its handle is dereferenced. The grab is in device pixels:
// a widget 700 wide at ratio 2 gives 1400 columns.
DevicePixels GrabDevicePixels(CWnd* window) {
  QWidget* widget = window->m_hWnd->widget();
  const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  DevicePixels pixels{image.width(), image.height(), widget->devicePixelRatioF(), {}};
  pixels.rgb.reserve(static_cast<size_t>(image.width() * image.height()));
  // Row by row, the order At() indexes; the mask drops RGB32's opaque alpha byte, so 0xFF102030
  // becomes 0x102030.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) pixels.rgb.push_back(image.pixel(x, y) & 0xFFFFFFu);
  return pixels;
}

}  // namespace picture_probe
