// SPDX-License-Identifier: GPL-3.0-or-later
// What the commands that read free number text share: integer fields, the
// count that an option gives or the numbers imply, and the ways results print.
// Texts are GBK.
#ifndef WORKBENCH_CLI_NUMBER_ARGUMENTS_H
#define WORKBENCH_CLI_NUMBER_ARGUMENTS_H

#include <string>
#include <string_view>

#include "workbench/cli/command_line.h"

namespace cli {

inline constexpr const char* kNumbers = "the numbers";

// An integer field of a page: any int, refused by the action when out of range.
int IntegerField(const std::string& utf8);

// What a count (an order, a number of variables or of nodes) shapes: count
// rows of count + extra_columns numbers.
struct Shape {
  int extra_columns;
  int max_count;
  const char* count_message;  // the page's refusal of a wrong number of elements
  const char* shape_gbk;      // the shape, in the refusal
  const char* inferred_gbk;   // what cannot be inferred
  const char* gloss;          // the refusal's English gloss
};

// The count that the option gives, or when it is left out the count whose
// shape the numbers of the text fill. Reading strictly, every token must be a
// number, a given count must take every number (the page reads only as many
// as it needs) and an inferred one must fit exactly; reading as the page does,
// the least count whose shape holds all numbers is taken, and the page's own
// check refuses a shape they do not fill.
int CountOrInferred(Option option, const std::string& utf8, std::string_view gbk_text,
                    const Shape& shape);

// A result text that ends with a line break prints without an empty last line.
void PrintText(std::string_view gbk);

// A number that the page shows beside its caption, printed after it.
void PrintLabelled(std::string_view gbk_caption, std::string_view gbk_value);

}  // namespace cli

#endif  // WORKBENCH_CLI_NUMBER_ARGUMENTS_H
