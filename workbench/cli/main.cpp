// SPDX-License-Identifier: GPL-3.0-or-later
// mathloom-cli: the workbench's computational cores from the command line.
#include "workbench/cli/app.h"
#include "workbench/cli/terminal.h"

int main(int argc, char** argv) {
  cli::EndAtOnceOnInterrupt();
  return cli::Run(argc, argv);
}
