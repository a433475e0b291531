// SPDX-License-Identifier: GPL-3.0-or-later
// A text evaluated once: compiled with no slots and run at once. The program
// lives on the stack of the call, so nothing is allocated.
#include "workbench/engine/expression.h"

#include <cstring>

#include "workbench/engine/expression_program.h"

namespace engine {

ExprResult EvaluateExpression(const char* text, int mode) {
  return EvaluateExpression(std::string_view(text, strnlen(text, kMaxExpressionLength + 1)), mode);
}

ExprResult EvaluateExpression(std::string_view text, int mode) {
  engine::ExpressionProgram program;
  engine::CompileExpression(text, engine::SlotRule::kNone, program);
  return engine::RunProgram(program, nullptr, mode);
}

ExprResult EvaluateExpression(std::string_view text, int mode, UnusedPart* unused) {
  engine::ExpressionProgram program;
  engine::CompileExpression(text, engine::SlotRule::kNone, program);
  *unused = program.unused;
  return engine::RunProgram(program, nullptr, mode);
}

}  // namespace engine
