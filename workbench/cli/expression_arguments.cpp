// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/cli/expression_arguments.h"

#include <climits>

#include "workbench/cli/cli_io.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/engine/evaluation.h"

namespace cli {

// Turns expression, depth and bound arguments into what a callback computes with. A Bound needs
// AddOption before AddPositional, which uses the option's name and handle, and Given only after
// parsing.
GivenText ExpressionArgument(std::string_view utf8, std::string_view what) {
  return StrictlyTrimmed(WithoutFinalLineBreaks(ArgumentOrStandardInput(utf8, what)));
}

Option AddExpressionArgument(Command command, std::string& text, const char* help) {
  return AddTextArgument(command, "EXPR", text,
                         std::string(help) + "; put \"--\" before one that starts with \"-\"");
}

// The limits make the cast lossless: 2147483648 already lies outside them.
int DepthOption(const std::string& utf8) {
  return static_cast<int>(IntegerOption(utf8, INT_MIN, INT_MAX));
}

void Bound::AddOption(Command command, const char* option_name, const char* help) {
  option_name_ = option_name;
  option_ = AddNumberOption(command, option_name, text_, help);
  if (!required_) option_.ShowDefault();
}

void Bound::AddPositional(Command command, const char* name) {
  positional_ =
      command.AddOption(name, positional_text_, std::string("the same as ") + option_name_)
          .TypeName("");
  positional_.Excludes(option_);
}

// The two forms exclude each other, so their order here hides no value. An optional bound given
// neither way yields its preset text, such as "1".
std::string Bound::Given() const {
  if (positional_.Given()) return positional_text_;
  if (required_ && !option_.Given()) RefuseMissing(option_name_);
  return text_;
}

void CheckExpressionInX(const GivenText& gbk) {
  if (ReadingAsPage()) return;
  // Must come first: UnusedInXReading takes no argument and reports on the engine's current
  // expression.
  engine::SetCurrentExpression(gbk.Read());
  RefuseIfAny(UnusedExpressionMessage(gbk, engine::UnusedInXReading()));
}

}  // namespace cli
