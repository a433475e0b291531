// SPDX-License-Identifier: GPL-3.0-or-later
// poly: the polynomial page's chain of products, its term count and its
// picture.
#include <memory>
#include <string>
#include <vector>

#include "workbench/actions/polynomial.h"
#include "workbench/cli/cli_io.h"
#include "workbench/cli/commands.h"
#include "workbench/cli/strict_reading.h"
#include "workbench/math/poly_chain.h"

namespace cli {
namespace {

// Refuses, unless reading as the page does, a product in which the chain
// reads what the text does not say: an empty factor ("a+b*", "a**b") read as
// 0, or a sign alone ("a+") read as 1.
void CheckFactors(const std::string& input) {
  if (ReadingAsPage()) return;
  const math::poly::PolyUnstatedPart part = math::poly::FindUnstatedPart(input);
  if (!part) return;
  if (part.empty_factor)
    Refuse(QuotedPartMessage("乘积中有空的因式", input, part.start, 1) +
           " (an empty factor, which the page reads as 0)");
  Refuse(QuotedPartMessage("因式中有单独的符号", input, part.start, 1) +
         " (a sign without a term, which the page reads as 1 or -1)");
}

void RunPoly(const std::string& argument) {
  std::string input = LineArgument(argument, "the product");
  Accepted(actions::polynomial::CheckInput(input));
  CheckFactors(input);
  const actions::ActionResult<actions::polynomial::PolynomialProduct> result =
      actions::polynomial::Multiply(input);
  PrintOrRefuse(result);
  const math::poly::PolyProduct* product = result.payload.product.get();
  PrintResult("结果项数: " + std::to_string(product->term_count));
  PrintResult(product->picture.UpperRow(product->picture_length));
  PrintResult(product->picture.LowerRow(product->picture_length));
}

// A product may begin with a sign ("-xy2+1*x"), which the parser takes for an
// unknown option: an argument with one "-" and then a product's characters
// only is the input all the same. One that starts with "--" is an option
// ("--help-all" is a product's text too); after "--" it is the input.
bool LooksLikeProduct(const std::string& argument) {
  if (argument.size() < 2 || argument[0] != '-' || argument[1] == '-') return false;
  for (char c : argument) {
    const bool allowed =
        (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '*';
    if (!allowed) return false;
  }
  return true;
}

}  // namespace

void AddPolynomialCommands(Command program) {
  auto input = std::make_shared<std::string>();
  Command poly = program.Add("poly");
  const Option given = AddTextArgument(poly, "PRODUCT", *input, "the product");
  poly.KeepUnknownArguments();
  poly.OnRun([poly, given, input] {
    std::vector<std::string> arguments;
    if (given.Given()) arguments.push_back(*input);
    for (const std::string& extra : poly.Remaining()) {
      if (extra == "--") continue;  // the parser keeps the separator
      if (!LooksLikeProduct(extra) && extra.starts_with('-')) RefuseUnexpected(poly.Name(), extra);
      arguments.push_back(extra);
    }
    // A product left out is read from standard input, as every bracketed text is.
    if (arguments.size() > 1) RefuseArgumentCount("PRODUCT", 1, static_cast<int>(arguments.size()));
    RunPoly(arguments.empty() ? std::string() : arguments.front());
  });
}

}  // namespace cli
