// SPDX-License-Identifier: GPL-3.0-or-later
// Replacing a file so that it is either the old file or the whole new one,
// never something between: the bytes go to a new file in the same folder,
// are flushed to the disk, and only then is the new file renamed over the
// old one. A disk that fills up, an I/O error or a program killed midway
// leaves the old file as it was.
#ifndef WORKBENCH_EXPRFILE_WHOLE_FILE_WRITE_H
#define WORKBENCH_EXPRFILE_WHOLE_FILE_WRITE_H

#include <string>
#include <string_view>

namespace exprfile {

// Returns 0 or the errno of the step that failed. The new file gets the old
// file's permissions (or the usual ones for a new file); a symbolic link is
// kept and the file it points to is replaced.
int WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace exprfile

#endif  // WORKBENCH_EXPRFILE_WHOLE_FILE_WRITE_H
