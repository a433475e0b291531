// SPDX-License-Identifier: GPL-3.0-or-later
// mathloom-cli under hostile input and output: oversized and random standard
// input, an unreadable standard input, a full disk, bytes that are no UTF-8,
// unknown options, Ctrl-C during long work.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "workbench/cli/tests/run_cli.h"

namespace {

// Runs the built program under difficult input and output and checks that it ends by itself with
// the exact status and messages. One table drives the first test: each row goes to RunCli with its
// arguments, input and streams, and what comes back is compared with the row's status, output and
// error text. The second test appends an unknown option to a list of command lines and expects
// status 2, where refused input or a failed stream gives 1.
constexpr std::size_t kMiB = std::size_t{1} << 20;
const std::string kTooLong = "输入的文本太长，不能超过4MB。\n";

// The fixed seed gives the same bytes on each run, so a failure can be repeated. The cast keeps
// the low 8 bits of each 32-bit number, so zero bytes and invalid UTF-8 can occur.
std::string RandomBytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// Fills exactly size bytes with "1 " pairs; an odd size gets one more space from resize. Ones(5)
// is two pairs and a space, so the text holds size / 2 ones, rounded down.
std::string Ones(std::size_t size) {
  std::string text;
  while (text.size() + 2 <= size) text += "1 ";
  text.resize(size, ' ');
  return text;
}

struct Hostile {
  const char* what;
  std::vector<std::string> arguments;
  std::string input;
  CliStreams streams;
  int status;
  std::string out;
  std::string err;
};

TEST(CliHostileInput, EachEndsWithItsStatusAndMessage) {
  // The inputs of the two bound rows differ by one space: 4 MiB holds 2097152 ones, which sum to
  // that number, and one byte more is refused. Rows with an output path expect empty output
  // because RunCli captures none then. The interrupted rows need work that outlasts the 300 ms and
  // expect 130, which is 128 plus SIGINT's 2: dying from the signal itself would come back as -1.
  const Hostile cases[] = {
      {"10 MB of random bytes, refused while they are read",
       {"stats", "--kind", "sum", "-"},
       RandomBytes(10 * kMiB, 1),
       {},
       1,
       "",
       kTooLong},
      {"one byte over the bound", {"det"}, Ones(4 * kMiB + 1), {}, 1, "", kTooLong},
      {"the bound itself is read",
       {"stats", "--kind", "sum"},
       Ones(4 * kMiB),
       {},
       0,
       std::to_string(2 * kMiB) + "\n",
       ""},
      {"random bytes under the bound, converted in one pass",
       {"logic", "table", "-"},
       RandomBytes(4 * kMiB - 1, 2),
       {},
       1,
       "",
       "公式输入错误。\n"},
      {"a directory as standard input",
       {"calc"},
       "",
       {.input_path = "/", .output_path = ""},
       1,
       "",
       "mathloom-cli: cannot read standard input: Is a directory\n"},
      {"a full disk as standard output",
       {"calc", "1+1"},
       "",
       {.input_path = "", .output_path = "/dev/full"},
       1,
       "",
       "mathloom-cli: cannot write standard output: No space left on device\n"},
      {"a long table to a full disk",
       {"logic", "table", "A^B^C^D^E^F^G^H^I^J^K^L^M^N^O^P"},
       "",
       {.input_path = "", .output_path = "/dev/full"},
       1,
       "",
       "mathloom-cli: cannot write standard output: No space left on device\n"},
      {"bytes that are no UTF-8 in an expression",
       {"calc", "1+\xFF\xFE"},
       "",
       {},
       1,
       "",
       "表达式输入错误\n"},
      {"bytes that are no UTF-8 in a formula",
       {"logic", "cnf", "A\xC3"},
       "",
       {},
       1,
       "",
       "公式输入错误。\n"},
      {"Ctrl-C during a sum of 10^12 terms",
       {"sum", "--from", "1", "--to", "1e12", "x"},
       "",
       {.input_path = "", .output_path = "", .interrupt_after_ms = 300},
       130,
       "",
       ""},
      {"Ctrl-C during a deep integral",
       {"integral", "--lower", "0", "--upper", "1", "--depth", "40", "--precision", "1e-300",
        "sin(x)"},
       "",
       {.input_path = "", .output_path = "", .interrupt_after_ms = 300},
       130,
       "",
       ""},
  };
  for (const Hostile& c : cases) {
    const CliRun run = RunCli(c.arguments, c.input, c.streams);
    // Cut to 200 bytes so that a long error text cannot flood the test log.
    EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.err.substr(0, 200);
    EXPECT_EQ(run.out, c.out) << c.what;
    EXPECT_EQ(run.err, c.err) << c.what;
  }
}

TEST(CliHostileInput, EveryCommandRefusesAnUnknownOptionAsAUsageError) {
  // Each command with what it needs, so that the unknown option is what fails.
  const std::vector<std::vector<std::string>> commands = {
      {"calc", "1"},
      {"integral", "--lower", "0", "--upper", "1", "x"},
      {"derivative", "--at", "0", "x"},
      {"sum", "--from", "1", "--to", "2", "x"},
      {"product", "--from", "1", "--to", "2", "x"},
      {"custom", "a", "1"},
      {"expressions", "/nonexistent/list"},
      {"det", "1"},
      {"solve", "1 1"},
      {"stats", "--kind", "0", "1"},
      {"matrix", "sum", "--a", "1x1", "--b", "1x1", "1", "1"},
      {"matrix", "difference", "--a", "1x1", "--b", "1x1", "1", "1"},
      {"matrix", "product", "--a", "1x1", "--b", "1x1", "1", "1"},
      {"matrix", "echelon", "--a", "1x1", "1"},
      {"matrix", "inverse", "--a", "1x1", "1"},
      {"matrix", "reflow", "--a", "1x1", "1"},
      {"graph", "path", "0"},
      {"graph", "critical", "0"},
      {"graph", "mst", "0"},
      {"poly", "a"},
      {"logic", "table", "A"},
      {"logic", "equiv", "A", "A"},
      {"logic", "implies", "A", "A"},
      {"logic", "cnf", "A"},
      {"logic", "dnf", "A"},
      {"matrix"},
      {"graph"},
      {"logic"},
      {}};
  // Taken by value because the unknown option is appended to it.
  for (std::vector<std::string> arguments : commands) {
    // The last entry has no arguments at all, so its first element must not be read.
    const std::string command = arguments.empty() ? "" : arguments[0];
    arguments.push_back("--help-all");
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.status, 2) << command;
    EXPECT_NE(run.err.find("--help-all"), std::string::npos) << command << ": " << run.err;
    EXPECT_EQ(run.out, "") << command;
  }
}

}  // namespace
