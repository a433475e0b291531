// SPDX-License-Identifier: GPL-3.0-or-later
// The one unit that sees CLI11: the parser is built here, behind the handles
// of command_line.h that the command files use.
#include "workbench/cli/app.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "cmake/project_version.h"
#include "platform/crt/number_read.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/command_line.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/help/help_texts.h"
#include "workbench/cli/prompt.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/engine/expression.h"

namespace cli {
namespace {

// The command whose subcommand was being looked for when parsing stopped.
const CLI::App& DeepestParsed(const CLI::App& app) {
  // The loop leaves on its first pass. Without an argument get_subcommands lists only the commands
  // that were parsed, and each level allows at most one, so this follows a single chain down to
  // its end.
  for (const CLI::App* sub : app.get_subcommands()) return DeepestParsed(*sub);
  return app;
}

// Climbs to the root and puts each parent's name in front, so calc becomes "mathloom-cli calc".
std::string CommandPath(const CLI::App& command) {
  std::string path = command.get_name();
  for (const CLI::App* parent = command.get_parent(); parent != nullptr;
       parent = parent->get_parent())
    path = parent->get_name() + " " + path;
  return path;
}

std::string CommandNames(const CLI::App& command) {
  std::string names;
  // The empty filter makes CLI11 list every registered subcommand, in the order added, and not
  // just the parsed ones.
  for (const CLI::App* sub : command.get_subcommands({})) {
    names += (names.empty() ? "" : ", ") + sub->get_name();
  }
  return names;
}

// A command that takes commands and got none it knows: names what it got.
bool ReportMissingCommand(const CLI::App& app) {
  const CLI::App& command = DeepestParsed(app);
  // A command that takes no subcommands failed for some other reason; false leaves the message to
  // CLI11's own exit in Run.
  if (command.get_subcommands({}).empty() || !command.get_subcommands().empty()) return false;
  // The arguments the parser could not place; the first one decides the wording. "mathloom-cli
  // frob" gives: mathloom-cli: unknown command "frob".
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

  // A positional that takes a range of values ("EXPR VALUES", one or two)
  // names them itself; the parser would add "(1x)", its least count.
  std::string make_option_usage(const CLI::Option* option) const override {
    const int most = option->get_expected_max();
    // Only a bounded range gets the special form: with 1 to 2 values, 2 > 1 and 1 < 2 hold. A
    // fixed count fails the last test and an unlimited one, which CLI11 marks with
    // expected_max_vector_size, the second; both keep CLI11's text.
    if (most > 1 && most < CLI::detail::expected_max_vector_size &&
        option->get_expected_min() < most) {
      const std::string name = make_option_name(option, true);
      return option->get_required() ? name : "[" + name + "]";
    }
    return CLI::Formatter::make_option_usage(option);
  }
};

}  // namespace

// Each setter changes the CLI11 option behind the handle and returns a copy of the handle, so
// calls can be chained by value and still reach the same option.
Option Option::TypeName(const std::string& name) {
  option_->type_name(name);
  return *this;
}

Option Option::Required() {
  option_->required();
  return *this;
}

// Captures the bound variable's value at this moment, so the default must be in the variable
// before the call.
Option Option::ShowDefault() {
  option_->capture_default_str();
  return *this;
}

Option Option::OneOf(const std::vector<std::string>& values) {
  option_->check(CLI::IsMember(values));
  return *this;
}

// An empty string from check accepts the value; any other text is the error shown. The value is
// passed on as const, so a check cannot rewrite it.
Option Option::Check(std::function<std::string(const std::string&)> check,
                     const std::string& name) {
  option_->check(CLI::Validator(
      [check = std::move(check)](std::string& value) { return check(value); }, "", name));
  return *this;
}

// CLI11 records the exclusion on both options, so declaring it on one of them is enough.
Option Option::Excludes(Option other) {
  option_->excludes(other.option_);
  return *this;
}

// Unlike Excludes this works one way: the other option may still be given alone.
Option Option::Needs(Option other) {
  option_->needs(other.option_);
  return *this;
}

Option Option::Expected(int least, int most) {
  option_->expected(least, most);
  return *this;
}

// Counts what was on the command line, so an option left at its default reads false. Meaningful
// only after parsing, as in an OnRun function.
bool Option::Given() const {
  return option_->count() > 0;
}

// The whole path finds the help topic, but only its last word names the subcommand: "a b" is
// registered as "b", so this handle must already be the one for "a".
Command Command::Add(std::string_view path) {
  const help::Topic& topic = help::TopicOf(path);
  const std::size_t space = path.rfind(' ');
  const std::string name(space == std::string_view::npos ? path : path.substr(space + 1));
  CLI::App* command = app_->add_subcommand(name, topic.summary);
  command->footer(help::Footer(topic));
  // Every command binds its flag to the one variable behind ReadingAsPage, so the flag has the
  // same effect at whichever level of a nested command it stands.
  command->add_flag("--as-page", ReadingAsPage(),
                    "read the input as the page does: accept what strict reading refuses");
  return Command(command);
}

// CLI11 keeps a reference to value and writes it while parsing, so the variable must outlive the
// parser's use of it. A name without dashes makes a positional.
Option Command::AddOption(const std::string& name, std::string& value, const std::string& help) {
  return Option(app_->add_option(name, value, help));
}

Option Command::AddOption(const std::string& name, std::vector<std::string>& values,
                          const std::string& help) {
  return Option(app_->add_option(name, values, help));
}

Option Command::AddFlag(const std::string& name, bool& value, const std::string& help) {
  return Option(app_->add_flag(name, value, help));
}

// The function runs inside app.parse, so an Exit or a usage error thrown from it travels through
// the parser to the handlers in Run.
void Command::OnRun(std::function<void()> run) {
  app_->callback(std::move(run));
}

void Command::RequireCommand() {
  app_->require_subcommand(1);
}

void Command::KeepUnknownArguments() {
  app_->allow_extras();
}

std::vector<std::string> Command::Remaining() const {
  return app_->remaining();
}

std::string Command::Name() const {
  return app_->get_name();
}

Option AddTextArgument(Command command, const char* name, std::string& text,
                       const std::string& help, bool required) {
  // The hint differs because a required argument cannot be left out: only "-" then selects
  // standard input.
  Option argument = command.AddOption(
      name, text,
      help + (required ? " (\"-\": standard input)" : " (\"-\" or none: standard input)"));
  argument.TypeName("");
  if (required) argument.Required();
  return argument;
}

// The number stays text here; NumberOption reads it later by the rules of a number field instead
// of CLI11's conversion.
Option AddNumberOption(Command command, const char* name, std::string& text,
                       const std::string& help) {
  return command.AddOption(name, text, help).TypeName("NUMBER");
}

// This and the functions below throw CLI11's parse errors, so a problem found while a command runs
// ends like one found by the parser, with kExitUsage and not the kExitRefused of Refuse.
void RefuseUsage(const std::string& message) {
  throw CLI::ValidationError(message);
}

void RefuseUsage(const std::string& what, const std::string& message) {
  throw CLI::ValidationError(what, message);
}

void RefuseMissing(const std::string& name) {
  throw CLI::RequiredError(name);
}

void RefuseUnexpected(const std::string& command, const std::string& argument) {
  throw CLI::ExtrasError(command, {argument});
}

// got must not be negative, since the cast would turn it into a huge count.
void RefuseArgumentCount(const std::string& name, int expected, int got) {
  throw CLI::ArgumentMismatch(name, expected, static_cast<std::size_t>(got));
}

std::unique_ptr<CLI::App> BuildApp() {
  auto app = std::make_unique<CLI::App>(help::kProgramDescription, "mathloom-cli");
  // Subcommands inherit the formatter when they are created, so it has to be set before the Add
  // calls below.
  app->formatter(std::make_shared<WrappingFormatter>());
  app->set_version_flag("--version", "mathloom-cli " PROJECT_VERSION_TEXT);
  app->footer(std::string("Exit status:\n") + help::kExitStatuses);
  // With no command, a person at a terminal gets the calculator's prompt.
  app->require_subcommand(0, 1);
  // The callback is stored in the app itself, so it captures a plain pointer; the app keeps its
  // address when the unique_ptr is handed on.
  app->callback([app = app.get()] {
    if (!app->get_subcommands().empty()) return;
    if (!isatty(STDIN_FILENO)) throw CLI::RequiredError("a command");
    throw Exit{RunPrompt(engine::AngleRadians)};
  });
  const Command program(app.get());
  AddCalculatorCommands(program);
  AddCalculusCommands(program);
  AddSeriesCommands(program);
  AddCustomExpressionCommands(program);
  AddDeterminantCommands(program);
  AddLinearSystemCommands(program);
  AddMatrixCommands(program);
  AddStatisticsCommands(program);
  AddGraphCommands(program);
  AddPolynomialCommands(program);
  AddLogicCommands(program);
  return app;
}

namespace {

// The parser takes "-3" and "-1e-3" for values but "-.5" for an option "-.":
// an argument that starts "-." and reads as a number field reads it is
// written "-0." as the same number, so that it is a value too. After "--"
// every argument is one already.
std::vector<std::string> WithNumbersAsValues(int argc, char** argv) {
  std::vector<std::string> arguments(argv, argv + argc);
  // Starts at 1 to leave the program name alone. "-.5" becomes "-0.5", while "-.x" does not read
  // as a number and stays for the parser to judge.
  for (std::size_t i = 1; i < arguments.size() && arguments[i] != "--"; ++i) {
    std::string& argument = arguments[i];
    double value = 0;
    if (argument.starts_with("-.") && crt::ParseNumberField(argument, &value))
      argument.insert(1, "0");
  }
  return arguments;
}

}  // namespace

int Run(int argc, char** argv) {
  const std::unique_ptr<CLI::App> built = BuildApp();
  CLI::App& app = *built;
  std::vector<std::string> arguments = WithNumbersAsValues(argc, argv);
  std::vector<char*> pointers;
  // The pointers lead into the strings of arguments, which must stay alive and unchanged until
  // parse returns. Rewriting never adds an argument, so argc still fits.
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  int status = kExitResult;
  try {
    app.parse(argc, pointers.data());
  } catch (const CLI::Success& success) {  // --help, --help-all, --version
    // Success derives from ParseError, so its handler must come first or a request for help would
    // end as a usage error.
    status = app.exit(success);
    // Help goes through std::cout and not the output buffer, so FinishOutput would not notice that
    // writing it failed.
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
