// SPDX-License-Identifier: GPL-3.0-or-later
// The lines of a file descriptor, each bounded: a line longer than the bound
// is skipped whole without being kept, so no input can make the host hold
// more than the bound. Read errors (a closed descriptor, a folder) are told
// apart from the end of the input.
#ifndef PLATFORM_VOCABOX_LINE_READER_H
#define PLATFORM_VOCABOX_LINE_READER_H

#include <cstddef>
#include <string>
#include <vector>

namespace vocabox {

// The longest line the host speaks, without its line feed.
inline constexpr std::size_t kLongestLine = 4u * 1024 * 1024;

class LineReader {
 public:
  enum Kind { kLine, kTooLong, kEnd, kFailed };
  struct Result {
    Kind kind;
    std::string text;        // kLine: the line without its line feed
    std::size_t number = 0;  // kLine and kTooLong: counted from 1
    int error = 0;           // kFailed: errno of the read
  };

  LineReader(int fd, std::size_t longest) : fd_(fd), longest_(longest) {}
  Result Next();

 private:
  bool Fill();  // false at the end or on an error (error_ set)

  int fd_;
  std::size_t longest_;
  std::vector<char> buffer_ = std::vector<char>(65536);
  std::size_t start_ = 0, end_ = 0;
  std::size_t lines_ = 0;
  int error_ = 0;
  bool ended_ = false;
};

}  // namespace vocabox

#endif  // PLATFORM_VOCABOX_LINE_READER_H
