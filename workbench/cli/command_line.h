// SPDX-License-Identifier: GPL-3.0-or-later
// The few ways the command files declare their commands, options and
// arguments. Only app.cpp, which builds the parser, sees the parsing library
// behind these handles: a command file compiles against this small header.
// A command is added under the name of its help topic
// (workbench/cli/help/help_texts.cpp: its summary, input language and
// examples); its texts come in with AddTextArgument ("-" reads standard
// input); its callback ends through cli_io.h.
#ifndef WORKBENCH_CLI_COMMAND_LINE_H
#define WORKBENCH_CLI_COMMAND_LINE_H

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace cli {

// An option or positional argument of a command; a handle that is cheap to copy.
class Option {
 public:
  explicit Option(CLI::Option* option) : option_(option) {}

  Option TypeName(const std::string& name);
  Option Required();
  Option ShowDefault();  // "=VALUE" in the help
  Option OneOf(const std::vector<std::string>& values);
  // check returns the reason a value is refused, empty when it is taken.
  Option Check(std::function<std::string(const std::string&)> check, const std::string& name);
  Option Excludes(Option other);
  Option Needs(Option other);
  Option Expected(int least, int most);
  bool Given() const;

 private:
  CLI::Option* option_;
};

// A command (or the program itself); a handle that is cheap to copy.
class Command {
 public:
  explicit Command(CLI::App* app) : app_(app) {}

  // A command named as the help names it ("graph path"), with that help's
  // summary and, after its options, its input language, examples and exit
  // statuses; every command takes --as-page.
  Command Add(std::string_view path);

  Option AddOption(const std::string& name, std::string& value, const std::string& help);
  Option AddOption(const std::string& name, std::vector<std::string>& values,
                   const std::string& help);
  Option AddFlag(const std::string& name, bool& value, const std::string& help);
  void OnRun(std::function<void()> run);
  void RequireCommand();
  // Arguments it does not know are kept for Remaining rather than refused.
  void KeepUnknownArguments();
  std::vector<std::string> Remaining() const;
  std::string Name() const;

 private:
  CLI::App* app_;
};

// A text argument that "-" (or leaving it out, when it is not required) reads
// from standard input.
Option AddTextArgument(Command command, const char* name, std::string& text,
                       const std::string& help, bool required = false);

// A number option, read later the way the page's field reads it.
Option AddNumberOption(Command command, const char* name, std::string& text,
                       const std::string& help);

// Usage errors from a callback (status 2, the message and a pointer to --help).
[[noreturn]] void RefuseUsage(const std::string& message);
[[noreturn]] void RefuseUsage(const std::string& what,
                              const std::string& message);  // "what: message"
[[noreturn]] void RefuseMissing(const std::string& name);   // "name is required"
[[noreturn]] void RefuseUnexpected(const std::string& command, const std::string& argument);
[[noreturn]] void RefuseArgumentCount(const std::string& name, int expected, int got);

}  // namespace cli

#endif  // WORKBENCH_CLI_COMMAND_LINE_H
