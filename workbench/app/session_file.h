// SPDX-License-Identifier: GPL-3.0-or-later
// The session a user asked the program to keep between runs (the page menu's
// 退出时保留会话 item): what is kept, and its file's text. Free of window code,
// so the reader can be fuzzed.
//
// The file ($XDG_STATE_HOME/mathloom/session) is UTF-8 text, one item a line,
// each line a key, one space and its value:
//
//   mathloom-session 1          first line: the format and its version
//   keep                        the user's choice (a file without it is foreign)
//   page 4                      the page shown last (its index, 0 to 12)
//   angle 1                     the calculator's angle unit (0 radians,
//                               1 degrees, 2 hundredths)
//   pictures 1                  whether the picture window (图形) was open
//   folder /home/u/work         the file dialog's last folder
//   history 2*3                 a calculator history entry, oldest first
//   matrix 2 2 A<tab>1 2\n3 4   a stored matrix: rows, columns, name, a tab
//                               (the one raw tab of the file), its text
//   formula integrand x^2       a page's formula: integrand, derivative, sum,
//                               product, polynomial, logic1 or logic2
//
// In a value a backslash starts an escape: \\ \n \r \t. Anything else (an
// unknown key or escape, a number out of range, a line without its value,
// bytes that are not UTF-8, a file past its size limit) makes the file
// damaged. A first line with a later version is a newer program's file.
#ifndef WORKBENCH_APP_SESSION_FILE_H
#define WORKBENCH_APP_SESSION_FILE_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace session {

inline constexpr int kVersion = 1;
inline constexpr std::size_t kMostBytes = 16 * 1024 * 1024;
inline constexpr int kPageCount = 13;

// The formulas kept, by their key in the file.
inline constexpr const char* kFormulaKeys[] = {"integrand",  "derivative", "sum",   "product",
                                               "polynomial", "logic1",     "logic2"};
inline constexpr int kFormulaCount = 7;

struct StoredMatrix {
  int rows = 0;
  int cols = 0;
  std::string name;  // GBK, as the program holds it
  std::string text;
};

// Texts are GBK, as the program holds them; the file holds them in UTF-8.
struct Session {
  int page = -1;      // -1: none kept
  int angle = -1;     // -1: none kept
  int pictures = -1;  // the picture window: 1 open, 0 closed, -1 none kept
  std::string folder;
  std::vector<std::string> history;
  std::vector<StoredMatrix> matrices;
  std::string formulas[kFormulaCount];
  bool hasFormula[kFormulaCount] = {};
};

enum class ReadStatus { kRead, kDamaged, kNewer };

struct ReadResult {
  ReadStatus status = ReadStatus::kDamaged;
  Session session;
};

ReadResult ReadSession(std::string_view bytes);
std::string WriteSession(const Session& session);

}  // namespace session

#endif  // WORKBENCH_APP_SESSION_FILE_H
