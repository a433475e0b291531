// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/tests/picture_probe.h"

#include <QFile>
#include <QImage>
#include <QXmlStreamReader>

namespace picture_probe {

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
  if (xml.hasError()) return xml.errorString().toStdString();
  return root_seen ? "" : "no element";
}

ImageSize PngSize(const std::string& path) {
  QImage image;
  if (!image.load(QString::fromStdString(path), "PNG")) return {};
  return {image.width(), image.height()};
}

}  // namespace picture_probe
