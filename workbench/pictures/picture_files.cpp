// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pictures/picture_files.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <optional>

#include "workbench/files/whole_file_write.h"
#include "workbench/pictures/scene.h"

namespace pictures {
namespace {

// cairo is loaded for the first picture file, not linked: the library and its
// own (pixman, the X rendering extensions) cost every start of the program
// milliseconds of loading and symbol binding, and most sessions never write a
// picture. Its headers still give every call its type.
#define PICTURE_FILES_CAIRO_CALLS(X) \
  X(arc)                             \
  X(clip)                            \
  X(close_path)                      \
  X(create)                          \
  X(destroy)                         \
  X(fill)                            \
  X(fill_preserve)                   \
  X(image_surface_create)            \
  X(line_to)                         \
  X(move_to)                         \
  X(new_path)                        \
  X(new_sub_path)                    \
  X(rectangle)                       \
  X(restore)                         \
  X(save)                            \
  X(select_font_face)                \
  X(set_dash)                        \
  X(set_font_size)                   \
  X(set_line_cap)                    \
  X(set_line_join)                   \
  X(set_line_width)                  \
  X(set_source_rgba)                 \
  X(show_text)                       \
  X(status)                          \
  X(stroke)                          \
  X(surface_destroy)                 \
  X(surface_finish)                  \
  X(surface_status)                  \
  X(surface_write_to_png_stream)     \
  X(svg_surface_create_for_stream)   \
  X(text_extents)

// Draws a picture to SVG or PNG bytes through cairo functions looked up at run time, and writes
// those bytes to a file. WritePictureFile takes the kind from the path's suffix, PictureBytes lays
// the picture out as a scene, Draw replays the scene's shapes in order on a cairo context, and
// Collect gathers what cairo emits into a string. The table of function pointers has to be
// obtained before any drawing and is handed to each helper that calls cairo. A failure to draw
// travels as empty bytes until WritePictureFile turns it into words.
struct Cairo {
#define X(name) decltype(&::cairo_##name) name;
  PICTURE_FILES_CAIRO_CALLS(X)
#undef X
};

// nullptr when the library or one of its names is missing.
const Cairo* LoadedCairo() {
  // The lookup runs once per process, even with several threads calling. A failure is remembered
  // too: later calls return nullptr without trying again.
  static const std::optional<Cairo> loaded = []() -> std::optional<Cairo> {
    // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a drawing. After
    // a successful load the handle is never closed, since the stored pointers must stay valid.
    void* library = dlopen("libcairo.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    Cairo c{};
    bool found = true;
// For arc this looks up "cairo_arc" and stores it as c.arc. One missing name leaves found false,
// whatever the later lookups give.
#define X(name)                                                                         \
  c.name = reinterpret_cast<decltype(&::cairo_##name)>(dlsym(library, "cairo_" #name)); \
  found = found && c.name != nullptr;
    PICTURE_FILES_CAIRO_CALLS(X)
#undef X
    if (!found) return std::nullopt;
    return c;
  }();
  return loaded ? &*loaded : nullptr;
}

// The faces the program maps its fonts to; cairo asks fontconfig for them.
constexpr const char* kFace = "Liberation Sans";
constexpr const char* kChineseFace = "AR PL UMing CN";

// Maps channels from 0..255 to cairo's 0..1, so 51 becomes 0.2.
void SetColour(const Cairo& c, cairo_t* cr, Rgba colour) {
  c.set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0);
}

// Looks for the lead byte of a UTF-8 sequence of three bytes or more: 0xE4 passes the mask, while
// 0xC3 (two bytes) and 0xB7 (a continuation) do not. Accented Latin and Greek letters therefore
// stay with kFace, but an arrow such as U+2192 (0xE2 first) moves the whole text to kChineseFace.
bool HasWideCharacters(const std::string& utf8) {
  return std::any_of(utf8.begin(), utf8.end(),
                     [](char c) { return (static_cast<unsigned char>(c) & 0xE0) == 0xE0; });
}

// List order is paint order: later shapes cover earlier ones. Colour and line width persist on the
// context, so each shape sets its own before drawing.
void Draw(const Cairo& c, cairo_t* cr, const Scene& scene) {
  for (const Shape& s : scene.shapes) {
    switch (s.type) {
      case Shape::Type::kPolygon:
        if (s.points.empty()) break;
        c.move_to(cr, s.points[0].x, s.points[0].y);
        for (size_t i = 1; i < s.points.size(); ++i) c.line_to(cr, s.points[i].x, s.points[i].y);
        c.close_path(cr);
        SetColour(c, cr, s.fill);
        // A stroke with zero alpha means no outline. With one, the fill must preserve the path,
        // because a plain fill would consume it and leave nothing to stroke.
        if (s.stroke.a > 0) {
          c.fill_preserve(cr);
          SetColour(c, cr, s.stroke);
          c.set_line_width(cr, 1);
          c.stroke(cr);
        } else {
          c.fill(cr);
        }
        break;
      case Shape::Type::kPolyline:
        c.move_to(cr, s.points[0].x, s.points[0].y);
        for (size_t i = 1; i < s.points.size(); ++i) c.line_to(cr, s.points[i].x, s.points[i].y);
        SetColour(c, cr, s.stroke);
        c.set_line_width(cr, s.width);
        c.set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        c.set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (s.dashed) {
          const double dash[] = {6, 4};
          c.set_dash(cr, dash, 2, 0);
        }
        c.stroke(cr);
        // The dash pattern belongs to the context, so it is cleared here; otherwise later circles
        // and polygon outlines would come out dashed too.
        c.set_dash(cr, nullptr, 0, 0);
        break;
      case Shape::Type::kCircle:
        // Without a new sub-path, arc would join any current point to the start of the circle with
        // a line.
        c.new_sub_path(cr);
        c.arc(cr, s.points[0].x, s.points[0].y, s.radius, 0, 2 * M_PI);
        SetColour(c, cr, s.fill);
        c.fill_preserve(cr);
        SetColour(c, cr, s.stroke);
        c.set_line_width(cr, s.width);
        c.stroke(cr);
        break;
      case Shape::Type::kText: {
        c.select_font_face(cr, HasWideCharacters(s.text) ? kChineseFace : kFace,
                           CAIRO_FONT_SLANT_NORMAL,
                           s.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        double size = s.size;
        c.set_font_size(cr, size);
        cairo_text_extents_t ext;
        c.text_extents(cr, s.text.c_str(), &ext);
        // Text wider than its limit shrinks in proportion: size 12 with advance 90 and fit 60
        // becomes 8. It stops at 6, so very long text may still overrun. The extents are measured
        // again because the anchoring below needs the final advance.
        if (s.fit > 0 && ext.x_advance > s.fit) {
          size = std::max(6.0, size * s.fit / ext.x_advance);
          c.set_font_size(cr, size);
          c.text_extents(cr, s.text.c_str(), &ext);
        }
        double x = s.points[0].x;
        if (s.anchor == Anchor::kCentre) x -= ext.x_advance / 2;
        if (s.anchor == Anchor::kRight) x -= ext.x_advance;
        c.move_to(cr, x, s.points[0].y);
        SetColour(c, cr, s.stroke);
        c.show_text(cr, s.text.c_str());
        // show_text leaves a current point behind the text; dropping it lets the next shape start
        // with an empty path.
        c.new_path(cr);
        break;
      }
      case Shape::Type::kClip:
        // Saved before clipping, so that the matching kUnclip can lift the clip by restoring. The
        // two must come in pairs. The points are opposite corners of the rectangle.
        c.save(cr);
        c.rectangle(cr, s.points[0].x, s.points[0].y, s.points[1].x - s.points[0].x,
                    s.points[1].y - s.points[0].y);
        c.clip(cr);
        break;
      case Shape::Type::kUnclip:
        c.restore(cr);
        break;
    }
  }
}

// cairo may deliver the output in many chunks, so each is appended. The closure must point to a
// std::string.
cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

FileKind FileKindOf(const std::string& path) {
  // Guards the subtraction below, which would wrap around for a shorter path.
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
  const Cairo* loaded = LoadedCairo();
  if (!loaded) return bytes;
  const Cairo& c = *loaded;
  const Scene scene = LayOutScene(picture, width, height, old);
  // The SVG surface streams into bytes, which must outlive it; the image surface only holds pixels
  // until they are exported as PNG.
  cairo_surface_t* surface = kind == FileKind::kSvg
                                 ? c.svg_surface_create_for_stream(&Collect, &bytes, width, height)
                                 : c.image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  cairo_t* cr = c.create(surface);
  Draw(c, cr, scene);
  // Errors stick to the context, so one check covers the whole drawing, but it has to precede the
  // destroy.
  const bool drawn = c.status(cr) == CAIRO_STATUS_SUCCESS;
  c.destroy(cr);
  if (kind == FileKind::kPng && drawn) c.surface_write_to_png_stream(surface, &Collect, &bytes);
  // Finishing makes the SVG surface emit the rest of its document, so bytes is complete only
  // afterwards. The PNG export comes earlier because a finished surface can no longer be used for
  // it.
  c.surface_finish(surface);
  const bool finished = c.surface_status(surface) == CAIRO_STATUS_SUCCESS;
  c.surface_destroy(surface);
  // An error may come after part of the output was collected; clearing keeps a fragment from
  // passing as a picture.
  if (!drawn || !finished) bytes.clear();
  return bytes;
}

std::string WritePictureFile(const Picture& picture, const std::string& path, int width, int height,
                             bool old) {
  const FileKind kind = FileKindOf(path);
  if (kind == FileKind::kUnknown) return "the picture's file name must end in .svg or .png";
  // Everything is drawn in memory first, so a failed drawing never touches an existing file.
  const std::string bytes = PictureBytes(picture, kind, width, height, old);
  if (bytes.empty()) return "the picture could not be drawn";
  // A positive error is an errno value; a negative one stands for a target that is not a regular
  // file.
  if (const files::WriteResult written = files::WriteWholeFile(path, bytes); written.error != 0)
    return std::string("the picture could not be written: ") +
           (written.error > 0 ? std::strerror(written.error) : "not a regular file");
  return "";
}

}  // namespace pictures
