// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and replacing files as a user names them: what is not a regular
// file is refused without blocking, links are followed one hop at a time,
// and a save never does what the user could not have done to the file.
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "workbench/files/read_file.h"
#include "workbench/files/tests/fifo_watchdog.h"
#include "workbench/files/whole_file_write.h"

namespace {

namespace fs = std::filesystem;
using files::OldFile;

// Each test gets a fresh folder of its own, so tests that count directory entries can expect exact
// numbers and notice a leftover temporary file.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the X's with the name it made, so the pattern must be a writable array
    // rather than a string literal.
    char pattern[] = "/tmp/files-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  // A file that can't be opened reads as an empty string, so a match with non-empty text also
  // shows that the file exists.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The temporary stream is closed at the end of the statement, so the bytes are in the file when
  // Put returns.
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  fs::path folder_;
};

TEST_F(FilesTest, ReadingRefusesWhatIsNotARegularFileWithoutBlocking) {
  FifoWatchdog fifo(Path("fifo"));
  ASSERT_TRUE(fifo.Made());
  EXPECT_EQ(files::InputFile(fifo.path()).error(), files::kNotRegularFile);
  EXPECT_EQ(files::ReadWholeFile(fifo.path(), 100).error, files::kNotRegularFile);
  EXPECT_FALSE(fifo.Fired()) << "the reader waited for a writer";
  EXPECT_EQ(files::InputFile("/dev/zero").error(), files::kNotRegularFile);
  EXPECT_EQ(files::InputFile(folder_.string()).error(), EISDIR);
  EXPECT_EQ(files::InputFile(Path("missing")).error(), ENOENT);
  EXPECT_EQ(files::ErrorText(files::kNotRegularFile), "Not a regular file");
  EXPECT_EQ(files::ErrorText(ENOENT), "No such file or directory");
}

TEST_F(FilesTest, AWholeFileIsReadUpToItsLimit) {
  Put(Path("ten"), "0123456789");
  // With limit 10 the reader asks for 11 bytes and gets 10, which fits. With limit 9 it asks for
  // 10, gets 10, and the extra byte gives EFBIG and clears the bytes.
  files::WholeFile exact = files::ReadWholeFile(Path("ten"), 10);
  EXPECT_EQ(exact.error, 0);
  EXPECT_EQ(exact.bytes, "0123456789");
  files::WholeFile over = files::ReadWholeFile(Path("ten"), 9);
  EXPECT_EQ(over.error, EFBIG);
  EXPECT_EQ(over.bytes, "");
  std::string piece;
  // Both reads share one descriptor and append: the first takes 0123, the second continues from
  // there and ends with 0 at the end of the file.
  files::InputFile file(Path("ten"));
  EXPECT_EQ(file.Read(4, piece), 0);
  EXPECT_EQ(file.Read(100, piece), 0);  // the rest, no more
  EXPECT_EQ(piece, "0123456789");
}

TEST_F(FilesTest, ADanglingLinkStaysALinkAndItsFileIsCreated) {
  fs::create_directory(Path("sub"));
  // Two hops, each relative to the folder of the link that holds it.
  fs::create_symlink("sub/second", Path("first"));
  fs::create_symlink("missing.ml", Path("sub/second"));
  // The walk goes from first to sub/second to sub/missing.ml, where ENOENT ends it without an
  // error and leaves that name as the target.
  files::WriteResult written = files::WriteWholeFile(Path("first"), "new");
  EXPECT_EQ(written.error, 0);
  EXPECT_EQ(written.old_file, OldFile::kNone);
  EXPECT_TRUE(fs::is_symlink(Path("first")));
  EXPECT_TRUE(fs::is_symlink(Path("sub/second")));
  EXPECT_EQ(Contents(Path("sub/missing.ml")), "new");
}

TEST_F(FilesTest, ALoopOfLinksIsRefusedAndLeftAlone) {
  fs::create_symlink("b", Path("a"));
  fs::create_symlink("a", Path("b"));
  files::WriteResult written = files::WriteWholeFile(Path("a"), "new");
  EXPECT_EQ(written.error, ELOOP);
  EXPECT_EQ(files::ErrorText(written.error), "Too many levels of symbolic links");
  EXPECT_EQ(fs::read_symlink(Path("a")), "b");
  EXPECT_EQ(fs::read_symlink(Path("b")), "a");
  // Only the two links remain, because the loop is refused before a temporary file is created.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 2);
}

TEST_F(FilesTest, AFifoOrAFolderIsNotReplaced) {
  FifoWatchdog fifo(Path("fifo"));
  EXPECT_EQ(files::WriteWholeFile(fifo.path(), "new").error, files::kNotRegularFile);
  EXPECT_FALSE(fifo.Fired());
  EXPECT_EQ(fs::status(fifo.path()).type(), fs::file_type::fifo);
  EXPECT_EQ(files::WriteWholeFile(folder_.string(), "new").error, EISDIR);
}

TEST_F(FilesTest, AFileWithOtherNamesIsWrittenInPlaceSoEveryNameSeesIt) {
  Put(Path("one"), "old contents");
  chmod(Path("one").c_str(), 0640);
  fs::create_hard_link(Path("one"), Path("two"));
  struct stat before {};
  ASSERT_EQ(stat(Path("one").c_str(), &before), 0);
  // A link count of 2 selects the write in place. The 3 new bytes cover only "old", so without the
  // truncation both names would read "new contents".
  files::WriteResult written = files::WriteWholeFile(Path("two"), "new");
  EXPECT_EQ(written.error, 0);
  EXPECT_EQ(written.old_file, OldFile::kKept);
  EXPECT_EQ(Contents(Path("one")), "new");
  EXPECT_EQ(Contents(Path("two")), "new");
  struct stat after {};
  ASSERT_EQ(stat(Path("one").c_str(), &after), 0);
  // A rename over two would give it a new inode and leave one with the old bytes and a link count
  // of 1.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_nlink, 2u);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 2);  // no copy left beside
}

// What a user without privileges gets from saving in a folder of their own
// over files they could not write in place (refused, with the system's
// reason), over a file of another owner that they may write (written in
// place, so its owner stays), and over their own file.
TEST_F(FilesTest, AnUnprivilegedUserCannotReplaceWhatTheyCouldNotWrite) {
  if (geteuid() != 0) GTEST_SKIP() << "acting as another user needs root";
  constexpr uid_t kNobody = 65534;
  constexpr gid_t kNogroup = 65534;
  // mkdtemp makes the folder with mode 0700, which would keep the other user from reaching the
  // files below it.
  ASSERT_EQ(chmod(folder_.c_str(), 0755), 0);
  const std::string theirs = Path("theirs");
  fs::create_directory(theirs);
  // Owning the folder lets this user create and rename files in it, so the refusals expected below
  // must come from the check on the file itself.
  ASSERT_EQ(chown(theirs.c_str(), kNobody, kNogroup), 0);
  struct Case {
    const char* name;
    uid_t owner;
    mode_t mode;
    int error;  // what the save as nobody gives
    const char* after;
  };
  const std::vector<Case> cases = {
      {"read-only", kNobody, 0444, EACCES, "old"},
      {"root-owned", 0, 0644, EACCES, "old"},
      {"root-owned-writable", 0, 0666, 0, "new"},
      {"own", kNobody, 0600, 0, "new"},
  };
  for (const Case& c : cases) {
    const std::string path = theirs + "/" + c.name;
    Put(path, "old");
    ASSERT_EQ(chown(path.c_str(), c.owner, c.owner ? kNogroup : 0), 0);
    ASSERT_EQ(chmod(path.c_str(), c.mode), 0);
  }
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  // The child only sends error codes through the pipe, since expectations failing there would not
  // reach the parent's test result.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(report[0]);
    // Groups go first, because after setuid the process may no longer change them. Called as root,
    // setuid sets the real and effective ids alike, so access and geteuid judge the same user.
    if (setgroups(0, nullptr) != 0 || setgid(kNogroup) != 0 || setuid(kNobody) != 0) _exit(2);
    for (const Case& c : cases) {
      int error = files::WriteWholeFile(theirs + "/" + c.name, "new").error;
      if (write(report[1], &error, sizeof error) != sizeof error) _exit(3);
    }
    // _exit keeps the child from returning into the test framework, where TearDown would delete
    // the folder the parent still inspects.
    _exit(0);
  }
  // While the parent held this writing end open, its read loop would never see the end of the
  // pipe.
  close(report[1]);
  std::vector<int> errors;
  int error = 0;
  while (read(report[0], &error, sizeof error) == sizeof error) errors.push_back(error);
  close(report[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  // Must hold before the loop below indexes errors by case.
  ASSERT_EQ(errors.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const std::string path = theirs + "/" + c.name;
    SCOPED_TRACE(c.name);
    EXPECT_EQ(errors[i], c.error) << files::ErrorText(errors[i]);
    EXPECT_EQ(Contents(path), c.after);
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    // For root-owned-writable this shows the write in place: a renamed copy would belong to the
    // user who saved.
    EXPECT_EQ(after.st_uid, c.owner);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(theirs), {}), 4);
}

}  // namespace
