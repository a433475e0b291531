// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/plot_option.h"

#include <iostream>

#include "workbench/cli/cli_io.h"
#include "workbench/pictures/picture_files.h"

namespace cli {

void CheckPlotFile(const std::string& path) {
  if (path.empty() || pictures::FileKindOf(path) != pictures::FileKind::kUnknown) return;
  std::cerr << "--plot: " << path << ": the file name must end in .svg or .png\n";
  throw Exit{kExitUsage};
}

void WritePlotOrRefuse(const std::string& path, const pictures::Picture& picture) {
  if (path.empty()) return;
  // The writer reports failure as a text, and an empty one means the file was written. The path is
  // UTF-8, hence RefuseUtf8 and not Refuse, whose messages are GBK.
  const std::string problem = pictures::WritePictureFile(picture, path);
  if (!problem.empty()) RefuseUtf8("--plot: " + path + ": " + problem);
}

}  // namespace cli
