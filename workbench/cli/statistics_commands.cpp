// SPDX-License-Identifier: GPL-3.0-or-later
// stats: one of the statistics page's ten statistics of a list of numbers.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "workbench/actions/statistics.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/number_arguments.h"
#include "workbench/cli/plot_option.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/math/statistics.h"
#include "workbench/pictures/page_pictures.h"

namespace cli {
namespace {

// The statistics by the names the help lists, in the order of the page's list.
constexpr std::array<const char*, math::kStatisticKindCount> kStatisticNames = {"max",
                                                                                "min",
                                                                                "sum",
                                                                                "product",
                                                                                "mean",
                                                                                "geometric-mean",
                                                                                "quadratic-mean",
                                                                                "sample-stddev",
                                                                                "relative-stddev",
                                                                                "stddev"};

// Returns an empty string for an accepted text and otherwise the message to show. StatisticKind
// relies on this check having passed.
std::string StatisticKindCheck(const std::string& text) {
  if (std::find(kStatisticNames.begin(), kStatisticNames.end(), text) != kStatisticNames.end())
    return "";
  // Just one digit is accepted, so "10" and "07" are refused; StatisticKind looks at the first
  // character only.
  if (text.size() == 1 && text[0] >= '0' && text[0] < '0' + math::kStatisticKindCount) return "";
  std::string names;
  // The separator is left out while the list is still empty, which gives "max, min, sum" without a
  // leading comma.
  for (const char* name : kStatisticNames) names += std::string(names.empty() ? "" : ", ") + name;
  return "not a statistic: give a number 0 to 9 or one of " + names;
}

// A name's position in kStatisticNames is its number, so "mean" and "4" both give 4. Reordering
// the names would change which statistic each one computes. The text must have passed
// StatisticKindCheck, since anything that is not a name is read as a digit unchecked.
int StatisticKind(const std::string& text) {
  const auto named = std::find(kStatisticNames.begin(), kStatisticNames.end(), text);
  if (named != kStatisticNames.end()) return static_cast<int>(named - kStatisticNames.begin());
  return text[0] - '0';
}

}  // namespace

void AddStatisticsCommands(Command program) {
  struct Arguments {
    std::string kind;
    std::string text;
    std::string plot;  // --plot FILE
  };
  // Shared with the callback, because the parser fills these fields after this function has
  // returned.
  auto arguments = std::make_shared<Arguments>();
  Command stats = program.Add("stats");
  stats.AddOption("--kind", arguments->kind, "the statistic, by name or number (see below)")
      .TypeName("NAME|0-9")
      .Required()
      .Check(StatisticKindCheck, "statistic");
  AddTextArgument(stats, "TEXT", arguments->text, "the numbers");
  stats.AddOption(kPlotOption, arguments->plot, kPlotOptionHelp).TypeName(kPlotOptionType);
  stats.OnRun([arguments] {
    // Comes before the numbers are read, so a wrong suffix is reported without waiting for
    // standard input.
    CheckPlotFile(arguments->plot);
    const std::string text = ArgumentOrStandardInput(arguments->text, kNumbers);
    // Called only for its refusal of tokens that are no numbers. The tokens are dropped, since
    // Compute and the picture both take the text itself.
    StrictNumberTokens(text);
    const auto result = actions::statistics::Compute(StatisticKind(arguments->kind), text);
    // The picture is written before the result is printed, so a file that cannot be written ends
    // the command with no result on the output. A refused result leaves no picture behind.
    if (!result.refused) WritePlotOrRefuse(arguments->plot, pictures::StatisticsPicture(text));
    PrintOrRefuse(result);
  });
}

}  // namespace cli
