// The value of a number word of an expression: the longest decimal prefix, as
// "%lf" reads it. The evaluation loops read millions of short numbers such as
// "0.123456" and "1e-005"; those take an exact fast path, everything else the
// runtime's conversion.
#ifndef WORKBENCH_ENGINE_NUMBER_WORD_H
#define WORKBENCH_ENGINE_NUMBER_WORD_H

#include <string_view>

// word starts with a digit or ".".
double ReadNumberWord(std::string_view word);

#endif  // WORKBENCH_ENGINE_NUMBER_WORD_H
