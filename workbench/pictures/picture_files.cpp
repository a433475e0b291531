// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pictures/picture_files.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "workbench/files/whole_file_write.h"
#include "workbench/pictures/scene.h"

namespace pictures {
namespace {

// The faces the program maps its fonts to; cairo asks fontconfig for them.
constexpr const char* kFace = "Liberation Sans";
constexpr const char* kChineseFace = "AR PL UMing CN";

void SetColour(cairo_t* cr, Rgba c) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

bool HasWideCharacters(const std::string& utf8) {
  return std::any_of(utf8.begin(), utf8.end(),
                     [](char c) { return (static_cast<unsigned char>(c) & 0xE0) == 0xE0; });
}

void Draw(cairo_t* cr, const Scene& scene) {
  for (const Shape& s : scene.shapes) {
    switch (s.type) {
      case Shape::Type::kPolygon:
        if (s.points.empty()) break;
        cairo_move_to(cr, s.points[0].x, s.points[0].y);
        for (size_t i = 1; i < s.points.size(); ++i)
          cairo_line_to(cr, s.points[i].x, s.points[i].y);
        cairo_close_path(cr);
        SetColour(cr, s.fill);
        if (s.stroke.a > 0) {
          cairo_fill_preserve(cr);
          SetColour(cr, s.stroke);
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
        } else {
          cairo_fill(cr);
        }
        break;
      case Shape::Type::kPolyline:
        cairo_move_to(cr, s.points[0].x, s.points[0].y);
        for (size_t i = 1; i < s.points.size(); ++i)
          cairo_line_to(cr, s.points[i].x, s.points[i].y);
        SetColour(cr, s.stroke);
        cairo_set_line_width(cr, s.width);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (s.dashed) {
          const double dash[] = {6, 4};
          cairo_set_dash(cr, dash, 2, 0);
        }
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        break;
      case Shape::Type::kCircle:
        cairo_new_sub_path(cr);
        cairo_arc(cr, s.points[0].x, s.points[0].y, s.radius, 0, 2 * M_PI);
        SetColour(cr, s.fill);
        cairo_fill_preserve(cr);
        SetColour(cr, s.stroke);
        cairo_set_line_width(cr, s.width);
        cairo_stroke(cr);
        break;
      case Shape::Type::kText: {
        cairo_select_font_face(cr, HasWideCharacters(s.text) ? kChineseFace : kFace,
                               CAIRO_FONT_SLANT_NORMAL,
                               s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        double size = s.size;
        cairo_set_font_size(cr, size);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, s.text.c_str(), &ext);
        if (s.fit > 0 && ext.x_advance > s.fit) {
          size = std::max(6.0, size * s.fit / ext.x_advance);
          cairo_set_font_size(cr, size);
          cairo_text_extents(cr, s.text.c_str(), &ext);
        }
        double x = s.points[0].x;
        if (s.anchor == Anchor::kCentre) x -= ext.x_advance / 2;
        if (s.anchor == Anchor::kRight) x -= ext.x_advance;
        cairo_move_to(cr, x, s.points[0].y);
        SetColour(cr, s.stroke);
        cairo_show_text(cr, s.text.c_str());
        cairo_new_path(cr);
        break;
      }
      case Shape::Type::kClip:
        cairo_save(cr);
        cairo_rectangle(cr, s.points[0].x, s.points[0].y, s.points[1].x - s.points[0].x,
                        s.points[1].y - s.points[0].y);
        cairo_clip(cr);
        break;
      case Shape::Type::kUnclip:
        cairo_restore(cr);
        break;
    }
  }
}

cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

FileKind FileKindOf(const std::string& path) {
  if (path.size() < 4) return FileKind::kUnknown;
  std::string suffix = path.substr(path.size() - 4);
  std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (suffix == ".svg") return FileKind::kSvg;
  if (suffix == ".png") return FileKind::kPng;
  return FileKind::kUnknown;
}

std::string PictureBytes(const Picture& picture, FileKind kind, int width, int height, bool old) {
  std::string bytes;
  if (kind == FileKind::kUnknown || width < 1 || height < 1) return bytes;
  const Scene scene = LayOutScene(picture, width, height, old);
  cairo_surface_t* surface =
      kind == FileKind::kSvg ? cairo_svg_surface_create_for_stream(&Collect, &bytes, width, height)
                             : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = cairo_create(surface);
  Draw(cr, scene);
  const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  if (kind == FileKind::kPng && drawn) cairo_surface_write_to_png_stream(surface, &Collect, &bytes);
  cairo_surface_finish(surface);
  const bool finished = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  if (!drawn || !finished) bytes.clear();
  return bytes;
}

std::string WritePictureFile(const Picture& picture, const std::string& path, int width, int height,
                             bool old) {
  const FileKind kind = FileKindOf(path);
  if (kind == FileKind::kUnknown) return "the picture's file name must end in .svg or .png";
  const std::string bytes = PictureBytes(picture, kind, width, height, old);
  if (bytes.empty()) return "the picture could not be drawn";
  if (const files::WriteResult written = files::WriteWholeFile(path, bytes); written.error != 0)
    return std::string("the picture could not be written: ") +
           (written.error > 0 ? std::strerror(written.error) : "not a regular file");
  return "";
}

}  // namespace pictures
