// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator as a user drives it: typing and keys into the expression
// line, Enter and "=", the angle units, the history and the tooltips.
#include <string>
#include <vector>

#include "workbench/engine/evaluation.h"
#include "workbench/pages/tests/page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

using mfc::testing::Click;
using mfc::testing::PressKey;

// Drives the calculator page by clicks and key strokes and judges it by what its controls then
// show: the line, the result box, the history list, the unit buttons and the tips. SetUp opens a
// page for the running test, and the helpers reach the controls through page_. Most tests go
// through Evaluate, which clears the line, types and presses Enter, then compare the texts read
// back. Expressions evaluated earlier in a test stay in its history, so the order of evaluations
// matters to the lists expected later.
class CalculatorPageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    page_ = ShowPage(ID_SHOW_CALCULATOR, 0);
  }

  CWnd* Item(int id) const { return page_->GetDlgItem(id); }
  // Clicks the keypad button with this control id; strokes on the real keyboard go through
  // PressKey instead.
  void Key(int id) const { Click(Item(id)); }
  CString Input() const { return mfc::testing::ItemText(page_, IDC_CALC_INPUT); }
  CString Result() const { return mfc::testing::ItemText(page_, IDC_CALC_RESULT); }

  // Adds to what the line already holds, at its caret. The focus is set first because TypeText is
  // given no target.
  void Type(const char* text) const {
    Item(IDC_CALC_INPUT)->SetFocus();
    mfc::testing::TypeText(text);
  }
  // Types the expression into an empty line and presses Enter.
  void Evaluate(const char* text) const {
    // Escape empties the line. Without it a second expression would join the first: "4+5" typed
    // after "2*3" would read "2*34+5".
    PressKey(VK_ESCAPE);
    Type(text);
    PressKey(VK_RETURN);
  }

  // Reads the list from the top row down, which is the order the expressions were evaluated in,
  // oldest first.
  std::vector<std::string> History() const {
    std::vector<std::string> entries;
    CWnd* list = Item(IDC_CALC_HISTORY);
    int count = static_cast<int>(list->SendMessage(LB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
      // LB_GETTEXT is told no buffer size, so the buffer must be larger than the longest entry;
      // the longest expression recorded in these tests has 1023 characters.
      char text[2048] = {};
      list->SendMessage(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      entries.emplace_back(text);
    }
    return entries;
  }

  // The selection of the expression line: start and end.
  std::pair<int, int> Selection() const {
    // EM_GETSEL packs the start into the low word and the end into the high word. Equal values
    // mean a bare caret with nothing selected.
    DWORD selection = static_cast<DWORD>(Item(IDC_CALC_INPUT)->SendMessage(EM_GETSEL));
    return {LOWORD(selection), HIWORD(selection)};
  }

  // An empty selection is a caret. The message leaves the focus where it is.
  void PlaceCaret(int at) const { Item(IDC_CALC_INPUT)->SendMessage(EM_SETSEL, at, at); }

  bool Checked(int id) const { return Item(id)->SendMessage(BM_GETCHECK) == BST_CHECKED; }

  CDialog* page_ = nullptr;
};

// The sine tells the units apart: 30 taken as radians gives -0.988..., as degrees it would give
// 0.5.
TEST_F(CalculatorPageTest, StartsInRadians) {
  EXPECT_TRUE(Checked(IDC_CALC_RADIANS));
  EXPECT_FALSE(Checked(IDC_CALC_DEGREES));
  EXPECT_FALSE(Checked(IDC_CALC_HUNDREDTHS));
  Evaluate("sin(30)");
  EXPECT_EQ(Result(), "-0.988031624092862");
}

// The page writes the lower-cased expression back to the line, and the history records that form,
// not the typed one.
TEST_F(CalculatorPageTest, DegreesLowerCaseTheInputAndRecordIt) {
  Click(Item(IDC_CALC_DEGREES));
  EXPECT_TRUE(Checked(IDC_CALC_DEGREES));
  EXPECT_FALSE(Checked(IDC_CALC_RADIANS));
  Type("SIN(30)");
  PressKey(VK_RETURN);
  EXPECT_EQ(Result(), "0.5");
  EXPECT_EQ(Input(), "sin(30)");
  EXPECT_EQ(History(), std::vector<std::string>{"sin(30)"});
}

TEST_F(CalculatorPageTest, AnotherUnitActsOnTheNextEvaluationOnly) {
  Click(Item(IDC_CALC_DEGREES));
  Evaluate("sin(30.5)");
  EXPECT_EQ(Result(), "0.507538362960704");
  // Choosing a unit does not recompute: the result in degrees stays until the next evaluation.
  Click(Item(IDC_CALC_HUNDREDTHS));
  EXPECT_EQ(Result(), "0.507538362960704");
  // The line is unchanged, so the unit alone makes the difference: 50 minutes are 50/60 of a
  // degree, and the sine is that of 30.8333 degrees.
  Key(IDC_KEY_EQUALS);
  EXPECT_EQ(Result(), "0.512542500799865");  // 30.5 read as 30 degrees and 50 minutes
}

TEST_F(CalculatorPageTest, GcdKeysBuildTheCallAroundTheCaret) {
  Key(IDC_KEY_GCD);
  EXPECT_EQ(Input(), "gcd(,");
  // Position 4 lies between the parenthesis and the comma, ready for the first argument.
  EXPECT_EQ(Selection(), std::make_pair(4, 4));
  EXPECT_EQ(mfc::testing::FocusId(), IDC_CALC_INPUT);
  Key(IDC_KEY_1);
  Key(IDC_KEY_2);
  // After "gcd(12" the caret is at 6, before the comma; Right takes it to 7, where the second
  // argument belongs. The stroke reaches the line because the keys gave the focus back to it.
  PressKey(VK_RIGHT);
  Key(IDC_KEY_1);
  Key(IDC_KEY_8);
  EXPECT_EQ(Input(), "gcd(12,18");
  // The gcd key inserts no closing parenthesis, so evaluating now reports unbalanced parentheses
  // and records nothing.
  Key(IDC_KEY_EQUALS);
  EXPECT_EQ(Result(), "左右括号不匹配");
  EXPECT_TRUE(History().empty());
  Key(IDC_KEY_RIGHT_PAREN);
  Key(IDC_KEY_EQUALS);
  EXPECT_EQ(Input(), "gcd(12,18)");
  EXPECT_EQ(Result(), "6");
  EXPECT_EQ(History(), std::vector<std::string>{"gcd(12,18)"});
}

TEST_F(CalculatorPageTest, KeysInsertTheirTextAndLeaveTheCaretForTheFirstArgument) {
  struct Case {
    int key;
    const char* text;
    int caret;
  };
  // The commas show how many arguments follow: two in "ci(,," for three. With several arguments
  // the caret stops before the first comma, otherwise it ends up after the inserted text.
  const Case cases[] = {
      {IDC_KEY_CI, "ci(,,", 3},       {IDC_KEY_LOG, "log(,", 4},  {IDC_KEY_LCM, "lcm(,", 4},
      {IDC_KEY_ARCCOT, "arccot(", 7}, {IDC_KEY_CEIL, "ceil(", 5}, {IDC_KEY_SQUARE, "^2", 2},
      {IDC_KEY_00, "00", 2},          {IDC_KEY_POINT, ".", 1},    {IDC_KEY_LEFT_PAREN, "(", 1},
  };
  for (const Case& c : cases) {
    // An empty line makes the expected caret an offset into the key's own text.
    Key(IDC_KEY_CLEAR);
    Key(c.key);
    EXPECT_EQ(Input(), c.text) << c.key;
    EXPECT_EQ(Selection(), std::make_pair(c.caret, c.caret)) << c.key;
  }
}

TEST_F(CalculatorPageTest, AKeyInsertsAtTheCaret) {
  Type("1+2");
  PlaceCaret(1);
  Key(IDC_KEY_SQRT);
  EXPECT_EQ(Input(), "1sqrt(+2");
  // The caret moves past the five characters of "sqrt(": 1 + 5 = 6.
  EXPECT_EQ(Selection(), std::make_pair(6, 6));
}

TEST_F(CalculatorPageTest, AKeyReplacesTheSelectedText) {
  Type("1+2*3");
  // Selects "2*3". The inserted "log(," starts at 2, and its caret offset of 4 gives the 6
  // expected below.
  Item(IDC_CALC_INPUT)->SendMessage(EM_SETSEL, 2, 5);
  Key(IDC_KEY_LOG);
  EXPECT_EQ(Input(), "1+log(,");
  EXPECT_EQ(Selection(), std::make_pair(6, 6));
  Item(IDC_CALC_INPUT)->SendMessage(EM_SETSEL, 0, 2);
  Key(IDC_KEY_BACKSPACE);
  EXPECT_EQ(Input(), "log(,");
}

// A key acts on what the user selected even though the click took the focus
// from the line.
TEST_F(CalculatorPageTest, KeysActOnTheSelectionLeftInTheLine) {
  struct Case {
    int key;
    const char* expected;
  };
  const Case cases[] = {{IDC_KEY_BACKSPACE, "15"}, {IDC_KEY_SIN, "12sin(5"}, {IDC_KEY_7, "1275"}};
  for (const Case& c : cases) {
    Key(IDC_KEY_CLEAR);
    Type("12345");
    // Selects "34", so a key that inserts text puts it between "12" and "5".
    Item(IDC_CALC_INPUT)->SendMessage(EM_SETSEL, 2, 4);
    Item(IDC_CALC_HISTORY)->SetFocus();  // the focus leaves the line
    Key(c.key);
    EXPECT_EQ(Input(), c.expected) << c.key;
  }
}

// The arrows move through the angle units and check the one reached.
TEST_F(CalculatorPageTest, ArrowKeysChooseTheAngleUnit) {
  Item(IDC_CALC_DEGREES)->SetFocus();
  // The click checks degrees, the state the first step starts from.
  Click(Item(IDC_CALC_DEGREES));
  struct Step {
    UINT key;
    int checked;
  };
  // The steps form one walk, each starting at the unit the one before reached. The order is
  // degrees, radians, hundredths, and Up from degrees wraps round to the last.
  const Step steps[] = {{VK_DOWN, IDC_CALC_RADIANS},
                        {VK_RIGHT, IDC_CALC_HUNDREDTHS},
                        {VK_DOWN, IDC_CALC_DEGREES},  // around to the first
                        {VK_UP, IDC_CALC_HUNDREDTHS},
                        {VK_LEFT, IDC_CALC_RADIANS}};
  for (const Step& step : steps) {
    PressKey(step.key);
    EXPECT_EQ(mfc::testing::FocusId(), step.checked) << step.key;
    for (int id : {IDC_CALC_DEGREES, IDC_CALC_RADIANS, IDC_CALC_HUNDREDTHS})
      EXPECT_EQ(Checked(id), id == step.checked) << step.key << " " << id;
  }
  Evaluate("sin(30)");
  EXPECT_EQ(Result(), "-0.988031624092862");  // in radians, the unit reached last
}

// Up in the line brings the history back newest first and stops at the
// oldest; Down goes back towards the empty line.
TEST_F(CalculatorPageTest, UpAndDownWalkTheHistoryInTheLine) {
  // Tried first with the focus wherever opening the page left it, then in the line; an empty
  // history leaves the line empty both times.
  PressKey(VK_UP);
  Item(IDC_CALC_INPUT)->SetFocus();
  PressKey(VK_UP);
  EXPECT_EQ(Input(), "");  // no history yet
  Evaluate("1+1");
  Evaluate("2*3");
  Evaluate("7-2");
  // Clears the last expression, so that the walk starts from the empty line below the newest
  // entry.
  PressKey(VK_ESCAPE);
  const struct {
    UINT key;
    const char* line;
  } steps[] = {{VK_UP, "7-2"},   {VK_UP, "2*3"},   {VK_UP, "1+1"}, {VK_UP, "1+1"},
               {VK_DOWN, "2*3"}, {VK_DOWN, "7-2"}, {VK_DOWN, ""},  {VK_DOWN, ""}};
  for (const auto& step : steps) {
    PressKey(step.key);
    EXPECT_EQ(Input(), step.line) << step.key;
  }
  PressKey(VK_UP);
  EXPECT_EQ(Selection(), std::make_pair(3, 3));  // the caret after the entry
  // A recalled entry evaluates like a typed one, and the history stays at three because it already
  // holds "7-2".
  PressKey(VK_RETURN);
  EXPECT_EQ(Result(), "5");
  EXPECT_EQ(History().size(), 3u);
}

TEST_F(CalculatorPageTest, EscapeClearsTheInputAndEqualsOnNothingChangesNothing) {
  Evaluate("2*3");
  EXPECT_EQ(Result(), "6");
  PressKey(VK_ESCAPE);
  EXPECT_EQ(Input(), "");
  // Escape empties the line but keeps the result; the C key empties both.
  EXPECT_EQ(Result(), "6");
  Key(IDC_KEY_EQUALS);
  PressKey(VK_RETURN);
  EXPECT_EQ(Input(), "");
  EXPECT_EQ(Result(), "6");
  EXPECT_EQ(History(), std::vector<std::string>{"2*3"});
  // A dialog closes on Escape by default; the page must stay open.
  EXPECT_TRUE(page_->IsWindowVisible());
}

TEST_F(CalculatorPageTest, EnterEvaluatesWhereverTheFocusIs) {
  Type("7-2");
  Item(IDC_CALC_HISTORY)->SetFocus();
  PressKey(VK_RETURN);
  EXPECT_EQ(Result(), "5");
}

// The message takes the place of the result, while the line keeps the expression so that it can be
// corrected.
TEST_F(CalculatorPageTest, ErrorsStayOutOfTheHistory) {
  Evaluate("1/0");
  EXPECT_EQ(Result(), "除数为零错误");
  EXPECT_EQ(Input(), "1/0");
  EXPECT_TRUE(History().empty());
}

// "1+2" is computed but not recorded, since "1+23" begins with it. "1+234" is recorded, because no
// entry begins with it, though it begins with one itself. Repeating "1+23" adds nothing, as an
// entry begins with itself.
TEST_F(CalculatorPageTest, HistoryKeepsAnExpressionOnlyWhenNoEntryBeginsWithIt) {
  Evaluate("1+23");
  Evaluate("1+2");
  EXPECT_EQ(Result(), "3");
  EXPECT_EQ(History(), std::vector<std::string>{"1+23"});
  Evaluate("1+234");
  EXPECT_EQ(History(), (std::vector<std::string>{"1+23", "1+234"}));
  Evaluate("1+23");
  EXPECT_EQ(History().size(), 2u);
}

// Writing the page back keeps the history's selection as the user left it:
// none after plain evaluations, the clicked entry after a click.
TEST_F(CalculatorPageTest, EvaluatingLeavesTheHistorySelectionAlone) {
  CWnd* history = Item(IDC_CALC_HISTORY);
  Evaluate("2*3");
  Evaluate("4+5");
  PressKey(VK_ESCAPE);
  EXPECT_EQ(history->SendMessage(LB_GETCURSEL), LB_ERR);
  // Rows count from 0, so this selects "4+5". The next evaluation appends a row and must leave
  // index 1 selected.
  mfc::testing::Click(history, mfc::testing::RowCenter(history, 1));
  Evaluate("7-1");
  EXPECT_EQ(history->SendMessage(LB_GETCURSEL), 1);
}

TEST_F(CalculatorPageTest, DoubleClickBringsAnEntryBackWithoutEvaluating) {
  Evaluate("2*3");
  Evaluate("4+5");
  // Leaves other text in the line, so the test shows that the entry replaces it instead of being
  // inserted.
  Type("7");
  CWnd* history = Item(IDC_CALC_HISTORY);
  mfc::testing::DoubleClick(history, mfc::testing::RowCenter(history, 0));
  EXPECT_EQ(Input(), "2*3");
  // Neither the 9 of the last evaluation nor the 6 of the recalled entry is shown.
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(History().size(), 2u);
}

TEST_F(CalculatorPageTest, BackspaceDeletesTheCharacterBeforeTheCaret) {
  Type("123");
  // At the start of the line there is no character to delete, so the text stays whole.
  PlaceCaret(0);
  Key(IDC_KEY_BACKSPACE);
  EXPECT_EQ(Input(), "123");
  PlaceCaret(2);
  Key(IDC_KEY_BACKSPACE);
  EXPECT_EQ(Input(), "13");
  EXPECT_EQ(Selection(), std::make_pair(1, 1));
  EXPECT_EQ(mfc::testing::FocusId(), IDC_CALC_INPUT);
  // The caret is at 1 in "13": the first click deletes "1", the second finds nothing before the
  // caret.
  Key(IDC_KEY_BACKSPACE);
  Key(IDC_KEY_BACKSPACE);
  EXPECT_EQ(Input(), "3");
}

TEST_F(CalculatorPageTest, ClearEmptiesInputAndResult) {
  Evaluate("9/3");
  Key(IDC_KEY_CLEAR);
  EXPECT_EQ(Input(), "");
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(mfc::testing::FocusId(), IDC_CALC_INPUT);
  // Clearing does not touch the history.
  EXPECT_EQ(History().size(), 1u);
}

// The evaluator reads at most 1023 characters; a longer line is refused as a
// bad expression instead of being cut to something the user did not write.
TEST_F(CalculatorPageTest, LinesLongerThanTheEvaluatorTakesAreRefused) {
  std::string longest = "1";
  while (longest.size() + 2 <= 1023) longest += "+1";
  // 1 + 2 * 511 = 1023 characters, which hold 512 ones; hence the sum of 512 below.
  ASSERT_EQ(longest.size(), 1023u);
  // Sets the text in one go, since the limit an edit puts on typed text does not apply to text set
  // this way.
  Item(IDC_CALC_INPUT)->SetWindowText(longest.c_str());
  PressKey(VK_RETURN, 0, Item(IDC_CALC_INPUT));
  EXPECT_EQ(Result(), "512");
  std::string too_long = longest + "+1";
  Item(IDC_CALC_INPUT)->SetWindowText(too_long.c_str());
  PressKey(VK_RETURN, 0, Item(IDC_CALC_INPUT));
  // The expected text comes from the engine's own formatter, so a change of its wording does not
  // break this test.
  EXPECT_EQ(Result(),
            engine::FormatExprResult(engine::ExprResult{0.0, engine::EvalBadInput}).c_str());
  EXPECT_EQ(Input(), too_long.c_str());
  // The refused line of 1025 characters is not recorded.
  EXPECT_EQ(History(), std::vector<std::string>{longest});
}

TEST_F(CalculatorPageTest, KeysShowTheirUpAndDownPictures) {
  CWnd* key = Item(IDC_KEY_GCD);
  EXPECT_TRUE(page_probe::ShowsBitmap(key, IDB_KEY_GCD_UP));
  CRect client;
  key->GetClientRect(&client);
  // The button is held between MouseDown and MouseUp, which is when the down picture must show.
  mfc::testing::MouseDown(key, client.CenterPoint());
  EXPECT_TRUE(page_probe::ShowsBitmap(key, IDB_KEY_GCD_DOWN));
  mfc::testing::MouseUp(key, client.CenterPoint());
  EXPECT_TRUE(page_probe::ShowsBitmap(key, IDB_KEY_GCD_UP));
}

TEST_F(CalculatorPageTest, TooltipsExplainTheKeysAndTheLines) {
  struct Tip {
    int id;
    const char* text;
  };
  // Row 1 must stay the power key: the hover check at the end compares with tips[1].
  const Tip tips[] = {
      {IDC_CALC_INPUT, "请在此输入表达式"},
      {IDC_KEY_POWER, "乘方\n\nx^y表示x的y次方。\n\n如果要求x的y次方根请输入x^(1/y)"},
      {IDC_KEY_CLEAR, "清零"},
      {IDC_KEY_BACKSPACE, "退格"},
      {IDC_KEY_SQUARE, "平方"},
      {IDC_KEY_CUBE, "立方"},
      {IDC_KEY_SQRT, "开平方"},
      {IDC_KEY_FLOOR, "求不大于给定数的最大数"},
      {IDC_KEY_CEIL, "求不小于给定数的最小数"},
      {IDC_KEY_LOG, "log(a,b)表示求以a为底，b为真数的对数"},
      {IDC_KEY_LG, "求以10为底的对数"},
      {IDC_KEY_LN, "求自然对数"},
      {IDC_KEY_GCD, "求两数的最大公约数"},
      {IDC_KEY_LCM, "求两数的最小公倍数"},
      {IDC_KEY_CI, "ci(a,b,c)表示以a为基数，b为变化率，c为周期进行复利计算"},
      {IDC_KEY_ABS, "求绝对值"},
      {IDC_KEY_SIN, "正弦"},
      {IDC_KEY_COS, "余弦"},
      {IDC_KEY_TAN, "正切"},
      {IDC_KEY_COT, "余切"},
      {IDC_KEY_ARCSIN, "反正弦"},
      {IDC_KEY_ARCCOS, "反余弦"},
      {IDC_KEY_ARCTAN, "反正切"},
      {IDC_KEY_ARCCOT, "反余切"},
      {IDC_CALC_HISTORY, "计算过的表达式将被保存在这里"},
      {IDC_CALC_RESULT, "计算结果"},
  };
  CToolTipCtrl* tooltips = page_probe::OwnedTooltips(page_);
  ASSERT_NE(tooltips, nullptr);
  // Equals the number of rows in the table, so a tip added to the page without a row here is
  // noticed.
  EXPECT_EQ(tooltips->GetToolCount(), 26);
  EXPECT_EQ(tooltips->GetDelayTime(TTDT_AUTOPOP), 6000);
  // A tooltip control breaks lines only once a maximum width is set; the tip of the power key
  // needs that.
  EXPECT_EQ(tooltips->GetMaxTipWidth(), 300);
  for (const Tip& tip : tips) {
    CString text;
    tooltips->GetText(text, Item(tip.id));
    EXPECT_EQ(text, tip.text) << tip.id;
  }
  // The digit keys explain themselves: the one tried here has no tip, and its text comes back
  // empty.
  CString none;
  tooltips->GetText(none, Item(IDC_KEY_7));
  EXPECT_EQ(none, "");

  // The page hands the pointer's moves to its tooltips: resting on a key
  // brings up that key's tip.
  CWnd* power = Item(IDC_KEY_POWER);
  mfc::testing::MouseMove(power, CPoint(5, 5));
  // Waits out the delay before a tip appears, with 200 to spare, while messages are processed.
  mfc::testing::Process(tooltips->GetDelayTime(TTDT_INITIAL) + 200);
  CString shown;
  ASSERT_TRUE(tooltips->GetCurrentTool(&shown));
  EXPECT_EQ(shown, tips[1].text);
}

// A screen reader reads a tip as its control's description; the three lines,
// which have no caption, are named by their tips, and the keys keep their
// captions as names.
TEST_F(CalculatorPageTest, ScreenReadersReadTheTipsAsDescriptions) {
  struct Case {
    int id;
    const char* name;
    const char* description;
  };
  // A control without a caption gets its tip as both name and description; the 7 key has a caption
  // but no tip, so its description is empty.
  const Case cases[] = {
      {IDC_CALC_INPUT, "请在此输入表达式", "请在此输入表达式"},
      {IDC_CALC_RESULT, "计算结果", "计算结果"},
      {IDC_CALC_HISTORY, "计算过的表达式将被保存在这里", "计算过的表达式将被保存在这里"},
      {IDC_KEY_CLEAR, "C", "清零"},
      {IDC_KEY_POWER, "^", "乘方\n\nx^y表示x的y次方。\n\n如果要求x的y次方根请输入x^(1/y)"},
      {IDC_KEY_7, "7", ""},
  };
  for (const Case& c : cases) {
    mfc::testing::AccessibleView seen = mfc::testing::Accessible(Item(c.id));
    EXPECT_EQ(seen.name, c.name) << c.id;
    EXPECT_EQ(seen.description, c.description) << c.id;
  }
}

}  // namespace
