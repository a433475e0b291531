// SPDX-License-Identifier: GPL-3.0-or-later
// --plot FILE: the picture the picture window would show for a command's
// inputs and result, written beside the printed result as SVG or PNG by the
// file's suffix. The commands name the option with these texts and end with
// WritePlotOrRefuse once their action has accepted the input; the picture
// itself comes from workbench/pictures, the same code the window draws from.
#ifndef WORKBENCH_CLI_PLOT_OPTION_H
#define WORKBENCH_CLI_PLOT_OPTION_H

#include <string>

#include "workbench/pictures/picture.h"

namespace cli {

inline constexpr const char* kPlotOption = "--plot";
inline constexpr const char* kPlotOptionHelp =
    "also write the picture of the inputs and the result to FILE (.svg or .png)";
inline constexpr const char* kPlotOptionType = "FILE";

// Before any work: a file name (UTF-8) that ends neither in .svg nor in .png
// is a usage error (status 2). An empty name asks for no picture.
void CheckPlotFile(const std::string& path);

// Writes the picture to the file; when it cannot, says why on standard error
// and ends with status 1. An empty name writes nothing.
void WritePlotOrRefuse(const std::string& path, const pictures::Picture& picture);

}  // namespace cli

#endif  // WORKBENCH_CLI_PLOT_OPTION_H
