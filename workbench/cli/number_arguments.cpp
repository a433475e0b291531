// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/number_arguments.h"

#include <algorithm>
#include <climits>

#include "workbench/cli/cli_io.h"
#include "workbench/cli/strict_reading.h"

namespace cli {
namespace {

// A count of 3 with one extra column takes 3 * 4 = 12 numbers. The product is formed in long long,
// so a count anywhere in the int range cannot overflow it.
long long Elements(long long count, const Shape& shape) {
  return count * (count + shape.extra_columns);
}

}  // namespace

int IntegerField(const std::string& utf8) {
  return static_cast<int>(IntegerOption(utf8, INT_MIN, INT_MAX));
}

int CountOrInferred(Option option, const std::string& utf8, std::string_view gbk_text,
                    const Shape& shape) {
  // Runs even when the option is given, so a strict reading refuses a token that is no number
  // before it looks at any count.
  const long long numbers = static_cast<long long>(StrictNumberTokens(gbk_text).size());
  const bool strict = !ReadingAsPage();
  if (option.Given()) {
    const int count = IntegerField(utf8);
    // A count outside 1 to max_count is returned as it is, and so is one with too few numbers;
    // only surplus numbers are refused here.
    if (strict && count >= 1 && count <= shape.max_count && numbers > Elements(count, shape))
      Refuse(shape.count_message);
    return count;
  }
  if (strict && numbers == 0) Refuse(EmptyInputMessage("数", "no numbers given"));
  // With one extra column the shapes hold 2, 6, 12 numbers: 7 numbers stop at count 3, which a
  // strict reading then refuses because 12 is not 7.
  long long count = 1;
  while (Elements(count, shape) < numbers) ++count;
  if (strict && Elements(count, shape) != numbers)
    Refuse(std::to_string(numbers) + " 个数排不成 " + shape.shape_gbk + "，无法推断" +
           shape.inferred_gbk + " (" + std::to_string(numbers) + " numbers " + shape.gloss + ")");
  return static_cast<int>(std::min<long long>(count, INT_MAX));
}

void PrintText(std::string_view gbk) {
  if (gbk.size() >= 2 && gbk.substr(gbk.size() - 2) == "\r\n") gbk.remove_suffix(2);
  PrintResult(gbk);
}

void PrintLabelled(std::string_view gbk_caption, std::string_view gbk_value) {
  PrintResult(std::string(gbk_caption) + ": " + std::string(gbk_value));
}

}  // namespace cli
