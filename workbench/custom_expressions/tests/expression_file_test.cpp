// SPDX-License-Identifier: GPL-3.0-or-later
// The expression file's bytes, and reading and saving real files: what other
// programs of the format write opens, what we write is laid out as they expect,
// and a save that fails leaves the old file as it was.
#include "workbench/custom_expressions/expression_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using custom_expressions::DecodeStatus;
using custom_expressions::EncodeStatus;
using custom_expressions::Expression;
using namespace std::string_view_literals;

// Lays out a record by hand, without Encode, so the tests compare the encoder with an independent
// picture of the format. Both fields must fit their slots, or the record would no longer be 600
// bytes with the text at offset 100.
std::string Record(std::string_view name, std::string_view text) {
  std::string record(custom_expressions::kRecordBytes, '\0');
  record.replace(0, name.size(), name);
  record.replace(custom_expressions::kNameBytes, text.size(), text);
  return record;
}

// Low byte first, as Decode reads it. The count must stay within 16 bits, since higher bits would
// be lost in the cast.
std::string Header(unsigned count) {
  return std::string{'~', static_cast<char>(count & 0xFF), static_cast<char>(count >> 8)};
}

TEST(ExpressionFileBytes, TwoExpressionsAreLaidOutInListOrder) {
  std::vector<Expression> list = {{"乘积", "a*b"}, {"area", "pi*r^2"}};
  custom_expressions::Encoded encoded = custom_expressions::Encode(list);
  ASSERT_EQ(encoded.status, EncodeStatus::kOk);
  // 3 header bytes and 2 records of 600.
  EXPECT_EQ(encoded.bytes.size(), 1203u);
  EXPECT_EQ(encoded.bytes, Header(2) + Record("乘积", "a*b") + Record("area", "pi*r^2"));
  // An empty list is still a valid file of three bytes. The sv suffix keeps the two zero bytes,
  // where a plain C string would end after '~'.
  EXPECT_EQ(custom_expressions::Encode({}).bytes, "~\0\0"sv);
}

TEST(ExpressionFileBytes, ReadsWhatAnotherProgramOfTheFormatWrote) {
  // Leftovers after a field's zero byte are not significant; bytes after the
  // last promised record are not read.
  std::string other = Record("面积", "pi*r^2");
  // Offset 10 lies past the name and its zero byte, so the leftover must not show up in the
  // decoded name. The next line does the same in the text slot, 20 bytes in.
  other.replace(10, 5, "junk!");
  other.replace(custom_expressions::kNameBytes + 20, 3, "xyz");
  std::string bytes = Header(1) + other + "trailing bytes";
  custom_expressions::Decoded decoded = custom_expressions::Decode(bytes);
  EXPECT_EQ(decoded.status, DecodeStatus::kOk);
  EXPECT_EQ(decoded.expressions, (std::vector<Expression>{{"面积", "pi*r^2"}}));
}

TEST(ExpressionFileBytes, AFieldWithoutItsZeroByteIsReadToItsSlotsEnd) {
  // Both slots are filled to the last byte, one more than Encode would accept. The different
  // letters would show a name that ran on into the text slot.
  std::string record(custom_expressions::kNameBytes, 'n');
  record += std::string(custom_expressions::kTextBytes, 't');
  custom_expressions::Decoded decoded = custom_expressions::Decode(Header(1) + record);
  ASSERT_EQ(decoded.expressions.size(), 1u);
  EXPECT_EQ(decoded.expressions[0].name, std::string(100, 'n'));
  EXPECT_EQ(decoded.expressions[0].text, std::string(500, 't'));
}

// Where the count cannot be read, Decode returns before setting promised, so Missing() is 0 rather
// than a guess. A short file still hands over the records it holds in full: the last case reads 1
// of 65535 and misses 65534.
TEST(ExpressionFileBytes, BadAndShortFiles) {
  struct Case {
    std::string bytes;
    DecodeStatus status;
    std::size_t read;
    std::size_t missing;
  } cases[] = {
      {"", DecodeStatus::kNotExpressionFile, 0, 0},
      {"MZ\x90", DecodeStatus::kNotExpressionFile, 0, 0},
      {"~", DecodeStatus::kNoCount, 0, 0},
      {"~\x01", DecodeStatus::kNoCount, 0, 0},
      {Header(0), DecodeStatus::kOk, 0, 0},
      {Header(1), DecodeStatus::kShort, 0, 1},
      // One whole record and part of a second: only the whole one shows.
      {Header(3) + Record("a", "a+1") + Record("b", "b+1").substr(0, 300), DecodeStatus::kShort, 1,
       2},
      {Header(0xFFFF) + Record("a", "a"), DecodeStatus::kShort, 1, 0xFFFE},
  };
  for (const Case& c : cases) {
    custom_expressions::Decoded decoded = custom_expressions::Decode(c.bytes);
    EXPECT_EQ(decoded.status, c.status) << c.bytes.size() << " bytes";
    EXPECT_EQ(decoded.expressions.size(), c.read) << c.bytes.size() << " bytes";
    EXPECT_EQ(decoded.Missing(), c.missing) << c.bytes.size() << " bytes";
  }
}

TEST(ExpressionFileBytes, RefusesWhatDoesNotFitWhole) {
  // 99 and 499 bytes are the longest fields that leave room for the zero byte, so this pair sits
  // exactly on both limits.
  std::string name99(99, 'n');
  std::string text499(499, 't');
  EXPECT_EQ(custom_expressions::Encode(std::vector<Expression>{{name99, text499}}).status,
            EncodeStatus::kOk);
  // "汉" is two bytes: 98 + 2 bytes is one too many, and the field is refused
  // whole rather than losing half a character.
  std::vector<Expression> list = {{"a", "a"}, {std::string(98, 'n') + "汉", "b"}};
  custom_expressions::Encoded encoded = custom_expressions::Encode(list);
  EXPECT_EQ(encoded.status, EncodeStatus::kNameTooLong);
  // Rows count from 0, so this is the second expression. The first one fits, yet no bytes are
  // returned for it.
  EXPECT_EQ(encoded.row, 1u);
  EXPECT_TRUE(encoded.bytes.empty());
  // The new row also gets a short name, because Encode checks the name first and would otherwise
  // report that instead of the text.
  list[1] = {"b", std::string(500, 't')};
  EXPECT_EQ(custom_expressions::Encode(list).status, EncodeStatus::kTextTooLong);
  EXPECT_FALSE(custom_expressions::NameFits(std::string(100, 'n')));
  EXPECT_TRUE(custom_expressions::TextFits(text499));
}

TEST(ExpressionFileBytes, CountsUpTo65535) {
  // The largest list sets all 16 bits of the count and encodes to 3 + 65535 * 600 = 39321003
  // bytes.
  std::vector<Expression> list(custom_expressions::kMaxExpressions, Expression{"n", "1"});
  custom_expressions::Encoded most = custom_expressions::Encode(list);
  ASSERT_EQ(most.status, EncodeStatus::kOk);
  EXPECT_EQ(most.bytes.substr(0, 3), "~\xFF\xFF");
  EXPECT_EQ(custom_expressions::Decode(most.bytes).expressions.size(),
            custom_expressions::kMaxExpressions);
  // With 65536 entries the low 16 bits would be zero, so a file written anyway would claim to be
  // empty.
  list.push_back({"n", "1"});
  EXPECT_EQ(custom_expressions::Encode(list).status, EncodeStatus::kTooMany);
}

// Gives each test a fresh temporary folder, so that Names() can show whether a save left anything
// beside its target.
class ExpressionFileOnDisk : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/expression-file-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Path(const char* name) const { return (folder_ / name).string(); }
  // A file that cannot be opened reads as an empty string, so comparing with non-empty bytes also
  // proves that the file is there.
  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Put(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before the caller goes on.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The directory's order is unspecified; the callers compare with a single name, and a test
  // expecting several would have to sort them first.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_))
      names.push_back(entry.path().filename().string());
    return names;
  }

  std::filesystem::path folder_;
  const std::vector<Expression> list_ = {{"和", "a+b"}, {"差", "a-b"}};
};

TEST_F(ExpressionFileOnDisk, SavesAndReadsBack) {
  std::string path = Path("list");
  ASSERT_TRUE(custom_expressions::Save(path, list_).Saved());
  EXPECT_EQ(Contents(path), custom_expressions::Encode(list_).bytes);
  custom_expressions::ReadResult read = custom_expressions::Read(path);
  EXPECT_EQ(read.error, 0);
  EXPECT_EQ(read.decoded.expressions, list_);
  EXPECT_EQ(Names(), std::vector<std::string>{"list"});  // nothing left beside it
  // A new file should get the usual 0666 less the umask, for example 0644 under a umask of 022,
  // and not the tighter mode of a private temporary file.
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0666 & ~[] {
              // umask can be read only by setting it, so it is set to 0 and put back at once.
              mode_t mask = umask(0);
              umask(mask);
              return mask;
            }()));
}

TEST_F(ExpressionFileOnDisk, ReplacingKeepsTheOldFilesPermissionsAndLinks) {
  std::string real = Path("real");
  Put(real, "old");
  // 0640 differs from the 0644 that a common umask of 022 would give, so the check below can tell
  // a kept mode from a fresh one.
  chmod(real.c_str(), 0640);
  std::string link = Path("link");
  std::filesystem::create_symlink(real, link);
  ASSERT_TRUE(custom_expressions::Save(link, list_).Saved());
  // Saving through the link must change the file it points to; a plain rename onto the link's path
  // would put a regular file in its place.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Contents(real), custom_expressions::Encode(list_).bytes);
  EXPECT_EQ(std::filesystem::status(real).permissions() & std::filesystem::perms::all,
            std::filesystem::perms(0640));
}

TEST_F(ExpressionFileOnDisk, ASaveThatFailsMidwayLeavesTheOldFileAsItWas) {
  std::string path = Path("list");
  std::string old = custom_expressions::Encode(list_).bytes;
  Put(path, old);
  // The disk fills up after 1000 bytes of the new file: the write fails in
  // the middle of the second record.
  std::signal(SIGXFSZ, SIG_IGN);
  // Crossing the file size limit raises SIGXFSZ, which by default ends the process. With the
  // signal ignored, the write fails with EFBIG instead, and Save can report it.
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  // Lowering just the soft limit lets the test raise it again without privileges.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  std::vector<Expression> longer = {{"积", "a*b"}, {"商", "a/b"}, {"幂", "a^b"}};
  custom_expressions::SaveResult result = custom_expressions::Save(path, longer);
  // The limit holds for the whole process, so it is lifted before the checks, which could
  // otherwise fail early and leave later tests under it.
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(result.Saved());
  EXPECT_EQ(result.error, EFBIG);
  EXPECT_EQ(Contents(path), old);
  // The half-written new file must be gone as well, not just kept apart from the old one.
  EXPECT_EQ(Names(), std::vector<std::string>{"list"});
}

TEST_F(ExpressionFileOnDisk, FilesThatCannotBeOpenedOrWritten) {
  EXPECT_EQ(custom_expressions::Read(Path("none")).error, ENOENT);
  // Opening a folder for reading can succeed on POSIX systems, so this asks for a clear error
  // rather than an empty result.
  EXPECT_EQ(custom_expressions::Read(folder_.string()).error, EISDIR);
  EXPECT_EQ(custom_expressions::Save(Path("no-folder/list"), list_).error, ENOENT);
  std::filesystem::create_directory(Path("taken"));
  // Just a failure is required here, not a particular errno; what matters is that the folder
  // survives.
  EXPECT_NE(custom_expressions::Save(Path("taken"), list_).error, 0);
  EXPECT_TRUE(std::filesystem::is_directory(Path("taken")));
  // A list that does not fit the format writes nothing at all.
  custom_expressions::SaveResult refused =
      custom_expressions::Save(Path("long"), {{{std::string(100, 'n'), "1"}}});
  EXPECT_EQ(refused.status, EncodeStatus::kNameTooLong);
  EXPECT_FALSE(std::filesystem::exists(Path("long")));
}

TEST_F(ExpressionFileOnDisk, ReadsNoMoreThanTheCountPromises) {
  std::string path = Path("list");
  // The 5000 extra bytes would make eight more whole records, so the count alone has to stop the
  // reading.
  Put(path, custom_expressions::Encode(list_).bytes + std::string(5000, 'x'));
  EXPECT_EQ(custom_expressions::Read(path).decoded.expressions, list_);
  // One record of five promised is no read error: the shortfall of 5 - 1 = 4 is told by the
  // decoded status and Missing().
  Put(path, Header(5) + Record("a", "a"));
  custom_expressions::ReadResult shorter = custom_expressions::Read(path);
  EXPECT_EQ(shorter.decoded.status, DecodeStatus::kShort);
  EXPECT_EQ(shorter.decoded.Missing(), 4u);
}

}  // namespace
