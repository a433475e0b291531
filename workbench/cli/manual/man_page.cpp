// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the mathloom-cli(1) manual page from the program's own command line:
// every command with its arguments, options, input language, examples and
// exit statuses, as its --help shows them. Run at build time.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "cmake/project_version.h"
#include "workbench/cli/app.h"
#include "workbench/cli/help/help_texts.h"

namespace {

// Text that roff shows as it stands: backslashes, hyphens and quotes escaped,
// no line taken for a request.
std::string Roff(std::string_view text) {
  std::string out;
  // True from the start, so the first character of the text is guarded like that of any later
  // line.
  bool line_start = true;
  for (char c : text) {
    // "\&" prints nothing but takes the first column, so ".5" goes out as "\&.5" and is not read
    // as a request.
    if (line_start && (c == '.' || c == '\'')) out += "\\&";
    if (c == '\\')
      out += "\\e";
    else if (c == '\'')
      out += "\\(aq";  // so that a pasted example keeps its ASCII quotes
    else if (c == '-')
      out += "\\-";
    else
      out += c;
    line_start = c == '\n';
  }
  return out;
}

// Optional items go in brackets, so solve's --vars shows as "[--vars N]". A positional shows its
// bare name, and a command with subcommands ends in "COMMAND".
std::string Synopsis(const CLI::App& command, const std::string& path) {
  std::string line = path;
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_name() == "--help") continue;
    const std::string name = option->get_positional() ? option->get_name(true) : option->get_name();
    std::string item = name;
    if (!option->get_positional() && !option->get_type_name().empty())
      item += " " + option->get_type_name();
    line += " " + (option->get_required() ? item : "[" + item + "]");
  }
  // The empty filter makes CLI11 return every subcommand; without an argument it would return only
  // the parsed ones, and nothing is parsed here.
  if (!command.get_subcommands({}).empty()) line += " COMMAND";
  return line;
}

void WriteOptions(std::ostream& out, const CLI::App& command) {
  for (const CLI::Option* option : command.get_options()) {
    if (option->get_name() == "--help") continue;
    // The line after .TP is the entry's tag and what follows is its indented body, so the names
    // and type must stay on one line. Unlike the synopsis, the tag gives all of an option's names,
    // as in "-q,--quiet".
    out << ".TP\n.B "
        << Roff(option->get_positional() ? option->get_name(true) : option->get_name(false, true));
    if (!option->get_positional() && !option->get_type_name().empty())
      out << " " << Roff(option->get_type_name());
    out << "\n" << Roff(option->get_description());
    if (!option->get_default_str().empty())
      out << " (default " << Roff(option->get_default_str()) << ")";
    out << "\n";
  }
}

// Writes the command, then recurses into its subcommands, parents first. The path must begin with
// "mathloom-cli ", which is cut off to find the help topic.
void WriteCommand(std::ostream& out, const CLI::App& command, const std::string& path) {
  const std::string name = path.substr(std::string("mathloom-cli ").size());
  const cli::help::Topic& topic = cli::help::TopicOf(name);
  out << ".SS " << Roff(Synopsis(command, path)) << "\n" << Roff(topic.summary) << ".\n";
  WriteOptions(out, command);
  // .nf keeps the footer's own line breaks. The footer must end with a newline, or .fi would not
  // start a line and would print as text.
  out << ".PP\n.nf\n" << Roff(cli::help::Footer(topic, false)) << ".fi\n";
  for (const CLI::App* sub : command.get_subcommands({}))
    WriteCommand(out, *sub, path + " " + sub->get_name());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: mathloom-cli-man-page OUTPUT\n";
    return 2;
  }
  const std::unique_ptr<CLI::App> app = cli::BuildApp();
  // The page is gathered in memory, so the output file is opened only once every command has been
  // written.
  std::ostringstream page;
  // These literals are roff already, with their hyphens escaped by hand; only plain text goes
  // through Roff.
  page << ".TH MATHLOOM\\-CLI 1 \"\" \"" << Roff("mathloom-cli " PROJECT_VERSION_TEXT)
       << "\" \"User Commands\"\n"
       << ".SH NAME\nmathloom\\-cli \\- Mathloom's mathematics cores on the command line\n"
       << ".SH SYNOPSIS\n.B mathloom\\-cli\nCOMMAND [OPTIONS] [ARGUMENTS]\n.br\n"
       << ".B mathloom\\-cli\n\\-\\-help | \\-\\-version\n"
       << ".SH DESCRIPTION\n"
       << Roff(cli::help::kProgramDescription) << "\n"
       << ".SH COMMANDS\n";
  for (const CLI::App* command : app->get_subcommands({}))
    WriteCommand(page, *command, "mathloom-cli " + command->get_name());
  page << ".SH EXIT STATUS\n.nf\n" << Roff(cli::help::kExitStatuses) << ".fi\n";
  // Binary mode keeps "\n" as it is on Windows too.
  std::ofstream file(argv[1], std::ios::binary);
  file << page.str();
  return file.good() ? 0 : 1;
}
