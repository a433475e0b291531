// SPDX-License-Identifier: GPL-3.0-or-later
// The number-list readers as they were before they became one pass: a token
// is found first, then its decimal prefix is read, and the list counts its
// tokens before it reads them. Kept only as the oracle of the differential
// test and the fuzz target.
#ifndef WORKBENCH_MATH_NUMBER_TEXT_REFERENCE_H
#define WORKBENCH_MATH_NUMBER_TEXT_REFERENCE_H

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/crt/number_read.h"
#include "workbench/math/number_text.h"

namespace math::reference {

class TokenScanner {
 public:
  explicit TokenScanner(std::string_view text) : text_(text) {}

  bool Next(std::string_view* token) {
    const std::size_t size = text_.size();
    while (pos_ < size && IsNumberSeparator(text_[pos_])) ++pos_;
    if (pos_ == size) return false;
    std::size_t start = pos_;
    while (pos_ < size && !IsNumberSeparator(text_[pos_])) ++pos_;
    *token = text_.substr(start, pos_ - start);
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

inline std::vector<NumberToken> ReadNumberTokens(std::string_view text) {
  std::vector<NumberToken> tokens;
  TokenScanner scanner(text);
  std::string_view token;
  while (scanner.Next(&token)) {
    std::size_t used = 0;
    crt::ReadDecimalPrefix(token, &used);
    tokens.push_back({static_cast<std::size_t>(token.data() - text.data()), token.size(), used});
  }
  return tokens;
}

inline int ReadNumberGrid(std::string_view text, int rows, int cols, double* grid, int stride) {
  if (rows <= 0 || cols <= 0) return 0;
  TokenScanner scanner(text);
  std::string_view token;
  int stored = 0;
  for (int i = 0; i < rows; ++i) {
    double* row = grid + static_cast<std::ptrdiff_t>(i) * stride;
    for (int j = 0; j < cols; ++j) {
      if (!scanner.Next(&token)) return stored;
      row[j] = crt::Atof(token);
      ++stored;
    }
  }
  return stored;
}

inline int ReadNumberList(std::string_view text, std::vector<double>& values) {
  std::size_t count = 0;
  {
    TokenScanner counter(text);
    std::string_view token;
    while (counter.Next(&token)) ++count;
  }
  values.resize(count);
  TokenScanner scanner(text);
  std::string_view token;
  for (double& value : values) {
    scanner.Next(&token);
    value = crt::Atof(token);
  }
  return static_cast<int>(values.size());
}

}  // namespace math::reference

#endif  // WORKBENCH_MATH_NUMBER_TEXT_REFERENCE_H
