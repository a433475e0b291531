// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the files a user names (expression files, the session file): a
// path may name a FIFO, a device or a folder, which would block the program
// in open or read without end. So a file is opened without blocking, taken
// only when fstat says it is a regular file, and read with a bound.
#ifndef WORKBENCH_FILES_READ_FILE_H
#define WORKBENCH_FILES_READ_FILE_H

#include <cstddef>
#include <string>

namespace files {

// The error of a path that names something other than a regular file or a
// folder: a FIFO, a device, a socket. The other errors are errno values.
inline constexpr int kNotRegularFile = -1;

// The description of an error of this folder: the system's own for an errno
// value, plain ASCII whatever the locale, so it reads the same in GBK text.
std::string ErrorText(int error);

// A regular file open for reading.
class InputFile {
 public:
  // error() is then 0, EISDIR for a folder, kNotRegularFile for the other
  // kinds of file, or the errno of open.
  explicit InputFile(const std::string& path);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  int error() const { return error_; }
  // Appends at most count bytes to out, fewer only at the end of the file.
  // Returns 0 or the errno of the read.
  int Read(std::size_t count, std::string& out);

 private:
  int fd_ = -1;
  int error_ = 0;
};

struct WholeFile {
  int error = 0;  // as InputFile's, or EFBIG for a file of more than the limit
  std::string bytes;
};

// The whole file, when it holds at most limit bytes.
WholeFile ReadWholeFile(const std::string& path, std::size_t limit);

}  // namespace files

#endif  // WORKBENCH_FILES_READ_FILE_H
