// SPDX-License-Identifier: GPL-3.0-or-later
// The polynomial page as a user meets it: a product typed or pasted, the
// compute button that turns into a stop button while the worker runs, the
// product as one line, its number of terms and the rich edit whose exponent
// digits stand raised and smaller, checked run by run.
#include "workbench/pages/polynomial_page.h"

#include <ostream>
#include <string>
#include <vector>

#include "workbench/pages/tests/page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

using mfc::testing::Click;
using mfc::testing::ClipboardRecorder;
using mfc::testing::ItemText;
using mfc::testing::MessageBoxRecorder;
using mfc::testing::PressKey;
using mfc::testing::TypeText;

// A stretch of the rich edit's text in one format.
struct RichRun {
  std::string text;
  LONG height;
  LONG offset;
  bool operator==(const RichRun& o) const {
    return text == o.text && height == o.height && offset == o.offset;
  }
};

std::ostream& operator<<(std::ostream& out, const RichRun& run) {
  return out << '"' << run.text << "\" " << run.height << '/' << run.offset;
}

// Main-row text and raised exponent digits, as the page should show them.
RichRun Main(const char* text) {
  return {text, 200, 0};
}
RichRun Raised(const char* text) {
  return {text, 150, 100};
}

// What the rich edit shows for a product line: a space on each side of the
// signs between terms, and the digits after a letter (its exponent) raised.
std::vector<RichRun> ExpectedRuns(const std::string& line) {
  std::vector<RichRun> runs;
  const auto add = [&runs](char c, bool raised) {
    const RichRun format = raised ? Raised("") : Main("");
    if (runs.empty() ||
        !(runs.back().height == format.height && runs.back().offset == format.offset))
      runs.push_back(format);
    runs.back().text += c;
  };
  bool exponent = false;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if ((c == '+' || c == '-') && i > 0) {
      add(' ', false);
      add(c, false);
      add(' ', false);
      exponent = false;
    } else if (c >= '0' && c <= '9') {
      add(c, exponent);
    } else {
      exponent = c >= 'a' && c <= 'z';
      add(c, false);
    }
  }
  return runs;
}

// letter - letter2 + letter3 - ..., every tenth power with its number as
// coefficient (- 10 letter10 ...) when asked.
std::string AlternatingPowers(char letter, int count, bool coefficients) {
  std::string text(1, letter);
  for (int k = 2; k <= count; ++k) {
    text += k % 2 ? "+" : "-";
    if (coefficients && k % 10 == 0) text += std::to_string(k);
    text += std::string(1, letter) + std::to_string(k);
  }
  return text;
}

std::string Repeated(const std::string& term, int count) {
  std::string text = term;
  for (int i = 1; i < count; ++i) text += "+" + term;
  return text;
}

// letter + letter2 + ... + letter^count
std::string Powers(char letter, int count) {
  std::string text(1, letter);
  for (int k = 2; k <= count; ++k) text += "+" + std::string(1, letter) + std::to_string(k);
  return text;
}

// (a + a + ... ) times itself: about 1.5 million pair products into one
// term, tens of milliseconds of work and more under the sanitizers.
const std::string kLongProduct = Repeated("a", 1249) + "*" + Repeated("a", 1249);

class PolynomialPageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    page_ = ShowPage(ID_SHOW_POLYNOMIAL, 10);
    input_ = static_cast<CEdit*>(page_->GetDlgItem(IDC_POLY_INPUT));
    button_ = page_->GetDlgItem(IDC_POLY_COMPUTE);
    rich_ = static_cast<CRichEditCtrl*>(page_->GetDlgItem(IDC_POLY_RICH_RESULT));
  }

  // Replaces the input as a user does: select everything, delete, paste.
  void EnterInput(const std::string& text) {
    ClipboardRecorder clipboard;
    clipboard.text = text.c_str();
    input_->SetFocus();
    input_->SetSel(0, -1);
    PressKey(VK_DELETE);
    if (!text.empty()) PressKey('V', MK_CONTROL);
  }

  void Compute() { Click(button_); }
  // The button's command, handled at once with no events run after it: a
  // worker's report can then only wait in the queue until the test runs them.
  void ComputeWithoutEvents() {
    page_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_POLY_COMPUTE, BN_CLICKED),
                       reinterpret_cast<LPARAM>(button_->GetSafeHwnd()));
  }
  bool WaitForTheWorkersReport() {
    return mfc::testing::WaitUntil([&] { return mfc::testing::SendersWaitingFor(page_) == 1; });
  }

  // Lets the worker run until the page is idle again.
  bool WaitUntilIdle() {
    return mfc::testing::ProcessUntil(
        [&] { return ItemText(page_, IDC_POLY_COMPUTE) == "计算(&P)"; });
  }

  // Computes the input to the end.
  void Multiply(const std::string& text) {
    EnterInput(text);
    Compute();
    ASSERT_TRUE(WaitUntilIdle()) << text;
  }

  std::string Result() const { return ItemText(page_, IDC_POLY_RESULT).str(); }
  std::string Terms() const { return ItemText(page_, IDC_POLY_TERMS).str(); }
  std::string RichText() const { return ItemText(page_, IDC_POLY_RICH_RESULT).str(); }

  // The rich edit's text cut into runs of one format, read character by
  // character through its selection, as a screen reader would ask it; every
  // character must be in Arial with the ANSI character set.
  std::vector<RichRun> RichRuns() const {
    std::vector<RichRun> runs;
    const std::string text = RichText();
    for (long i = 0; i < static_cast<long>(text.size()); ++i) {
      rich_->SetSel(i, i + 1);
      CHARFORMAT format{};
      DWORD mask = rich_->GetSelectionCharFormat(format);
      EXPECT_EQ(mask & (CFM_SIZE | CFM_OFFSET | CFM_FACE | CFM_CHARSET),
                CFM_SIZE | CFM_OFFSET | CFM_FACE | CFM_CHARSET);
      EXPECT_STREQ(format.szFaceName, "Arial") << i;
      EXPECT_EQ(format.bCharSet, ANSI_CHARSET) << i;
      if (runs.empty() || runs.back().height != format.yHeight ||
          runs.back().offset != format.yOffset) {
        runs.push_back({"", format.yHeight, format.yOffset});
      }
      runs.back().text += text[i];
    }
    return runs;
  }

  CDialog* page_ = nullptr;
  CEdit* input_ = nullptr;
  CWnd* button_ = nullptr;
  CRichEditCtrl* rich_ = nullptr;
};

TEST_F(PolynomialPageTest, TheWorkedExampleShowsTheLineTheCountAndRaisedExponents) {
  MessageBoxRecorder boxes;
  input_->SetFocus();
  TypeText("a2-b2*x2y3-xy2");
  Compute();  // the button's 停止 while a worker runs: the stop test's long product
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Result(), "a2x2y3-a2xy2-b2x2y3+b2xy2");
  EXPECT_EQ(Terms(), "4");
  EXPECT_EQ(RichText(), "a2x2y3 - a2xy2 - b2x2y3 + b2xy2");
  const std::vector<RichRun> expected = {
      Main("a"),   Raised("2"), Main("x"),    Raised("2"),  Main("y"),   Raised("3"), Main(" - a"),
      Raised("2"), Main("xy"),  Raised("2"),  Main(" - b"), Raised("2"), Main("x"),   Raised("2"),
      Main("y"),   Raised("3"), Main(" + b"), Raised("2"),  Main("xy"),  Raised("2")};
  EXPECT_EQ(RichRuns(), expected);
  // On the screen the exponent stands above the letter's baseline.
  CRect letter = page_probe::CharacterInk(rich_, 0);
  CRect exponent = page_probe::CharacterInk(rich_, 1);
  ASSERT_FALSE(letter.IsRectEmpty());
  ASSERT_FALSE(exponent.IsRectEmpty());
  EXPECT_LE(exponent.bottom, letter.bottom - 3);
  // A screen reader is told which characters are exponents.
  const auto align_at = [this](int offset) {
    const std::string attributes = mfc::testing::AccessibleAttributesAt(rich_, offset);
    const size_t at = attributes.find("vertical-align:");
    if (at == std::string::npos) return std::string();
    return attributes.substr(at + 15, attributes.find(';', at) - at - 15);
  };
  EXPECT_EQ(align_at(0), "baseline");   // a
  EXPECT_EQ(align_at(1), "super");      // its 2
  EXPECT_EQ(align_at(6), "baseline");   // the space before " - "
  EXPECT_EQ(align_at(10), "super");     // the 2 of a in a2xy2
  EXPECT_EQ(align_at(11), "baseline");  // its x
}

TEST_F(PolynomialPageTest, ChainsAndSmallCasesShowTheirProducts) {
  struct Case {
    const char* input;
    const char* line;
    const char* terms;
    const char* rich;
  };
  const Case cases[] = {
      {"a+b*a+b*a+b", "a3+3a2b+3ab2+b3", "4", "a3 + 3a2b + 3ab2 + b3"},
      {"a*", "", "0", ""},
      {"*a", "", "0", ""},
      {"2*-3", "-6", "1", "-6"},
      {"m2n-b3*xy", "-b3xy+m2nxy", "2", "-b3xy + m2nxy"},
  };
  MessageBoxRecorder boxes;
  for (const Case& c : cases) {
    Multiply(c.input);
    EXPECT_EQ(Result(), c.line) << c.input;
    EXPECT_EQ(Terms(), c.terms) << c.input;
    EXPECT_EQ(RichText(), c.rich) << c.input;
  }
  EXPECT_TRUE(boxes.shown.empty());
  Multiply("a+b*a+b*a+b");
  EXPECT_EQ(RichRuns(),
            (std::vector<RichRun>{Main("a"), Raised("3"), Main(" + 3a"), Raised("2"),
                                  Main("b + 3ab"), Raised("2"), Main(" + b"), Raised("3")}));
  // A raised digit is painted smaller than the same digit in the main row.
  CRect main_three = page_probe::CharacterInk(rich_, 5);
  CRect raised_three = page_probe::CharacterInk(rich_, 1);
  ASSERT_FALSE(main_three.IsRectEmpty());
  ASSERT_FALSE(raised_three.IsRectEmpty());
  EXPECT_LT(raised_three.Height(), main_three.Height() * 9 / 10);
  EXPECT_LT(raised_three.bottom, main_three.bottom - 2);
}

// A line that holds raised digits is as tall as they need: each digit shows
// whole, on the first line within the edit and on a wrapped line clear of the
// line above, while the lines without raised digits keep the height of plain
// text. The product of two sets of distinct letters has no exponent; with a2
// and b2 in the first factor its first terms have them, and the rest not.
TEST_F(PolynomialPageTest, RaisedDigitsShowWholeAndOnlyTheirLinesGrowTaller) {
  const std::string first_letters = "c+d+e+f+g+h+i+j+k+l+m";
  const std::string second_factor = "n+o+p+q+r+s+t+u+v+w+x+y+z";
  Multiply("a+b+" + first_letters + "*" + second_factor);
  const std::vector<int> plain = page_probe::LineTopOfEachCharacter(rich_);
  std::vector<int> plain_tops;
  for (int top : plain) {
    if (plain_tops.empty() || plain_tops.back() != top) plain_tops.push_back(top);
  }
  ASSERT_GE(plain_tops.size(), 3u);
  const int plain_pitch = plain_tops[1] - plain_tops[0];
  for (size_t k = 2; k < plain_tops.size(); ++k)
    EXPECT_EQ(plain_tops[k] - plain_tops[k - 1], plain_pitch);

  Multiply("a2+b2+" + first_letters + "*" + second_factor);
  std::vector<bool> raised;
  for (const RichRun& run : RichRuns())
    raised.insert(raised.end(), run.text.size(), run.offset > 0);
  rich_->SetSel(0, 0);  // back at the top, where the reading left the caret at the end
  const std::vector<int> tops = page_probe::LineTopOfEachCharacter(rich_);
  ASSERT_EQ(tops.size(), raised.size());

  int digits_seen = 0;
  int wrapped_digit = -1;
  CRect wrapped_ink;
  for (int i = 0; i < static_cast<int>(raised.size()); ++i) {
    if (!raised[i]) continue;
    const page_probe::ShownGlyph glyph = page_probe::ShownGlyphRows(rich_, i);
    if (glyph.shown_rows == 0) continue;  // a digit that ends its line
    ++digits_seen;
    if (wrapped_digit < 0 && tops[i] != tops[0]) {
      wrapped_digit = i;
      wrapped_ink = glyph.ink;
    }
    EXPECT_EQ(glyph.shown_rows, glyph.glyph_rows) << "digit " << i << " on the line at " << tops[i];
  }
  EXPECT_GE(digits_seen, 20);
  // A click on the top of a raised digit of a wrapped line puts the caret at
  // that digit, not into the line above.
  ASSERT_GE(wrapped_digit, 0);
  Click(rich_, CPoint(wrapped_ink.left, wrapped_ink.top));
  long start = -1, end = -1;
  rich_->GetSel(start, end);
  EXPECT_EQ(start, wrapped_digit);
  EXPECT_EQ(end, wrapped_digit);

  struct Line {
    int top;
    bool holds_raised;
  };
  std::vector<Line> lines;
  for (size_t i = 0; i < tops.size(); ++i) {
    if (lines.empty() || lines.back().top != tops[i]) lines.push_back({tops[i], false});
    lines.back().holds_raised = lines.back().holds_raised || raised[i];
  }
  int taller = 0, kept = 0;
  for (size_t k = 1; k < lines.size(); ++k) {
    const int pitch = lines[k].top - lines[k - 1].top;
    if (lines[k].holds_raised) {
      ++taller;
      EXPECT_GT(pitch, plain_pitch) << "line " << k;
    } else {
      ++kept;
      EXPECT_EQ(pitch, plain_pitch) << "line " << k;
    }
  }
  EXPECT_TRUE(lines[0].holds_raised);
  EXPECT_GE(taller, 1);
  EXPECT_GE(kept, 2);
}

TEST_F(PolynomialPageTest, RefusedInputsAndOverflowsKeepTheResultShown) {
  MessageBoxRecorder boxes;
  Multiply("a+b*a-b");
  const std::string powers = Powers('x', 70) + "*" + Powers('y', 70);
  struct Case {
    std::string input;
    const char* message;
  };
  const Case cases[] = {
      {"", "请输入多项式。"},
      {"a+B", "表达式输入不正确。"},
      {"(a+b)*c", "表达式输入不正确。"},
      {"a + b", "表达式输入不正确。"},
      // 4900 terms in 49,000 columns is too long for a product that is multiplied on.
      {powers + "*1", "表达式项数过多，计算溢出。"},
  };
  for (const Case& c : cases) {
    boxes.shown.clear();
    Multiply(c.input);
    ASSERT_EQ(boxes.shown.size(), 1u) << c.input;
    EXPECT_EQ(boxes.shown[0].text, c.message) << c.input;
    EXPECT_EQ(boxes.shown[0].caption, "Mathloom");
    EXPECT_EQ(boxes.shown[0].type & MB_TYPEMASK, MB_OK);
    EXPECT_EQ(Result(), "a2-b2") << c.input;
    EXPECT_EQ(Terms(), "2") << c.input;
    EXPECT_EQ(RichText(), "a2 - b2") << c.input;
  }
}

TEST_F(PolynomialPageTest, TheInputHoldsAtMost5000Characters) {
  MessageBoxRecorder boxes;
  EnterInput(std::string(4990, 'a') + "*" + std::string(9, 'b'));
  EXPECT_EQ(ItemText(page_, IDC_POLY_INPUT).GetLength(), 5000);
  TypeText("b");
  EXPECT_EQ(ItemText(page_, IDC_POLY_INPUT).GetLength(), 5000);
}

TEST_F(PolynomialPageTest, OnlyTheLastProductMayPass9000Columns) {
  MessageBoxRecorder boxes;
  // 900 terms in under 9000 columns, then times z + 1: 1800 terms.
  Multiply(Powers('x', 30) + "*" + Powers('y', 30) + "*z+1");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Terms(), "1800");
  EXPECT_GT(RichText().size(), 9000u);
  EXPECT_EQ(Result().substr(0, 15), "x30y30z+x30y30+");

  // The largest product the engine lays out: 4900 terms, about 49,000 columns.
  Multiply(Powers('x', 70) + "*" + Powers('y', 70));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Terms(), "4900");
  const std::string rich = RichText();
  EXPECT_EQ(rich.substr(0, 24), "x70y70 + x70y69 + x70y68");
  EXPECT_EQ(rich.substr(rich.size() - 11), " + xy2 + xy");
}

// The largest products the page shows, about 43,000 characters in some
// 19,000 stretches: every character in the format its line calls for, and
// painted, scrolled to the end as the filling leaves it, exactly as the same
// text and formats inserted one stretch after the other.
TEST_F(PolynomialPageTest, TheLargestProductsShowTheirFormatsAndPaintAsFilledRunByRun) {
  MessageBoxRecorder boxes;
  const std::string products[] = {
      Powers('x', 70) + "*" + Powers('y', 70),
      AlternatingPowers('x', 70, true) + "*" + AlternatingPowers('y', 70, false)};
  for (const std::string& product : products) {
    Multiply(product);
    ASSERT_TRUE(boxes.shown.empty()) << product.substr(0, 20);
    ASSERT_EQ(Terms(), "4900") << product.substr(0, 20);
    const page_probe::PaintedPixels filled = page_probe::PaintedNow(rich_);
    page_probe::RefillRunByRun(rich_);
    EXPECT_TRUE(page_probe::PaintedNow(rich_) == filled) << product.substr(0, 20);
    EXPECT_EQ(RichRuns(), ExpectedRuns(Result())) << product.substr(0, 20);
  }
}

// A screen reader goes through the largest result stretch by stretch, each
// stretch where the one before it ends, and hears every exponent as raised.
TEST_F(PolynomialPageTest, AScreenReaderReadsTheFormatOfEveryStretchOfTheLargestProduct) {
  Multiply(Powers('x', 70) + "*" + Powers('y', 70));
  ASSERT_EQ(Terms(), "4900");
  const int length = mfc::testing::AccessibleTextOf(rich_).length;
  const std::string text = mfc::testing::AccessibleTextPiece(rich_, 0, length).str();
  ASSERT_EQ(static_cast<int>(text.size()), length);
  std::vector<RichRun> heard;
  for (int offset = 0; offset < length;) {
    const mfc::testing::AccessibleAttributeRun run =
        mfc::testing::AccessibleAttributeRunAt(rich_, offset);
    ASSERT_EQ(run.start, offset);
    ASSERT_GT(run.end, offset);
    const bool raised = run.attributes.find("vertical-align:super;") != std::string::npos;
    ASSERT_TRUE(raised || run.attributes.find("vertical-align:baseline;") != std::string::npos)
        << run.attributes;
    ASSERT_NE(run.attributes.find(raised ? "font-size:7.5pt;" : "font-size:10pt;"),
              std::string::npos)
        << offset << ' ' << run.attributes;
    // The middle of the stretch is told the same stretch.
    const int middle = offset + (run.end - offset) / 2;
    const mfc::testing::AccessibleAttributeRun again =
        mfc::testing::AccessibleAttributeRunAt(rich_, middle);
    ASSERT_EQ(again.start, run.start) << middle;
    ASSERT_EQ(again.end, run.end) << middle;
    ASSERT_EQ(again.attributes, run.attributes) << middle;
    RichRun format = raised ? Raised("") : Main("");
    format.text = text.substr(static_cast<size_t>(offset), static_cast<size_t>(run.end - offset));
    heard.push_back(format);
    offset = run.end;
  }
  EXPECT_EQ(heard, ExpectedRuns(Result()));
  EXPECT_GT(heard.size(), 19000u);
  // Past the text there is no stretch.
  const mfc::testing::AccessibleAttributeRun past =
      mfc::testing::AccessibleAttributeRunAt(rich_, length);
  EXPECT_EQ(past.attributes, "");
}

TEST_F(PolynomialPageTest, TheResultLinePastedBackWithAnotherFactorMultipliesOn) {
  MessageBoxRecorder boxes;
  Multiply("a2-b2*x2y3-xy2");
  ClipboardRecorder clipboard;
  CEdit* result = static_cast<CEdit*>(page_->GetDlgItem(IDC_POLY_RESULT));
  result->SetFocus();
  result->SetSel(0, -1);
  PressKey('C', MK_CONTROL);
  EXPECT_EQ(clipboard.text, "a2x2y3-a2xy2-b2x2y3+b2xy2");
  input_->SetFocus();
  input_->SetSel(0, -1);
  PressKey('V', MK_CONTROL);
  TypeText("*a+b");
  Compute();
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(Result(), "a3x2y3-a3xy2+a2bx2y3-a2bxy2-ab2x2y3+ab2xy2-b3x2y3+b3xy2");
  EXPECT_EQ(Terms(), "8");
  EXPECT_TRUE(boxes.shown.empty());
}

// The product shown belonged to the input before: a stop empties it.
TEST_F(PolynomialPageTest, StopReturnsToIdleAtOnceEmptiesTheResultAndNeverReports) {
  MessageBoxRecorder boxes;
  Multiply("a+b*a-b");
  EnterInput(kLongProduct);
  Compute();
  EXPECT_EQ(ItemText(page_, IDC_POLY_COMPUTE), "停止(&S)");
  // A screen reader still reads the result line by the button's usual caption.
  EXPECT_EQ(mfc::testing::Accessible(page_->GetDlgItem(IDC_POLY_RESULT)).name, "计算");
  Compute();
  EXPECT_EQ(ItemText(page_, IDC_POLY_COMPUTE), "计算(&P)");
  // Whatever the stopped worker still does, nothing of it reaches the page.
  mfc::testing::Process(300);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(Terms(), "0");
  EXPECT_EQ(RichText(), "");
}

TEST_F(PolynomialPageTest, AComputationStartsAgainRightAfterAStop) {
  MessageBoxRecorder boxes;
  EnterInput(kLongProduct);
  Compute();
  Compute();
  EnterInput("x+1*x-1");
  Compute();
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(Result(), "x2-1");
  // Stopped twice, then to the end: the long product's own result.
  EnterInput(kLongProduct);
  Compute();
  Compute();
  Compute();
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(Result(), "1560001a2");
  EXPECT_EQ(Terms(), "1");
  EXPECT_TRUE(boxes.shown.empty());
}

// A report that waits while the page has moved on (a stopped worker's, or
// one queued behind a restart) is read against the job that runs now: what
// that job found is what the page shows, whatever the waiting report says.
TEST_F(PolynomialPageTest, AWaitingReportIsReadAgainstTheRunningJobsOutcome) {
  MessageBoxRecorder boxes;
  // 1600 terms in more than 9000 columns, multiplied on: an overflow found at once.
  EnterInput(Powers('x', 40) + "*" + Powers('y', 40) + "*1");
  ComputeWithoutEvents();
  // The worker has found it and waits to hand over its report.
  ASSERT_TRUE(WaitForTheWorkersReport());
  page_->SendMessage(WM_POLY_RESULT, 0, 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, "表达式项数过多，计算溢出。");
  EXPECT_EQ(ItemText(page_, IDC_POLY_COMPUTE), "计算(&P)");
  mfc::testing::Process(100);
  EXPECT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(Result(), "");
}

// Enter and Escape go to the dialog manager: in the input (no line breaks of
// its own) Enter is the dialog's OK and Escape its cancel, and both leave the
// page as it is; Enter on the focused button presses it.
TEST_F(PolynomialPageTest, EnterAndEscapeLeaveThePageShownAndEnterPressesTheFocusedButton) {
  MessageBoxRecorder boxes;
  input_->SetFocus();
  TypeText("a+b*a+b");
  PressKey(VK_RETURN);
  PressKey(VK_ESCAPE);
  mfc::testing::Process(50);
  EXPECT_TRUE(page_->IsWindowVisible());
  EXPECT_EQ(ItemText(page_, IDC_POLY_INPUT), "a+b*a+b");
  EXPECT_EQ(Result(), "");
  EXPECT_TRUE(boxes.shown.empty());

  button_->SetFocus();
  PressKey(VK_RETURN);
  ASSERT_TRUE(WaitUntilIdle());
  EXPECT_EQ(Result(), "a2+2ab+b2");
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(page_->IsWindowVisible());
  EXPECT_EQ(Result(), "a2+2ab+b2");
}

// The program closed while a worker computes: the page stops it and waits for
// it, so nothing is written into a page that is gone and nothing is left
// running; the sanitizer builds watch for the rest.
TEST_F(PolynomialPageTest, ClosingTheProgramDuringAComputationEndsCleanly) {
  MessageBoxRecorder boxes;
  EnterInput(kLongProduct);
  Compute();
  frame_->SendMessage(WM_CLOSE);
  frame_ = nullptr;
  mfc::testing::Process();
  EXPECT_TRUE(boxes.shown.empty());
}

// Closed while the worker waits to hand over its report: the report is let go
// with the window.
TEST_F(PolynomialPageTest, ClosingTheProgramWhileTheWorkerReportsEndsCleanly) {
  MessageBoxRecorder boxes;
  EnterInput("a+b*a-b");
  ComputeWithoutEvents();
  ASSERT_TRUE(WaitForTheWorkersReport());
  frame_->SendMessage(WM_CLOSE);
  frame_ = nullptr;
  mfc::testing::Process();
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
