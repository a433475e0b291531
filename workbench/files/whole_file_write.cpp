// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/files/whole_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <vector>

#include "workbench/files/read_file.h"

namespace files {
namespace {

// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMaxLinkHops = 40;

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names, following symbolic links one hop at a time, so that
// a link whose file is missing names the file to create. 0 or the errno.
int Resolve(const std::string& path, std::string& target) {
  target = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat status {};
    if (lstat(target.c_str(), &status) != 0) return errno == ENOENT ? 0 : errno;
    if (!S_ISLNK(status.st_mode)) return 0;
    std::vector<char> text(static_cast<std::size_t>(status.st_size > 0 ? status.st_size : 255) + 1);
    ssize_t length = readlink(target.c_str(), text.data(), text.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) >= text.size()) return ENAMETOOLONG;  // grew meanwhile
    std::string next(text.data(), static_cast<std::size_t>(length));
    target = next.starts_with('/') ? next : FolderOf(target) + "/" + next;
  }
  return ELOOP;
}

// A new file in target's folder, hidden and unique, opened for writing; -1
// with errno set when none can be made.
int CreateBeside(const std::string& target, std::string& name) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = FolderOf(target) + "/.mathloom-save-" + std::to_string(random() % 1000000000) + ".tmp";
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Makes the rename itself last across a power failure.
void SyncFolder(const std::string& target) {
  int fd = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The new bytes over the old ones in the file itself, which keeps its inode,
// its other names and its owner. 0 or the errno; changed tells whether the
// old bytes were touched.
int WriteInPlace(const std::string& target, std::string_view bytes, bool& changed) {
  changed = false;
  int fd = open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return errno;
  struct stat status {};
  int error = fstat(fd, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : kNotRegularFile;
  if (!error) {
    changed = true;
    error = WriteAll(fd, bytes);
  }
  if (!error && ftruncate(fd, static_cast<off_t>(bytes.size())) != 0) error = errno;
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  return error;
}

}  // namespace

WriteResult WriteWholeFile(const std::string& path, std::string_view bytes) {
  WriteResult result;
  std::string target;
  result.error = Resolve(path, target);
  if (result.error) return result;
  struct stat old {};
  const bool exists = lstat(target.c_str(), &old) == 0;
  if (exists) {
    result.old_file = OldFile::kKept;
    if (S_ISDIR(old.st_mode))
      result.error = EISDIR;
    else if (!S_ISREG(old.st_mode))
      result.error = kNotRegularFile;
    else if (access(target.c_str(), W_OK) != 0)
      result.error = errno;
    if (result.error) return result;
  }
  const bool in_place = exists && (old.st_nlink > 1 || old.st_uid != geteuid());

  std::string temporary;
  int fd = CreateBeside(target, temporary);
  if (fd < 0) {
    result.error = errno;
    return result;
  }
  int error = WriteAll(fd, bytes);
  if (!error && exists && fchmod(fd, old.st_mode & 07777) != 0) error = errno;
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (!error && in_place) {
    bool changed = false;
    error = WriteInPlace(target, bytes, changed);
    if (changed && error) result.old_file = OldFile::kChanged;
    unlink(temporary.c_str());
  } else if (!error && rename(temporary.c_str(), target.c_str()) != 0) {
    error = errno;
  }
  if (error) {
    unlink(temporary.c_str());
    result.error = error;
    return result;
  }
  if (!in_place) SyncFolder(target);
  return result;
}

}  // namespace files
