// SPDX-License-Identifier: GPL-3.0-or-later
// A picture written to a file without any window: SVG or PNG by the name's
// suffix, drawn by cairo from the same scene the window paints. The file is
// replaced whole or not at all.
#ifndef WORKBENCH_PICTURES_PICTURE_FILES_H
#define WORKBENCH_PICTURES_PICTURE_FILES_H

#include <string>

#include "workbench/pictures/picture.h"

namespace pictures {

enum class FileKind { kUnknown, kSvg, kPng };

// By the suffix, in any case: ".svg" or ".png".
FileKind FileKindOf(const std::string& path);

inline constexpr int kFileWidth = 800;
inline constexpr int kFileHeight = 560;

// The bytes of the picture as the file kind has them; empty when cairo failed.
std::string PictureBytes(const Picture& picture, FileKind kind, int width = kFileWidth,
                         int height = kFileHeight, bool old = false);

// Writes the picture to the file (a file-system name, UTF-8). Returns "" or
// what went wrong, in words (UTF-8).
std::string WritePictureFile(const Picture& picture, const std::string& path,
                             int width = kFileWidth, int height = kFileHeight, bool old = false);

}  // namespace pictures

#endif  // WORKBENCH_PICTURES_PICTURE_FILES_H
