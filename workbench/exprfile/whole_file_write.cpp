// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/exprfile/whole_file_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <random>

namespace exprfile {
namespace {

// The file a path names: the target of a symbolic link, so that the link stays.
std::string TargetOf(const std::string& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string FolderOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// A new file in target's folder, hidden and unique, opened for writing; -1
// with errno set when none can be made.
int CreateBeside(const std::string& target, std::string& name) {
  std::random_device seed;
  std::mt19937_64 random(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = FolderOf(target) + "/.mathloom-save-" + std::to_string(random() % 1000000000) + ".tmp";
    int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

// The new file takes over the old one's permission bits.
int KeepPermissions(int fd, const std::string& target) {
  struct stat old {};
  if (stat(target.c_str(), &old) != 0) return 0;  // no old file: the usual bits stand
  return fchmod(fd, old.st_mode & 07777) == 0 ? 0 : errno;
}

// Makes the rename itself last across a power failure.
void SyncFolder(const std::string& target) {
  int fd = open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

int WriteWholeFile(const std::string& path, std::string_view bytes) {
  std::string target = TargetOf(path);
  std::string temporary;
  int fd = CreateBeside(target, temporary);
  if (fd < 0) return errno;
  int error = WriteAll(fd, bytes);
  if (!error) error = KeepPermissions(fd, target);
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (!error && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error) {
    unlink(temporary.c_str());
    return error;
  }
  SyncFolder(target);
  return 0;
}

}  // namespace exprfile
