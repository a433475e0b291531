// SPDX-License-Identifier: GPL-3.0-or-later
// What mathloom-cli does with standard input before a core sees it: read in
// blocks up to the 4 MiB bound, then turned from UTF-8 into GBK. The peer is a
// plain read of the same bytes; a 1 MiB input should take at most 5 ms.
// Texts: numbers as a determinant or a matrix is typed (plain ASCII), the
// same with full-width commas, and random bytes (mostly invalid UTF-8).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "workbench/cli/cli_io.h"

namespace {

constexpr std::size_t kInputBytes = std::size_t{1} << 20;

std::string Numbers(const char* separator) {
  std::string text;
  std::mt19937 random(1);
  while (text.size() < kInputBytes) text += std::to_string(random() % 100000) + separator;
  text.resize(kInputBytes);
  return text;
}

std::string RandomBytes() {
  std::string text(kInputBytes, '\0');
  std::mt19937 random(2);
  for (char& byte : text) byte = static_cast<char>(random());
  return text;
}

std::string Text(int kind) {
  switch (kind) {
    case 0:
      return Numbers(" ");
    case 1:
      return Numbers("，");
    default:
      return RandomBytes();
  }
}

const char* kKindLabels[] = {"ascii", "full-width commas", "random bytes"};

// Puts the text in a file that becomes standard input, rewound for each run.
class StandardInputFile {
 public:
  explicit StandardInputFile(const std::string& text) {
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::fflush(file);
    saved_ = dup(STDIN_FILENO);
    dup2(fileno(file), STDIN_FILENO);
    std::fclose(file);  // the descriptor on 0 keeps it open
  }
  ~StandardInputFile() {
    dup2(saved_, STDIN_FILENO);
    close(saved_);
  }
  void Rewind() { lseek(STDIN_FILENO, 0, SEEK_SET); }

 private:
  int saved_;
};

void BM_CliReadsAndConvertsStandardInput(benchmark::State& state) {
  StandardInputFile input(Text(static_cast<int>(state.range(0))));
  for (auto _ : state) {
    input.Rewind();
    std::string gbk = cli::ArgumentText(cli::ReadStandardInput());
    benchmark::DoNotOptimize(gbk.data());
  }
  state.SetLabel(kKindLabels[state.range(0)]);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kInputBytes));
}
BENCHMARK(BM_CliReadsAndConvertsStandardInput)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_PeerPlainRead(benchmark::State& state) {
  StandardInputFile input(Text(static_cast<int>(state.range(0))));
  std::string buffer(kInputBytes, '\0');
  for (auto _ : state) {
    input.Rewind();
    std::size_t total = 0;
    ssize_t got;
    while ((got = read(STDIN_FILENO, buffer.data() + total % kInputBytes, 1 << 16)) > 0)
      total += static_cast<std::size_t>(got);
    benchmark::DoNotOptimize(total);
  }
  state.SetLabel(kKindLabels[state.range(0)]);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kInputBytes));
}
BENCHMARK(BM_PeerPlainRead)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
