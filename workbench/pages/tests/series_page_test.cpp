// SPDX-License-Identifier: GPL-3.0-or-later
// The series page as a user drives it: sums and products typed in and
// computed with Enter or the buttons, the refusals, and a long series left
// through its progress window.
#include <cstdlib>
#include <string>

#include "platform/crt/number_read.h"
#include "platform/win32/codepage.h"
#include "workbench/pages/tests/calculus_page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

using mfc::testing::Click;
using mfc::testing::PressKey;

struct Group {
  int start, end, term, step, button, result;
};
const Group kSum = {IDC_SERIES_SUM_START, IDC_SERIES_SUM_END, IDC_SERIES_SUM_TERM,
                    IDC_SERIES_SUM_STEP,  IDC_SERIES_SUM,     IDC_SERIES_SUM_RESULT};
const Group kProduct = {IDC_SERIES_PRODUCT_START, IDC_SERIES_PRODUCT_END,
                        IDC_SERIES_PRODUCT_TERM,  IDC_SERIES_PRODUCT_STEP,
                        IDC_SERIES_PRODUCT,       IDC_SERIES_PRODUCT_RESULT};

class SeriesPageTest : public FieldPageTest {
 protected:
  void SetUp() override {
    FieldPageTest::SetUp();
    Open(ID_SHOW_SERIES, 4);
  }

  void FillGroup(const Group& g, const char* start, const char* end, const char* term,
                 const char* step) {
    Fill(g.start, start);
    Fill(g.end, end);
    Fill(g.term, term);
    Fill(g.step, step);
  }

  // Fills the group and presses Enter in its term.
  CString Compute(const Group& g, const char* start, const char* end, const char* term,
                  const char* step = "1") {
    FillGroup(g, start, end, term, step);
    EnterIn(g.term);
    return Text(g.result);
  }
};

TEST_F(SeriesPageTest, FieldsStartWithTheirInitialValues) {
  for (const Group& g : {kSum, kProduct}) {
    EXPECT_EQ(Text(g.start), "0");
    EXPECT_EQ(Text(g.end), "0");
    EXPECT_EQ(Text(g.term), "");
    EXPECT_EQ(Text(g.step), "1");
    EXPECT_EQ(Text(g.result), "");
  }
}

TEST_F(SeriesPageTest, SumsAndProducts) {
  struct Case {
    const Group& group;
    const char* start;
    const char* end;
    const char* term;
    const char* step;
    const char* shown;
  };
  const Case cases[] = {
      {kSum, "1", "10", "x", "1", "55"},
      {kProduct, "1", "5", "x", "1", "120"},
      {kSum, "5", "1", "x+", "1", "0"},  // start above end: no term, not even a malformed one
      {kProduct, "5", "1", "x+", "1", "1"},
      {kSum, "3", "3", "x^2", "1", "9"},      // exactly one term
      {kSum, "0", "0.3", "x", "0.1", "0.3"},  // the fourth abscissa lies just above 0.3
      {kSum, "0", "1", "x", "0.1", "5.5"},    // the eleventh just below 1
      {kSum, "1", "2", "x", "0.5", "4.5"},    // 1, 1.5 and 2
      {kSum, "-1", "1", "1/x", "1", "除数为零错误"},
      {kProduct, "1", "171", "x", "1", "运算结果无意义"},
      {kSum, "1", "3", "X", "1", "表达式输入错误"},
      {kSum, "1", "1.0", "x", "1.0", "1"},
  };
  mfc::testing::MessageBoxRecorder boxes;
  for (const Case& c : cases) {
    EXPECT_EQ(Compute(c.group, c.start, c.end, c.term, c.step), c.shown)
        << c.term << " from " << c.start << " to " << c.end << " step " << c.step;
  }
  EXPECT_TRUE(boxes.shown.empty());
  // Doubles are written back with 15 digits: "1.0" reads "1".
  EXPECT_EQ(Text(kSum.end), "1");
  EXPECT_EQ(Text(kSum.step), "1");
  // 170! is finite.
  CString factorial = Compute(kProduct, "1", "170", "x");
  EXPECT_NEAR(std::atof(factorial) / 7.257415615307994e306, 1.0, 1e-12) << factorial.str();
}

// A result, and every field written back, shows from its first character:
// the minus sign of a negative sum and the leading digits of a long limit.
TEST_F(SeriesPageTest, ResultsAndFieldsShowTheirStart) {
  EXPECT_EQ(Compute(kSum, "1", "1000", "-1/x^2"), "-1.64393456668156");
  EXPECT_TRUE(mfc::testing::AccessibleCharacterShown(Item(kSum.result), 0));
  Compute(kSum, "1", "3000000000", "0", "1000000000");
  EXPECT_EQ(Text(kSum.end), "3000000000");
  EXPECT_TRUE(mfc::testing::AccessibleCharacterShown(Item(kSum.end), 0));
}

TEST_F(SeriesPageTest, RefusalsKeepTheResultAndWriteTheFieldsBack) {
  Compute(kSum, "1", "10", "x");
  struct Case {
    const char* term;
    const char* step;
    const char* message;
  };
  const Case cases[] = {
      {"", "1", "请输入表达式"},
      {"x", "0", "步长值必须为正数"},
      {"x", "-1", "步长值必须为正数"},
      {"x", "1e-300", "步长值太小，x无法到达终值"},
  };
  for (const Case& c : cases) {
    mfc::testing::MessageBoxRecorder boxes;
    FillGroup(kSum, "1", "10", c.term, c.step);
    Click(Item(kSum.button));
    ASSERT_EQ(boxes.shown.size(), 1u) << c.term << ", " << c.step;
    EXPECT_EQ(boxes.shown[0].text, c.message);
    EXPECT_EQ(boxes.shown[0].caption, "Mathloom");
    EXPECT_EQ(Text(kSum.result), "55");
  }
  EXPECT_EQ(Text(kSum.step), "1e-300");
}

// The exchange runs product start, end, term, sum start, end, term, steps:
// a field that does not parse stops it there.
TEST_F(SeriesPageTest, AFieldThatDoesNotParseKeepsItsValueAndThoseAfterIt) {
  Compute(kSum, "1", "4", "x");
  Fill(kProduct.start, "2");
  Fill(kSum.start, "3");
  Fill(kSum.end, "many");
  Fill(kSum.term, "x^2");
  mfc::testing::MessageBoxRecorder boxes;
  EnterIn(kSum.term);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, win32::Utf8ToGbk(crt::kPromptNumberUtf8).c_str());
  // x from 3 (taken) to 4 (kept) with the term x (kept).
  EXPECT_EQ(Text(kSum.result), "7");
  EXPECT_EQ(Text(kSum.start), "3");
  EXPECT_EQ(Text(kSum.end), "4");
  EXPECT_EQ(Text(kSum.term), "x");
  EXPECT_EQ(Text(kProduct.start), "2");
}

TEST_F(SeriesPageTest, EnterComputesTheGroupOfTheFocusedControl) {
  FillGroup(kSum, "1", "4", "x", "1");
  FillGroup(kProduct, "1", "4", "x", "1");
  for (const Group* g : {&kSum, &kProduct}) {
    const Group& other = g == &kSum ? kProduct : kSum;
    const char* expected = g == &kSum ? "10" : "24";
    for (int id : {g->start, g->end, g->term, g->step, g->button, g->result}) {
      page_->SetDlgItemText(g->result, "");
      page_->SetDlgItemText(other.result, "");
      EnterIn(id);
      EXPECT_EQ(Text(g->result), expected) << id;
      EXPECT_EQ(Text(other.result), "") << id;
    }
  }
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(page_->IsWindowVisible());
}

// 9·10^15 terms: the progress window shows how far x has come; Cancel or
// Escape there leaves the page as it was before the key.
TEST_F(SeriesPageTest, ALongSeriesCanBeCancelled) {
  Compute(kSum, "1", "10", "x");
  FillGroup(kSum, "0", "9e15", "x", "1");
  page_probe::PaintCounter paints(page_);
  int paints_while_computing = 0;
  CString caption;
  int position = -1;
  mfc::testing::MessageBoxRecorder boxes;
  bool shown = CancelWhenProgressShows(
      [&] { EnterIn(kSum.step); },
      [&](CDialog& progress) {
        caption = mfc::testing::WindowText(&progress);
        int before = paints.Paints();
        page_->Invalidate();
        mfc::testing::ProcessUntil([&] { return paints.Paints() > before; });
        paints_while_computing = paints.Paints() - before;
        position = static_cast<int>(progress.SendDlgItemMessage(IDC_PROGRESS_BAR, PBM_GETPOS));
      });
  ASSERT_TRUE(shown);
  EXPECT_EQ(caption, "求和");
  EXPECT_GT(paints_while_computing, 0);
  EXPECT_EQ(position, 0);  // a few million terms of 9·10^15
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(Text(kSum.end), "9e15");
  EXPECT_EQ(Text(kSum.result), "");  // 55 was the sum of the fields before
  EXPECT_EQ(mfc::testing::FocusId(), kSum.step);
  // Escape in the progress window of the product does the same.
  FillGroup(kProduct, "0", "9e15", "1", "1");
  EXPECT_TRUE(CancelWhenProgressShows([&] { Click(Item(kProduct.button)); }, [](CDialog&) {},
                                      LeaveBy::kEscape));
  EXPECT_EQ(Text(kProduct.result), "");
  EXPECT_EQ(Text(kProduct.end), "9e15");
  EXPECT_EQ(Compute(kSum, "1", "100", "x"), "5050");
}

}  // namespace
