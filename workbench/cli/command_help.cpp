// SPDX-License-Identifier: GPL-3.0-or-later
// How a command takes its help texts, and how its arguments show in it.
#include "workbench/cli/commands.h"
#include "workbench/cli/help/help_texts.h"
#include "workbench/cli/strict_reading.h"

namespace cli {

// Builds commands and their arguments on the parser, with summary and footer from the help topic.
// The whole path finds the topic, but only its last word becomes the name: "graph path" is added
// as "path", so parent must already be the "graph" command.
CLI::App* AddCommand(CLI::App& parent, std::string_view path) {
  const help::Topic& topic = help::TopicOf(path);
  const std::size_t space = path.rfind(' ');
  const std::string name(space == std::string_view::npos ? path : path.substr(space + 1));
  CLI::App* command = parent.add_subcommand(name, topic.summary);
  command->footer(help::Footer(topic));
  command->add_flag("--as-page", ReadingAsPage(),
                    "read the input as the page does: accept what strict reading refuses");
  return command;
}

CLI::Option* AddTextArgument(CLI::App& command, const char* name, std::string& text,
                             const std::string& help, bool required) {
  CLI::Option* argument = command.add_option(
      name, text,
      help + (required ? " (\"-\": standard input)" : " (\"-\" or none: standard input)"));
  // An empty type name keeps the parser's own type label out of the help.
  argument->type_name("");
  if (required) argument->required();
  return argument;
}

CLI::Option* AddNumberOption(CLI::App& command, const char* name, std::string& text,
                             const std::string& help) {
  // The value stays text: "abc" passes parsing and is judged only when a callback reads the
  // number.
  return command.add_option(name, text, help)->type_name("NUMBER");
}

}  // namespace cli
