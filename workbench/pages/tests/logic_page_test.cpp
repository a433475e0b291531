// SPDX-License-Identifier: GPL-3.0-or-later
// The logic page as a user meets it: formulas typed into the two edits, the
// five buttons (clicked, or Enter while one has the focus), the truth table
// in its list, scrolled with the keys, the two tests' one message each and
// the normal forms in their boxes.
#include <string>

#include "workbench/actions/logic.h"
#include "workbench/pages/tests/page_fixture.h"

namespace {

using mfc::testing::AccessibleChildAt;
using mfc::testing::AccessibleChildCount;
using mfc::testing::Click;
using mfc::testing::ItemText;
using mfc::testing::MessageBoxRecorder;
using mfc::testing::PixelAt;
using mfc::testing::PressKey;
using mfc::testing::TypeText;

constexpr const char* kFormulaError = "公式输入错误。";

// Each test gets its own fixture, so the page's state, the list and the recorded boxes do not
// carry over from one test to the next. The helpers read page_ and table_, which stay null until
// SetUp has run. boxes_ is a member, so it exists before the page is shown.
class LogicPageTest : public PageTest {
 protected:
  // The base SetUp has to come first, since ShowPage works on what it prepares. The list is looked
  // up only once the page is there.
  void SetUp() override {
    PageTest::SetUp();
    page_ = ShowPage(ID_SHOW_LOGIC, 12);
    table_ = static_cast<CListBox*>(page_->GetDlgItem(IDC_LOGIC_TABLE));
  }

  // Types the formula into its edit as a user does, over what it held.
  void Type(int edit, const char* formula) {
    CWnd* control = page_->GetDlgItem(edit);
    control->SetFocus();
    // Clearing first makes an empty formula a usable case: nothing is typed after it, and the edit
    // stays empty.
    control->SetWindowText("");
    mfc::testing::TypeText(formula, control);
  }
  void Press(int button) {
    Click(page_->GetDlgItem(button));
    mfc::testing::Process();
  }
  // Row 0 is the header, so assignment n stands in row n + 1.
  CString Line(int line) const {
    CString text;
    table_->GetText(line, text);
    return text;
  }
  CString Form(int edit) const { return ItemText(page_, edit); }
  // Whether the control shows any dark ink (its text) along its middle line.
  bool ShowsText(int id) const {
    CWnd* control = page_->GetDlgItem(id);
    CRect client;
    control->GetClientRect(&client);
    for (int x = 0; x < client.Width(); ++x) {
      const COLORREF pixel = PixelAt(control, CPoint(x, client.Height() / 2));
      // The three channels must sum to less than 192, an average below 64 each. Black text (0)
      // counts, while mid grey (3 * 128 = 384) does not. Only one row of pixels is sampled, within
      // the client area, so the frame cannot pass for text.
      if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < 3 * 64) return true;
    }
    return false;
  }

  CDialog* page_ = nullptr;
  CListBox* table_ = nullptr;
  MessageBoxRecorder boxes_;
};

TEST_F(LogicPageTest, TheTableHeaderFollowsTheAlphabetAndEachLineAnAssignment) {
  // The letters are typed in reverse, so a header in order of occurrence would read B before A and
  // fail.
  Type(IDC_LOGIC_FORMULA1, "BvA");
  Press(IDC_LOGIC_TRUTH_TABLE);
  EXPECT_TRUE(boxes_.shown.empty());
  // Two variables give 2^2 = 4 assignments, and the header makes five rows.
  ASSERT_EQ(table_->GetCount(), 5);
  // A is the high bit of the count, so it changes slowest. Every variable takes a digit and two
  // spaces, and the result follows after two more.
  const char* lines[] = {"A  B  公式", "0  0    0", "0  1    1", "1  0    1", "1  1    1"};
  for (int line = 0; line < 5; ++line) {
    EXPECT_EQ(Line(line), lines[line]) << "line " << line;
    // The name given to accessibility clients must be the row's text too, not only what the list
    // box returns.
    EXPECT_EQ(AccessibleChildAt(table_, line).name, lines[line]) << "line " << line;
  }
  EXPECT_EQ(AccessibleChildCount(table_), 5);
}

TEST_F(LogicPageTest, EachTestShowsExactlyOneMessage) {
  struct Case {
    int button;
    const char* one;
    const char* two;
    const char* message;
  };
  // The pairs that fail do so on A=1, B=0: A>B is 0 there while B>A is 1, and A is 1 while A^B is
  // 0. An empty second formula and a doubled connective are errors, reported in a single box like
  // any answer.
  const Case cases[] = {
      {IDC_LOGIC_EQUIVALENCE, "A>B", "~AvB", "两公式等价。"},
      {IDC_LOGIC_EQUIVALENCE, "A>B", "B>A", "两公式不等价。"},
      // B occurs in formula two only, and changes nothing.
      {IDC_LOGIC_EQUIVALENCE, "A", "Av(B^~B)", "两公式等价。"},
      {IDC_LOGIC_IMPLICATION, "A^B", "A", "公式一蕴含公式二。"},
      {IDC_LOGIC_IMPLICATION, "A", "A^B", "公式一不蕴含公式二。"},
      {IDC_LOGIC_EQUIVALENCE, "A", "", kFormulaError},
      {IDC_LOGIC_IMPLICATION, "A^^B", "A", kFormulaError},
  };
  for (const Case& c : cases) {
    // The recorder accumulates, so without this the count of one would fail from the second case
    // on.
    boxes_.shown.clear();
    Type(IDC_LOGIC_FORMULA1, c.one);
    Type(IDC_LOGIC_FORMULA2, c.two);
    Press(c.button);
    ASSERT_EQ(boxes_.shown.size(), 1u) << c.one << " / " << c.two;
    EXPECT_EQ(boxes_.shown[0].text, c.message) << c.one << " / " << c.two;
    // The low four bits hold the button set; an icon flag in the higher bits would not matter
    // here.
    EXPECT_EQ(boxes_.shown[0].type & 0xF, static_cast<UINT>(MB_OK));
  }
}

TEST_F(LogicPageTest, TheNormalFormsListTheirTermsInCountingOrder) {
  struct Case {
    const char* formula;
    const char* conjunctive;
    const char* disjunctive;
  };
  // The conjunctive form has a term for each row where the formula is 0, negating the variables
  // that are 1; the disjunctive form has one for each row where it is 1, negating those that are
  // 0. A#B is 0 on 00 and 11, hence (AvB)^(~Av~B). Av~A is never 0, so its conjunctive form is
  // empty, which is a result and not an error.
  const Case cases[] = {
      {"AvB", "(AvB)", "(~A^B)v(A^~B)v(A^B)"},
      {"A#B", "(AvB)^(~Av~B)", "(~A^B)v(A^~B)"},
      {"Av~A", "", "(~A)v(A)"},
  };
  for (const Case& c : cases) {
    Type(IDC_LOGIC_FORMULA1, c.formula);
    Press(IDC_LOGIC_CONJUNCTIVE);
    Press(IDC_LOGIC_DISJUNCTIVE);
    // Both buttons are pressed before either box is read, so this also shows that the second
    // action leaves the first one's result alone.
    EXPECT_EQ(Form(IDC_LOGIC_CONJUNCTIVE_FORM), c.conjunctive) << c.formula;
    EXPECT_EQ(Form(IDC_LOGIC_DISJUNCTIVE_FORM), c.disjunctive) << c.formula;
  }
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(LogicPageTest, ANormalFormStaysInSightWhenItsBoxIsClicked) {
  // This formula gives one long and one short text: fifteen conjunctive terms, 177 characters in
  // all, against the single term (A^B^C^D).
  Type(IDC_LOGIC_FORMULA1, "A^B^C^D");
  Press(IDC_LOGIC_CONJUNCTIVE);
  Press(IDC_LOGIC_DISJUNCTIVE);
  for (int box : {IDC_LOGIC_CONJUNCTIVE_FORM, IDC_LOGIC_DISJUNCTIVE_FORM}) {
    ASSERT_TRUE(ShowsText(box)) << box;
    page_->GetDlgItem(box)->SetFocus();
    Click(page_->GetDlgItem(box));
    PressKey(VK_END);
    EXPECT_TRUE(ShowsText(box)) << box;
    PressKey(VK_HOME);
    EXPECT_TRUE(ShowsText(box)) << box;
  }
}

TEST_F(LogicPageTest, TheKeysWalkAlongANormalFormThatCannotBeChanged) {
  Type(IDC_LOGIC_FORMULA1, "A^B^C^D");
  Press(IDC_LOGIC_CONJUNCTIVE);
  auto* form = static_cast<CEdit*>(page_->GetDlgItem(IDC_LOGIC_CONJUNCTIVE_FORM));
  const int length = form->GetWindowTextLength();
  form->SetFocus();
  PressKey(VK_END);
  int start = -1;
  int end = -1;
  form->GetSel(start, end);
  EXPECT_EQ(start, length);
  EXPECT_EQ(end, length);
  // The caret stands at the end, so Shift+Home selects the whole text. That makes the typing below
  // a strong check: in an editable box the A would replace everything and Backspace would then
  // leave nothing.
  PressKey(VK_HOME, MK_SHIFT);
  form->GetSel(start, end);
  EXPECT_EQ(start, 0);
  EXPECT_EQ(end, length);
  TypeText("A");
  PressKey(VK_BACK);
  EXPECT_EQ(form->GetWindowTextLength(), length);
}

TEST_F(LogicPageTest, ARefusedFormulaKeepsTheTableAndTheForms) {
  Type(IDC_LOGIC_FORMULA1, "A^B");
  Press(IDC_LOGIC_TRUTH_TABLE);
  Press(IDC_LOGIC_CONJUNCTIVE);
  Press(IDC_LOGIC_DISJUNCTIVE);
  // In turn: a lower-case variable, a missing connective, an unclosed parenthesis and no formula
  // at all.
  for (const char* refused : {"a^B", "AB", "(A^B", ""}) {
    boxes_.shown.clear();
    Type(IDC_LOGIC_FORMULA1, refused);
    Press(IDC_LOGIC_TRUTH_TABLE);
    Press(IDC_LOGIC_CONJUNCTIVE);
    Press(IDC_LOGIC_DISJUNCTIVE);
    // Each of the three buttons reports the error on its own, so there is one box per press.
    ASSERT_EQ(boxes_.shown.size(), 3u) << refused;
    for (const auto& box : boxes_.shown) EXPECT_EQ(box.text, kFormulaError) << refused;
    EXPECT_EQ(table_->GetCount(), 5) << refused;
    EXPECT_EQ(Line(0), "A  B  公式") << refused;
    EXPECT_EQ(Line(4), "1  1    1") << refused;
    EXPECT_EQ(Form(IDC_LOGIC_CONJUNCTIVE_FORM), "(AvB)^(Av~B)^(~AvB)") << refused;
    EXPECT_EQ(Form(IDC_LOGIC_DISJUNCTIVE_FORM), "(A^B)") << refused;
    // The refused text stays in the edit, where the user can correct it.
    EXPECT_EQ(Form(IDC_LOGIC_FORMULA1), refused);
  }
}

TEST_F(LogicPageTest, EnterRunsTheFocusedButtonsActionAndNothingElsewhere) {
  Type(IDC_LOGIC_FORMULA1, "AvB");
  PressKey(VK_RETURN);  // in formula one: goes to the edit, runs nothing
  // By default a CDialog answers Escape by ending itself, which would hide the page.
  PressKey(VK_ESCAPE);
  EXPECT_TRUE(page_->IsWindowVisible());
  EXPECT_EQ(table_->GetCount(), 0);
  EXPECT_EQ(Form(IDC_LOGIC_CONJUNCTIVE_FORM), "");
  EXPECT_EQ(Form(IDC_LOGIC_FORMULA1), "AvB");

  page_->GetDlgItem(IDC_LOGIC_CONJUNCTIVE)->SetFocus();
  PressKey(VK_RETURN);
  EXPECT_EQ(Form(IDC_LOGIC_CONJUNCTIVE_FORM), "(AvB)");
  // The other form is still empty, so Enter ran the focused button's action alone.
  EXPECT_EQ(Form(IDC_LOGIC_DISJUNCTIVE_FORM), "");

  page_->GetDlgItem(IDC_LOGIC_DISJUNCTIVE)->SetFocus();
  PressKey(VK_RETURN);
  EXPECT_EQ(Form(IDC_LOGIC_DISJUNCTIVE_FORM), "(~A^B)v(A^~B)v(A^B)");
  page_->GetDlgItem(IDC_LOGIC_TRUTH_TABLE)->SetFocus();
  PressKey(VK_RETURN);
  EXPECT_EQ(table_->GetCount(), 5);
  EXPECT_TRUE(boxes_.shown.empty());

  Type(IDC_LOGIC_FORMULA2, "A");
  for (int button : {IDC_LOGIC_EQUIVALENCE, IDC_LOGIC_IMPLICATION}) {
    page_->GetDlgItem(button)->SetFocus();
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
  }
  ASSERT_EQ(boxes_.shown.size(), 2u);
  // AvB and A differ on A=0, B=1, where AvB is 1 and A is 0. That one row refutes both equivalence
  // and implication, and the boxes come in the order of the loop.
  EXPECT_EQ(boxes_.shown[0].text, "两公式不等价。");
  EXPECT_EQ(boxes_.shown[1].text, "公式一不蕴含公式二。");
  EXPECT_TRUE(page_->IsWindowVisible());
}

TEST_F(LogicPageTest, ATableOf26VariablesScrollsToItsLastLineAndBack) {
  Type(IDC_LOGIC_FORMULA1, "A^B^C^D^E^F^G^H^I^J^K^L^M^N^O^P^Q^R^S^T^U^V^W^X^Y^Z");
  Press(IDC_LOGIC_TRUTH_TABLE);
  // 2^26 assignments and the header: 67,108,865 rows, which still fits an int.
  const int lines = (1 << 26) + 1;
  ASSERT_EQ(table_->GetCount(), lines);
  std::string header;
  std::string zeros;
  std::string ones;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    header += std::string(1, letter) + "  ";
    zeros += "0  ";
    ones += "1  ";
  }
  EXPECT_EQ(AccessibleChildCount(table_), lines);

  table_->SetFocus();
  PressKey(VK_END);
  const mfc::testing::AccessibleChild last = AccessibleChildAt(table_, lines - 1);
  EXPECT_TRUE(last.shown);
  EXPECT_TRUE(last.focused);
  EXPECT_EQ(last.name, (ones + "  1").c_str());
  // Row 1 must have left the view, so End really scrolled and did not just move the focus.
  EXPECT_FALSE(AccessibleChildAt(table_, 1).shown);
  // The last row but one differs only in Z, the lowest bit. Cutting the final three characters
  // removes Z's column, and the added text puts back its 0, the gap and the result 0.
  EXPECT_EQ(Line(lines - 2), (ones.substr(0, ones.size() - 3) + "0    0").c_str());

  PressKey(VK_HOME);
  EXPECT_EQ(table_->GetTopIndex(), 0);
  EXPECT_TRUE(AccessibleChildAt(table_, 1).shown);
  EXPECT_EQ(AccessibleChildAt(table_, 0).name, (header + "公式").c_str());
  EXPECT_EQ(AccessibleChildAt(table_, 1).name, (zeros + "  0").c_str());
  EXPECT_FALSE(AccessibleChildAt(table_, lines - 1).shown);
  // The lines are wider than the list: its scroll bar reaches the last column.
  EXPECT_EQ(table_->GetHorizontalExtent(), static_cast<int>(header.size() + 5) * 6);
}

TEST_F(LogicPageTest, TheButtonsAndTheHelpTextReadAsWritten) {
  struct Case {
    int id;
    const char* text;
  };
  const Case cases[] = {
      {IDC_LOGIC_INPUT_LABEL, "表达式输入"},
      {IDC_LOGIC_FORMULA1_LABEL, "公式一："},
      {IDC_LOGIC_FORMULA2_LABEL, "公式二："},
      {IDC_LOGIC_TRUTH_TABLE, "公式一的真值表(&T)"},
      {IDC_LOGIC_EQUIVALENCE, "验证公式一是否与公式二等价(&E)"},
      {IDC_LOGIC_IMPLICATION, "验证公式一是否蕴含公式二(&I)"},
      {IDC_LOGIC_CONJUNCTIVE, "公式一的主合取范式(&H)"},
      {IDC_LOGIC_DISJUNCTIVE, "公式一的主析取范式(&X)"},
      // Three and two ideographic spaces stand between the connectives.
      {IDC_LOGIC_HELP,
       "逻辑公式中的字母一律用大写\n"
       "逻辑与：^(Shift+6)\u3000\u3000\u3000逻辑或：v(小写字母v)\u3000\u3000"
       "逻辑非：~(Shift+1左边的那个键)\n"
       "条件联结词：>(大于号)\u3000\u3000双条件联结词：-(减号)\u3000\u3000不可兼或：#"},
  };
  // The texts are compared with their ampersands, so changing a button's access key fails here as
  // well.
  for (const Case& c : cases) EXPECT_EQ(ItemText(page_, c.id), c.text) << c.id;
}

// An 18-variable form (2^18 - 1 terms, over twelve million characters)
// appears whole in its box, and End shows its last term.
TEST_F(LogicPageTest, An18VariableNormalFormAppearsWholeAndEndShowsItsLastTerm) {
  struct Case {
    const char* formula;
    int button;
    int box;
    math::logic::NormalForm form;
  };
  const Case cases[] = {
      {"A^B^C^D^E^F^G^H^I^J^K^L^M^N^O^P^Q^R", IDC_LOGIC_CONJUNCTIVE, IDC_LOGIC_CONJUNCTIVE_FORM,
       math::logic::NormalForm::kConjunctive},
      {"AvBvCvDvEvFvGvHvIvJvKvLvMvNvOvPvQvR", IDC_LOGIC_DISJUNCTIVE, IDC_LOGIC_DISJUNCTIVE_FORM,
       math::logic::NormalForm::kDisjunctive},
  };
  for (const Case& c : cases) {
    Type(IDC_LOGIC_FORMULA1, c.formula);
    Press(c.button);
    // The expected text comes from the action itself, called without the page. This test therefore
    // checks that the box holds all of it, not that the form is right.
    const std::string made = actions::logic::PrincipalForm(c.form, c.formula).text;
    // A term has 18 letters, 17 connectives, 2 parentheses and about 9 negations; with the joining
    // signs, 262,143 terms come to 12,320,711 characters.
    ASSERT_GT(made.size(), 12'000'000u);
    EXPECT_TRUE(Form(c.box).str() == made) << c.formula;  // compared, not printed
    EXPECT_TRUE(boxes_.shown.empty());

    CWnd* box = page_->GetDlgItem(c.box);
    const int length = static_cast<int>(made.size());
    EXPECT_TRUE(mfc::testing::AccessibleCharacterShown(box, 0));
    box->SetFocus();
    PressKey(VK_END);
    int start = -1, end = -1;
    static_cast<CEdit*>(box)->GetSel(start, end);
    EXPECT_EQ(start, length);
    EXPECT_EQ(end, length);
    // A term has just one opening parenthesis, at its start, so the last one in the text begins
    // the last term.
    const std::string last_term = made.substr(made.rfind('('));
    EXPECT_EQ(
        mfc::testing::AccessibleTextPiece(box, length - static_cast<int>(last_term.size()), length),
        last_term.c_str());
    EXPECT_TRUE(mfc::testing::AccessibleCharacterShown(box, length - 1)) << c.formula;
    EXPECT_FALSE(mfc::testing::AccessibleCharacterShown(box, 0)) << c.formula;
    EXPECT_TRUE(ShowsText(c.box)) << c.formula;
  }
}

}  // namespace
