#include "workbench/cli/cli_io.h"

#include <cstdio>
#include <iostream>
#include <iterator>

#include "platform/crt/number_read.h"
#include "platform/win32/codepage.h"

namespace cli {
namespace {

std::string WithUnixLineBreaks(std::string text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

[[noreturn]] void RefuseUtf8(std::string_view utf8) {
  std::cerr << utf8 << '\n';
  throw Exit{kExitRefused};
}

}  // namespace

std::string ArgumentText(std::string_view utf8) {
  return win32::Utf8ToGbk(utf8);
}

std::string ArgumentOrStandardInput(std::string_view utf8) {
  if (!utf8.empty() && utf8 != "-") return ArgumentText(utf8);
  std::string input{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
  return ArgumentText(input);
}

std::string ExpressionArgument(std::string_view utf8) {
  std::string text = ArgumentOrStandardInput(utf8);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

void PrintResult(std::string_view gbk) {
  std::cout << WithUnixLineBreaks(win32::GbkToUtf8(gbk)) << '\n';
}

void Refuse(std::string_view gbk) {
  RefuseUtf8(WithUnixLineBreaks(win32::GbkToUtf8(gbk)));
}

double NumberOption(std::string_view utf8) {
  double value = 0;
  if (!crt::ParseNumberField(utf8, &value)) RefuseUtf8(crt::kPromptNumberUtf8);
  return value;
}

long long IntegerOption(std::string_view utf8, long long minimum, long long maximum) {
  std::int64_t value = 0;
  if (!crt::ParseIntegerField(utf8, minimum, maximum, &value)) RefuseUtf8(crt::kPromptIntegerUtf8);
  return value;
}

}  // namespace cli
