/*
 * Lower-cases a GBK line in the caller's own string, then evaluates it; function names match by
 * exact case, so "SIN" is found only as "sin".
 */
#include "workbench/engine/calculator_line.h"

namespace {

bool IsGbkLeadByte(unsigned char c) {
  return c >= 0x81 && c <= 0xFE;
}

}  // namespace

void LowerCaseGbk(std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (IsGbkLeadByte(c)) {
      // After a lead byte that ends the text, this simply ends the loop.
      ++i;  // skip the trail byte
    } else if (c >= 'A' && c <= 'Z') {
      text[i] = static_cast<char>(c - 'A' + 'a');
    }
  }
}

ExprResult CalculateLine(std::string& line, int angleMode) {
  LowerCaseGbk(line);
  return EvaluateExpression(line.c_str(), angleMode);
}
