// mathloom-cli: the workbench's computational cores from the command line.
#include <CLI/CLI.hpp>
#include <iostream>

#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"

int main(int argc, char** argv) {
  CLI::App app{
      "Mathloom's calculator, calculus, linear algebra, graph, polynomial and logic "
      "cores from the command line. Texts are read and printed in UTF-8.",
      "mathloom-cli"};
  app.require_subcommand(1);
  cli::AddPolyLogicCommands(app);
  cli::AddLinalgCommands(app);
  cli::AddEngineCommands(app);
  cli::AddCustomExpressionCommands(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    app.exit(error);
    return cli::kExitUsage;
  } catch (const cli::Exit& exit) {
    return exit.status;
  }
  return cli::kExitResult;
}
