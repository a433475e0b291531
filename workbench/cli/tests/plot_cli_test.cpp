// SPDX-License-Identifier: GPL-3.0-or-later
// --plot FILE as a user runs it: the result printed as without it and the
// picture beside it, SVG or PNG by the suffix, on every command that has a
// picture; a name of another kind refused before any work, a file that
// cannot be written refused after the result, and no picture for a refusal.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "workbench/cli/tests/run_cli.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

bool IsSvg(const std::string& bytes) {
  return bytes.find("<svg") != std::string::npos && bytes.rfind("</svg>") != std::string::npos;
}

bool IsPng(const std::string& bytes) {
  return bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n";
}

TEST(PlotCli, EveryCommandWithAPictureWritesItBesideItsResult) {
  const std::string folder = ::testing::TempDir();
  const struct {
    std::vector<std::string> arguments;
    std::string out;
    std::string file;
  } runs[] = {
      {{"integral", "--lower", "0", "--upper", "1", "x^2"}, "0.333333333333333\n", "i.svg"},
      {{"derivative", "--at", "1", "x^2"}, "2\n", "d.png"},
      {{"sum", "--from", "1", "--to", "10", "x"}, "55\n", "s.svg"},
      {{"product", "--from", "1", "--to", "5", "x"}, "120\n", "p.PNG"},
      {{"stats", "--kind", "mean", "1 2 3 4"}, "2.5\n", "h.svg"},
      {{"graph", "path", "--to", "2", "0 1 4 1 0 2 4 2 0"}, "最短路径长: 3\n0→1→2\n", "g.png"},
      {{"graph", "critical", "--to", "2", "0 2 3 0 0 4 0 0 0"}, "6\n", "c.svg"},
      {{"graph", "mst", "0 1 4 1 0 2 4 2 0"}, "0,1,0\r\n1,0,2\r\n0,2,0\n", "t.svg"},
  };
  for (const auto& run : runs) {
    const std::string path = folder + "/plot-" + run.file;
    std::vector<std::string> arguments = run.arguments;
    arguments.insert(arguments.end() - 1, {"--plot", path});
    const CliRun done = RunCli(arguments);
    EXPECT_EQ(done.status, 0) << run.file << done.err;
    EXPECT_EQ(done.out, RunCli(run.arguments).out) << run.file;  // the result as without --plot
    const std::string bytes = ReadAll(path);
    const bool svg = run.file.back() == 'g' && run.file[run.file.size() - 2] == 'v';
    EXPECT_TRUE(svg ? IsSvg(bytes) : IsPng(bytes)) << run.file;
    std::remove(path.c_str());
  }
}

TEST(PlotCli, AWrongNameIsAUsageErrorAndAFailedWriteOrARefusalWritesNoPicture) {
  const std::string folder = ::testing::TempDir();
  CliRun wrong = RunCli({"sum", "--from", "1", "--to", "3", "--plot", folder + "/x.gif", "x"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_EQ(wrong.out, "");
  EXPECT_NE(wrong.err.find("must end in .svg or .png"), std::string::npos) << wrong.err;

  CliRun unwritable =
      RunCli({"stats", "--kind", "sum", "--plot", folder + "/no/such/h.png", "1 2"});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("could not be written"), std::string::npos) << unwritable.err;

  const std::string refused = folder + "/refused.svg";
  CliRun refusal = RunCli(
      {"integral", "--lower", "0", "--upper", "1", "--precision", "0", "--plot", refused, "x"});
  EXPECT_EQ(refusal.status, 1);
  EXPECT_TRUE(ReadAll(refused).empty());
}

}  // namespace
