// SPDX-License-Identifier: GPL-3.0-or-later
// Every command's --help teaches by example: each example it shows is run as
// written and prints what the help says it prints, with the stated status.
// The manual page is written from the same help.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cmake/project_version.h"
#include "workbench/cli/help/help_texts.h"
#include "workbench/cli/tests/run_cli.h"

namespace {

// Treats the help as data: runs each command with --help, parses the examples out of the printed
// text, runs them and compares the results with what the help shows. Small readers split the text
// into lines, lines into shell words, and the examples section into calls with their output and
// status. Further tests measure line widths, look for required phrases and check the manual page.
// The parsing depends on the indentation of the help, so a change of its layout must be matched
// here.
struct ShownExample {
  std::string call;
  std::string output;  // the lines shown under it, each ending with a line break
  int status = 0;
};

// Line breaks are dropped, and one at the very end adds no extra line. A blank line inside the
// text is kept as an empty string, which is what ends the examples section.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// Indentation decides what a line is: two spaces begin a call, six continue its output. "
// mathloom-cli calc '1+2'" followed by "      3" gives that call with the output "3\n" and status
// 0. An output or status line needs a call before it, since it is added to the last example.
std::vector<ShownExample> ExamplesOf(const std::string& help) {
  std::vector<ShownExample> examples;
  bool inside = false;
  for (const std::string& line : Lines(help)) {
    if (line.starts_with("Examples")) {
      inside = true;
    } else if (!inside) {
      continue;
    } else if (line.empty()) {
      break;
    } else if (line.starts_with("      [status ")) {
      // Six spaces and "[status " make 14 characters, so the number starts there, and stoi stops
      // at the closing bracket. This branch must come before the general one for six spaces, or
      // the status would be taken for output.
      examples.back().status = std::stoi(line.substr(14));
    } else if (line.starts_with("      ")) {
      examples.back().output += line.substr(6) + "\n";
    } else {
      examples.push_back({line.substr(2), "", 0});
    }
  }
  return examples;
}

// The words of a shell line: bare words and words in single quotes.
std::vector<std::string> ShellWords(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    // The word is stored even when it stays empty, so '' in an example passes an empty argument as
    // a shell would.
    std::string word;
    while (i < line.size() && line[i] != ' ') {
      if (line[i] == '\'') {
        // A quoted part joins whatever stands beside it, so a'b c'd is the single word "ab cd".
        // The reader relies on each opening quote having its closing one in the line.
        const std::size_t end = line.find('\'', i + 1);
        word += line.substr(i + 1, end - i - 1);
        i = end + 1;
      } else {
        word += line[i++];
      }
    }
    words.push_back(word);
  }
  return words;
}

// Runs "mathloom-cli ARGS" or "echo 'TEXT' | mathloom-cli ARGS".
CliRun RunShown(const std::string& call) {
  std::string input;
  std::string_view line = call;
  if (line.starts_with("echo ")) {
    const std::size_t pipe = line.find(" | ");
    // The line break is added because echo writes one. For "echo '1+2' | mathloom-cli calc" the
    // input is "1+2\n", and the line left to split starts after the three characters of " | ".
    input = ShellWords(line.substr(5, pipe - 5)).front() + "\n";
    line.remove_prefix(pipe + 3);
  }
  std::vector<std::string> words = ShellWords(line);
  EXPECT_EQ(words.front(), "mathloom-cli") << call;
  // The program's name goes, because RunCli takes only the arguments.
  words.erase(words.begin());
  return RunCli(words, input);
}

TEST(CliHelp, EveryExampleOfEveryCommandPrintsWhatItsHelpShows) {
  int examples_run = 0;
  for (const cli::help::Topic& topic : cli::help::Topics()) {
    // A topic may be a command of two words, such as "logic table", which must reach the program
    // as two arguments.
    std::vector<std::string> arguments = ShellWords(topic.command);
    arguments.push_back("--help");
    const CliRun help = RunCli(arguments);
    ASSERT_EQ(help.status, 0) << topic.command;
    EXPECT_NE(help.out.find("Exit status:\n  0 "), std::string::npos) << topic.command;
    const std::vector<ShownExample> examples = ExamplesOf(help.out);
    // Compares the parsed examples with those the topic declares, so an example that the parser
    // missed cannot go untested unnoticed.
    EXPECT_EQ(examples.size(), topic.examples.size()) << topic.command;
    for (const ShownExample& example : examples) {
      const CliRun run = RunShown(example.call);
      EXPECT_EQ(run.status, example.status) << example.call << "\n" << run.err;
      // An example shows one stream: standard output when it succeeds, standard error when it
      // fails. The other stream must then be empty.
      EXPECT_EQ(example.status == 0 ? run.out : run.err, example.output) << example.call;
      EXPECT_EQ(example.status == 0 ? run.err : run.out, "") << example.call;
      ++examples_run;
    }
  }
  // A lower bound, so that the test cannot pass by finding no topics or examples to run.
  EXPECT_GT(examples_run, 40);
}

// Columns on a terminal: Chinese characters and full-width signs take two.
std::size_t TerminalColumns(const std::string& utf8) {
  std::size_t columns = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(utf8[i]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
    // The first byte of a UTF-8 character is enough here: E4 to E9 begin the common Chinese
    // characters, E3 Chinese punctuation, and EF the full-width forms. "和a" thus counts 2 + 1 = 3
    // columns.
    const bool wide = byte == 0xE3 || (byte >= 0xE4 && byte <= 0xE9) || byte == 0xEF;
    columns += wide ? 2 : 1;
  }
  return columns;
}

TEST(CliHelp, EveryLineOfEveryHelpFitsEightyColumns) {
  // The list starts with one empty command, so the program's own --help is measured along with
  // those of its commands.
  std::vector<std::vector<std::string>> commands = {{}};
  for (const cli::help::Topic& topic : cli::help::Topics())
    commands.push_back(ShellWords(topic.command));
  // Each command is copied, as --help is added to it; that also makes front() valid for the empty
  // one.
  for (std::vector<std::string> arguments : commands) {
    arguments.push_back("--help");
    const CliRun help = RunCli(arguments);
    ASSERT_EQ(help.status, 0) << arguments.front();
    for (const std::string& line : Lines(help.out))
      EXPECT_LE(TerminalColumns(line), 80u) << testing::PrintToString(arguments) << "\n" << line;
  }
}

// The tables of the languages are laid out by hand: an indented line that
// the help had to break would leave a word alone above the next row's text.
TEST(CliHelp, EveryTableLineOfTheInputLanguagesFitsAsWritten) {
  for (const cli::help::Topic& topic : cli::help::Topics()) {
    for (const std::string& line : Lines(topic.language)) {
      if (!line.starts_with(' ')) continue;
      EXPECT_LE(TerminalColumns(line), 80u) << topic.command << "\n" << line;
    }
  }
}

// The usage names the arguments as they are given.
TEST(CliHelp, TheUsageShowsNoParserCounts) {
  const CliRun custom = RunCli({"custom", "--help"});
  // The line break in the expected text matters: nothing may follow VALUES on the usage line.
  EXPECT_NE(custom.out.find("Usage: mathloom-cli custom [OPTIONS] EXPR VALUES\n"),
            std::string::npos)
      << custom.out;
}

TEST(CliHelp, TheInputLanguagesAreTaught) {
  struct Taught {
    std::vector<std::string> command;
    std::vector<std::string> phrases;
  };
  // Phrases are matched to the byte, including the spaces that align a table and, in one case, a
  // line break with the next line's indent. Laying out the help anew can therefore fail this test
  // although the wording is unchanged.
  const Taught taught[] = {
      {{"calc"},
       {"at most 1023 characters", "sin cos tan cot", "arcsin arccos arctan", "ln, lg",
        "log(BASE,X)", "abs, sqrt, floor", "ceil, gcd(A,B), lcm(A,B)", "ci(A,RATE,N)", "18 in all",
        "2^3^2 is 64", "-2^2 is -4", "\"**\" is no power", "no named constants", "radians",
        "degrees", "hundredths", "SIN(30) is\n             sin(30)", "--as-page"}},
      {{"logic", "table"},
       {"A to Z", "~          not", "^  and", "v  or", ">          implies", "-  if and only if",
        "#  exclusive or", "A>B>C is A>(B>C)"}},
      {{"poly"}, {"joined by \"*\"", "no parentheses, no \"^\""}},
      {{"graph", "path"}, {"0 means no edge", "inferred"}},
      {{"stats"}, {"by name or", "geometric-mean", "9 stddev"}},
      {{"logic", "equiv"}, {"-q,--quiet", "with -q: 0 the answer is yes, 1 it is no"}},
      {{"logic", "cnf"}, {"a tautology has none", "主范式的长度超过16777216个字符，无法显示。"}},
      {{"logic", "dnf"},
       {"a contradiction has none", "主范式的长度超过16777216个字符，无法显示。"}},
  };
  for (const Taught& t : taught) {
    std::vector<std::string> arguments = t.command;
    arguments.push_back("--help");
    const std::string help = RunCli(arguments).out;
    for (const std::string& phrase : t.phrases)
      EXPECT_NE(help.find(phrase), std::string::npos) << t.command[0] << ": " << phrase;
  }
}

TEST(CliHelp, TheManualPageHoldsEveryCommandWithItsExamples) {
  std::ifstream file(MATHLOOM_CLI_MAN_PAGE);
  std::stringstream page;
  page << file.rdbuf();
  const std::string text = page.str();
  // A page that could not be opened leaves the text empty, and the test stops here instead of
  // failing once for each command.
  ASSERT_TRUE(text.starts_with(".TH MATHLOOM\\-CLI 1")) << text.substr(0, 80);
  EXPECT_NE(text.find("mathloom\\-cli " PROJECT_VERSION_TEXT), std::string::npos);
  for (const cli::help::Topic& topic : cli::help::Topics()) {
    EXPECT_NE(text.find(".SS mathloom\\-cli " + std::string(topic.command)), std::string::npos)
        << topic.command;
  }
  // The page is roff source, so the search uses its escapes: "\-" for a hyphen and "\(aq" for the
  // single quotes around the expression.
  EXPECT_NE(text.find("mathloom\\-cli calc \\(aq2^3^2\\(aq"), std::string::npos);
  EXPECT_NE(text.find(".SH EXIT STATUS"), std::string::npos);
}

}  // namespace
