// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/files/read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace files {

std::string ErrorText(int error) {
  if (error == kNotRegularFile) return "Not a regular file";
  const char* description = strerrordesc_np(error);
  return description ? description : "errno " + std::to_string(error);
}

InputFile::InputFile(const std::string& path) {
  // O_NONBLOCK: opening a FIFO without a writer returns at once instead of
  // waiting for one; O_NOCTTY: a terminal never becomes the controlling one.
  fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) {
    error_ = errno;
    return;
  }
  struct stat status {};
  if (fstat(fd_, &status) != 0)
    error_ = errno;
  else if (S_ISDIR(status.st_mode))
    error_ = EISDIR;
  else if (!S_ISREG(status.st_mode))
    error_ = kNotRegularFile;
  if (error_) {
    close(fd_);
    fd_ = -1;
  }
}

InputFile::~InputFile() {
  if (fd_ >= 0) close(fd_);
}

int InputFile::Read(std::size_t count, std::string& out) {
  if (fd_ < 0) return error_ ? error_ : EBADF;
  // In pieces, so that a count larger than the file costs no more memory
  // than the file has bytes.
  char piece[1 << 16];
  while (count > 0) {
    ssize_t got = read(fd_, piece, std::min(count, sizeof piece));
    if (got < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (got == 0) break;
    out.append(piece, static_cast<std::size_t>(got));
    count -= static_cast<std::size_t>(got);
  }
  return 0;
}

WholeFile ReadWholeFile(const std::string& path, std::size_t limit) {
  WholeFile whole;
  InputFile file(path);
  whole.error = file.error();
  if (whole.error) return whole;
  // One byte past the limit tells a file of exactly the limit from a longer one.
  whole.error = file.Read(limit + 1, whole.bytes);
  if (!whole.error && whole.bytes.size() > limit) whole.error = EFBIG;
  if (whole.error) whole.bytes.clear();
  return whole;
}

}  // namespace files
