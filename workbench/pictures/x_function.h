// SPDX-License-Identifier: GPL-3.0-or-later
// A formula in x compiled once for a picture and evaluated as the integral,
// derivative and series loops evaluate it (x written as "(%g)", radians), but
// without touching the stored formula those loops use: drawing a picture
// never changes what the pages compute.
#ifndef WORKBENCH_PICTURES_X_FUNCTION_H
#define WORKBENCH_PICTURES_X_FUNCTION_H

#include <string>
#include <string_view>

#include "workbench/engine/expression_program.h"

namespace pictures {

class XFunction {
 public:
  explicit XFunction(std::string_view text);
  XFunction(const XFunction&) = delete;
  XFunction& operator=(const XFunction&) = delete;

  // The evaluator's answer at x: code 0 with the value, or its failure code.
  engine::ExprResult At(double x) const;
  // The abscissa the formula really sees at x ("%g" of x read back): two x
  // with the same seen value give the same result.
  double Seen(double x) const;
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  engine::ExpressionProgram program_;
  bool may_outgrow_limit_ = false;
};

}  // namespace pictures

#endif  // WORKBENCH_PICTURES_X_FUNCTION_H
