// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/vocabox/line_reader.h"

#include <errno.h>
#include <unistd.h>

#include <algorithm>

namespace vocabox {

// Splits a descriptor's bytes into lines through one fixed buffer, which Fill refills only when
// Next has used everything between start_ and end_. Next gathers a line across as many refills as
// it needs. ended_ and error_ stay set, so later calls repeat the end or the failure without
// reading again.
bool LineReader::Fill() {
  if (ended_) return false;
  for (;;) {
    ssize_t got = read(fd_, buffer_.data(), buffer_.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ended_ = true;
      if (got < 0) error_ = errno;
      return false;
    }
    start_ = 0;
    end_ = static_cast<std::size_t>(got);
    return true;
  }
}

LineReader::Result LineReader::Next() {
  Result result{kLine, "", 0, 0};
  bool too_long = false, any = false;
  for (;;) {
    if (start_ == end_ && !Fill()) {
      // A failed read also discards the part of a line gathered so far.
      if (error_ != 0) return {kFailed, "", 0, error_};
      if (!any) return {kEnd, "", 0, 0};
      break;  // a last line without its line feed
    }
    any = true;
    auto first = buffer_.begin() + static_cast<std::ptrdiff_t>(start_);
    auto last = buffer_.begin() + static_cast<std::ptrdiff_t>(end_);
    auto feed = std::find(first, last, '\n');
    std::size_t piece = static_cast<std::size_t>(feed - first);
    // With a bound of 10, 8 bytes held and a piece of 3 make 11: the text is dropped, but the loop
    // runs on to the line feed so that the next call starts at a new line.
    if (!too_long && result.text.size() + piece > longest_) {
      too_long = true;
      result.text.clear();
      result.text.shrink_to_fit();
    }
    if (!too_long) result.text.append(first, feed);
    start_ += piece;
    if (feed != last) {
      ++start_;
      break;
    }
  }
  result.number = ++lines_;
  if (too_long) result.kind = kTooLong;
  return result;
}

}  // namespace vocabox
