// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/app.h"

#include <unistd.h>

#include <iostream>

#include "cmake/project_version.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/help/help_texts.h"
#include "workbench/cli/prompt.h"
#include "workbench/engine/expression.h"

namespace cli {
namespace {

// The command whose subcommand was being looked for when parsing stopped.
const CLI::App& DeepestParsed(const CLI::App& app) {
  for (const CLI::App* sub : app.get_subcommands()) return DeepestParsed(*sub);
  return app;
}

std::string CommandPath(const CLI::App& command) {
  std::string path = command.get_name();
  for (const CLI::App* parent = command.get_parent(); parent != nullptr;
       parent = parent->get_parent())
    path = parent->get_name() + " " + path;
  return path;
}

std::string CommandNames(const CLI::App& command) {
  std::string names;
  for (const CLI::App* sub : command.get_subcommands({})) {
    names += (names.empty() ? "" : ", ") + sub->get_name();
  }
  return names;
}

// A command that takes commands and got none it knows: names what it got.
bool ReportMissingCommand(const CLI::App& app) {
  const CLI::App& command = DeepestParsed(app);
  if (command.get_subcommands({}).empty() || !command.get_subcommands().empty()) return false;
  const std::vector<std::string> rest = command.remaining();
  std::cerr << CommandPath(command) << ": ";
  if (rest.empty())
    std::cerr << "a command is required";
  else if (rest.front().starts_with('-'))
    std::cerr << "unknown option \"" << rest.front() << "\" where a command is required";
  else
    std::cerr << "unknown command \"" << rest.front() << "\"";
  std::cerr << "; the commands are " << CommandNames(command) << ".\n"
            << "Run with --help for more information.\n";
  return true;
}

// CLI11's help with every line wrapped at 80 columns, the option
// descriptions under themselves.
class WrappingFormatter final : public CLI::Formatter {
 public:
  std::string make_help(const CLI::App* app, std::string name,
                        CLI::AppFormatMode mode) const override {
    return help::Wrapped(CLI::Formatter::make_help(app, std::move(name), mode));
  }
};

}  // namespace

std::unique_ptr<CLI::App> BuildApp() {
  auto app = std::make_unique<CLI::App>(help::kProgramDescription, "mathloom-cli");
  app->formatter(std::make_shared<WrappingFormatter>());
  app->set_version_flag("--version", "mathloom-cli " PROJECT_VERSION_TEXT);
  app->footer(std::string("Exit status:\n") + help::kExitStatuses);
  // With no command, a person at a terminal gets the calculator's prompt.
  app->require_subcommand(0, 1);
  app->callback([app = app.get()] {
    if (!app->get_subcommands().empty()) return;
    if (!isatty(STDIN_FILENO)) throw CLI::RequiredError("a command");
    throw Exit{RunPrompt(engine::AngleRadians)};
  });
  AddEngineCommands(*app);
  AddCustomExpressionCommands(*app);
  AddLinalgCommands(*app);
  AddPolyLogicCommands(*app);
  return app;
}

int Run(CLI::App& app, int argc, char** argv) {
  int status = kExitResult;
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& success) {  // --help, --help-all, --version
    status = app.exit(success);
    if (!std::cout.flush()) {
      std::cerr << "mathloom-cli: cannot write standard output\n";
      return kExitRefused;
    }
  } catch (const CLI::ParseError& error) {
    if (!ReportMissingCommand(app)) app.exit(error);
    return kExitUsage;
  } catch (const Exit& exit) {
    status = exit.status;
  }
  // What was printed before a refusal stays printed; a write that failed
  // turns a result into a failure.
  try {
    FinishOutput();
  } catch (const Exit& failed) {
    return failed.status;
  }
  return status;
}

}  // namespace cli
