// SPDX-License-Identifier: GPL-3.0-or-later
// A line of some hundred thousand characters in the multi-line edits of the
// statistics, matrix, determinant, linear-system and graph pages, typed in and
// read back as a user and the page do: keys at every caret position of a
// stretch of the line (so every place where the edit holds the line in pieces
// is met), Backspace, Delete, the arrows, Enter, selecting and copying, undo,
// what a screen reader reads, and what the page computes from it. The
// program's text is the one typed.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "workbench/pages/tests/numeric_page_fixture.h"

namespace {

struct PageEdit {
  UINT command;
  int page;
  int edit;
  int bytes;  // the graph's edit keeps the default limit
};
const PageEdit kEdits[] = {
    {ID_SHOW_STATISTICS, 6, IDC_STAT_DATA, 100000},
    {ID_SHOW_MATRIX, 1, IDC_MATRIX_TEXT, 100000},
    {ID_SHOW_DETERMINANT, 2, IDC_DET_TEXT, 100000},
    {ID_SHOW_LINEAR_SYSTEM, 5, IDC_LINSYS_TEXT, 100000},
    {ID_SHOW_GRAPH, 8, IDC_GRAPH_MATRIX, 20000},
};

// Numbers of one to seven digits and a blank, in one line of about bytes.
std::string OneLine(int bytes) {
  std::string text;
  for (long n = 1; static_cast<int>(text.size()) < bytes; n = n * 7 % 9999991)
    text += std::to_string(n) + ' ';
  return text;
}

class LongLineEditTest : public NumericPageTest {
 protected:
  std::string Now(int id) const { return mfc::testing::WindowText(Item(id)).str(); }
  void Caret(int id, int position) const {
    Item(id)->SendMessage(EM_SETSEL, static_cast<WPARAM>(position), position);
  }
  int SelectionStart(int id) const {
    DWORD start = 0, end = 0;
    Item(id)->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                          reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(start);
  }
  int SelectionEnd(int id) const {
    DWORD start = 0, end = 0;
    Item(id)->SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                          reinterpret_cast<LPARAM>(&end));
    return static_cast<int>(end);
  }
};

TEST_F(LongLineEditTest, KeysEverywhereInALongLineChangeTheTextAsTyped) {
  for (const PageEdit& which : kEdits) {
    SCOPED_TRACE(which.edit);
    Open(which.command, which.page);
    const std::string line = OneLine(which.bytes);
    Paste(which.edit, line);
    ASSERT_EQ(Now(which.edit), line);
    const int middle = static_cast<int>(line.size()) / 2;
    for (int p = middle; p < middle + 150; ++p) {
      Caret(which.edit, p);
      mfc::testing::TypeText("9");
      ASSERT_EQ(SelectionStart(which.edit), p + 1);
      std::string typed = line;
      typed.insert(static_cast<size_t>(p), "9");
      ASSERT_EQ(Now(which.edit), typed) << "typed at " << p;
      mfc::testing::PressKey(VK_BACK);
      ASSERT_EQ(Now(which.edit), line) << "Backspace at " << p + 1;
      ASSERT_EQ(SelectionStart(which.edit), p);
      mfc::testing::PressKey(VK_DELETE);
      std::string deleted = line;
      deleted.erase(static_cast<size_t>(p), 1);
      ASSERT_EQ(Now(which.edit), deleted) << "Delete at " << p;
      mfc::testing::TypeText(line.substr(static_cast<size_t>(p), 1).c_str());
      ASSERT_EQ(Now(which.edit), line);
      // One step of an arrow is one character, wherever it is.
      mfc::testing::PressKey(VK_RIGHT);
      ASSERT_EQ(SelectionStart(which.edit), p + 2);
      mfc::testing::PressKey(VK_LEFT);
      mfc::testing::PressKey(VK_LEFT);
      ASSERT_EQ(SelectionStart(which.edit), p);
    }
    EXPECT_EQ(static_cast<int>(Item(which.edit)->SendMessage(EM_GETLINECOUNT)), 1);
  }
}

TEST_F(LongLineEditTest, SelectingCopyingEnterAndUndoKeepToTheText) {
  Open(ID_SHOW_STATISTICS, 6);
  const std::string line = OneLine(60000);
  Paste(IDC_STAT_DATA, line);
  const int from = 30000;
  Caret(IDC_STAT_DATA, from);
  for (int i = 0; i < 300; ++i) mfc::testing::PressKey(VK_RIGHT, MK_SHIFT);
  EXPECT_EQ(SelectionStart(IDC_STAT_DATA), from);
  EXPECT_EQ(SelectionEnd(IDC_STAT_DATA), from + 300);
  mfc::testing::PressKey('C', MK_CONTROL);
  EXPECT_EQ(clipboard_.text.str(), line.substr(from, 300));
  // A screen reader reads the same text, caret and selection.
  const mfc::testing::AccessibleText bus = mfc::testing::AccessibleTextOf(Item(IDC_STAT_DATA));
  EXPECT_EQ(bus.length, static_cast<int>(line.size()));
  EXPECT_EQ(bus.caret, from + 300);
  EXPECT_EQ(bus.selectionStart, from);
  EXPECT_EQ(bus.selectionEnd, from + 300);
  EXPECT_EQ(mfc::testing::AccessibleTextPiece(Item(IDC_STAT_DATA), from - 1000, from + 1000).str(),
            line.substr(from - 1000, 2000));
  // Typing over the selection, then undoing it.
  mfc::testing::TypeText("5");
  std::string replaced = line;
  replaced.replace(from, 300, "5");
  EXPECT_EQ(Now(IDC_STAT_DATA), replaced);
  mfc::testing::PressKey('Z', MK_CONTROL);
  EXPECT_EQ(Now(IDC_STAT_DATA), line);
  // Enter makes a real second line, which the program counts and indexes.
  Caret(IDC_STAT_DATA, from);
  mfc::testing::PressKey(VK_RETURN);
  std::string two_lines = line;
  two_lines.insert(from, "\r\n");
  EXPECT_EQ(Now(IDC_STAT_DATA), two_lines);
  EXPECT_EQ(static_cast<int>(Item(IDC_STAT_DATA)->SendMessage(EM_GETLINECOUNT)), 2);
  EXPECT_EQ(static_cast<int>(Item(IDC_STAT_DATA)->SendMessage(EM_LINEINDEX, 1)), from + 2);
  EXPECT_EQ(
      static_cast<int>(Item(IDC_STAT_DATA)->SendMessage(EM_LINEINDEX, static_cast<WPARAM>(-1))),
      from + 2);
  mfc::testing::PressKey(VK_BACK);
  EXPECT_EQ(Now(IDC_STAT_DATA), line);
  // Pasting lines over a stretch of the line, the first one empty.
  Caret(IDC_STAT_DATA, from);
  for (int i = 0; i < 200; ++i) mfc::testing::PressKey(VK_RIGHT, MK_SHIFT);
  clipboard_.text = "\r\n12 34\r\n" + line.substr(0, 5000);
  mfc::testing::PressKey('V', MK_CONTROL);
  std::string pasted = line;
  pasted.replace(from, 200, "\r\n12 34\r\n" + line.substr(0, 5000));
  EXPECT_EQ(Now(IDC_STAT_DATA), pasted);
  EXPECT_EQ(static_cast<int>(Item(IDC_STAT_DATA)->SendMessage(EM_GETLINECOUNT)), 3);
  mfc::testing::PressKey('Z', MK_CONTROL);
  EXPECT_EQ(Now(IDC_STAT_DATA), line);
  // Typing a long stretch into the line keeps every character in its place.
  Caret(IDC_STAT_DATA, from);
  std::string typed = line;
  for (int i = 0; i < 400; ++i) {
    const char digit[2] = {static_cast<char>('0' + i % 10), 0};
    mfc::testing::TypeText(digit);
    typed.insert(static_cast<size_t>(from + i), digit);
  }
  EXPECT_EQ(Now(IDC_STAT_DATA), typed);
  EXPECT_EQ(SelectionStart(IDC_STAT_DATA), from + 400);
}

TEST_F(LongLineEditTest, ThePageComputesFromTheLongLineAsWritten) {
  Open(ID_SHOW_STATISTICS, 6);
  std::string line;
  for (int i = 0; i < 20000; ++i) line += "1 ";
  Paste(IDC_STAT_DATA, line);
  Caret(IDC_STAT_DATA, static_cast<int>(line.size()));
  mfc::testing::TypeText("3");
  Choose(IDC_STAT_KIND, 2);  // the sum
  Press(IDC_STAT_COMPUTE);
  EXPECT_EQ(Text(IDC_STAT_RESULT), "20003");
}

// The edit against a plain model of the text, the selection and the caret,
// through random keys in a stretch of a long line where pieces meet: in the
// statistics edit from six seeds, and from three in the graph's, filled to a
// few bytes short of its limit of 30,000 so that many keys are refused.
struct RandomRun {
  UINT command;
  int page;
  int edit;
  int bytes;  // the line put in first
  int limit;  // 0: none
  int seed;
};
const RandomRun kRandomRuns[] = {
    {ID_SHOW_STATISTICS, 6, IDC_STAT_DATA, 6000, 0, 1},
    {ID_SHOW_STATISTICS, 6, IDC_STAT_DATA, 6000, 0, 2},
    {ID_SHOW_STATISTICS, 6, IDC_STAT_DATA, 6000, 0, 3},
    {ID_SHOW_STATISTICS, 6, IDC_STAT_DATA, 6000, 0, 4},
    {ID_SHOW_STATISTICS, 6, IDC_STAT_DATA, 6000, 0, 5},
    {ID_SHOW_STATISTICS, 6, IDC_STAT_DATA, 6000, 0, 6},
    {ID_SHOW_GRAPH, 8, IDC_GRAPH_MATRIX, 29990, 30000, 1},
    {ID_SHOW_GRAPH, 8, IDC_GRAPH_MATRIX, 29990, 30000, 2},
    {ID_SHOW_GRAPH, 8, IDC_GRAPH_MATRIX, 29990, 30000, 3},
};

class RandomKeys : public LongLineEditTest, public ::testing::WithParamInterface<RandomRun> {};
TEST_P(RandomKeys, AgreeWithAModelOfTheText) {
  const RandomRun& run = GetParam();
  Open(run.command, run.page);
  const int id = run.edit;
  std::string text = OneLine(run.bytes).substr(0, static_cast<size_t>(run.bytes));  // "\n" breaks
  Paste(id, text);
  int anchor = static_cast<int>(text.size());
  int caret = anchor;
  auto bytes = [&](int position) {
    return position + static_cast<int>(std::count(text.begin(), text.begin() + position, '\n'));
  };
  auto replace = [&](const std::string& with) {
    const int from = std::min(anchor, caret);
    text.replace(static_cast<size_t>(from), static_cast<size_t>(std::abs(caret - anchor)), with);
    anchor = caret = from + static_cast<int>(with.size());
  };
  std::mt19937 random(run.seed);
  for (int step = 0; step < 2000; ++step) {
    const std::string before = text;
    const int anchor_before = anchor;
    const int caret_before = caret;
    const int length = static_cast<int>(text.size());
    const bool selected = anchor != caret;
    const unsigned choice = random() % 12;
    if (choice == 0) {  // the caret somewhere in the stretch
      anchor = caret = std::min(length, 2900 + static_cast<int>(random() % 300));
      Item(id)->SendMessage(EM_SETSEL, static_cast<WPARAM>(bytes(caret)), bytes(caret));
    } else if (choice <= 3) {
      const char typed[2] = {static_cast<char>('0' + random() % 10), 0};
      mfc::testing::TypeText(typed);
      replace(typed);
    } else if (choice == 4) {
      mfc::testing::PressKey(VK_BACK);
      if (selected) {
        replace("");
      } else if (caret > 0) {
        text.erase(static_cast<size_t>(caret - 1), 1);
        anchor = --caret;
      }
    } else if (choice == 5) {
      mfc::testing::PressKey(VK_DELETE);
      if (selected)
        replace("");
      else if (caret < length)
        text.erase(static_cast<size_t>(caret), 1);
    } else if (choice == 6 && random() % 4 == 0) {
      mfc::testing::PressKey(VK_RETURN);
      replace("\n");
    } else if (choice == 7 && !selected) {
      mfc::testing::PressKey(VK_RIGHT);
      anchor = caret = std::min(caret + 1, length);
    } else if (choice == 8 && !selected) {
      mfc::testing::PressKey(VK_LEFT);
      anchor = caret = std::max(caret - 1, 0);
    } else if (choice == 9) {
      mfc::testing::PressKey(VK_RIGHT, MK_SHIFT);
      caret = std::min(caret + 1, length);
    } else if (choice == 10) {
      mfc::testing::PressKey(VK_LEFT, MK_SHIFT);
      caret = std::max(caret - 1, 0);
    } else if (choice == 11 && random() % 4 == 0) {
      std::string pasted = random() % 2 ? "\n5 6" : text.substr(0, 200 + random() % 1500);
      if (run.limit > 0) {
        // What the limit leaves room for: the paste is cut, never refused.
        pasted = "5 6 7 8 9 ";
        const int room = run.limit - bytes(length) + bytes(std::max(anchor, caret)) -
                         bytes(std::min(anchor, caret));
        pasted.resize(static_cast<size_t>(std::clamp(room, 0, 10)));
      }
      std::string as_edit_text;
      for (char c : pasted) as_edit_text += c == '\n' ? std::string("\r\n") : std::string(1, c);
      clipboard_.text = as_edit_text.c_str();
      mfc::testing::PressKey('V', MK_CONTROL);
      replace(pasted);
    }
    if (run.limit > 0 && bytes(static_cast<int>(text.size())) > run.limit) {
      // Refused: the text and the selection stay as they were.
      text = before;
      anchor = anchor_before;
      caret = caret_before;
    }
    std::string expected;
    for (char c : text) expected += c == '\n' ? std::string("\r\n") : std::string(1, c);
    ASSERT_EQ(Now(id), expected) << "step " << step << ", choice " << choice;
    ASSERT_EQ(SelectionStart(id), bytes(std::min(anchor, caret))) << "step " << step;
    ASSERT_EQ(SelectionEnd(id), bytes(std::max(anchor, caret))) << "step " << step;
    ASSERT_EQ(mfc::testing::AccessibleTextOf(Item(id)).caret, caret) << "step " << step;
  }
}

INSTANTIATE_TEST_SUITE_P(Runs, RandomKeys, ::testing::ValuesIn(kRandomRuns));

}  // namespace
