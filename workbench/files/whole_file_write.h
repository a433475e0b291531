// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file so that it is either the old file or the whole new one,
// never something between: the bytes go to a new file in the same folder,
// are flushed to the disk, and only then is the new file renamed over the
// old one. A disk that fills up, an I/O error or a program killed midway
// leaves the old file as it was.
//
// A symbolic link stays a link: it is followed one hop at a time to the file
// it names, which is created when it is missing; a loop of links is refused.
// A file the user could not have written in place is refused too, with the
// system's reason, rather than replaced through the folder's permission. The
// new file keeps the old one's mode. A file with other names (hard links) or
// another owner is written in place, once a complete copy beside it proved
// that the disk takes the bytes, so every name sees the new contents and the
// owner stays.
#ifndef WORKBENCH_FILES_WHOLE_FILE_WRITE_H
#define WORKBENCH_FILES_WHOLE_FILE_WRITE_H

#include <string>
#include <string_view>

namespace files {

// What became of the file that was there before.
enum class OldFile {
  kNone,     // there was none
  kKept,     // it is as it was (after a failure), or it was replaced whole
  kChanged,  // a write in place failed midway: it holds part of the new bytes
};

struct WriteResult {
  int error = 0;  // 0, or the errno (or kNotRegularFile) of the step that failed
  OldFile old_file = OldFile::kNone;
};

WriteResult WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace files

#endif  // WORKBENCH_FILES_WHOLE_FILE_WRITE_H
