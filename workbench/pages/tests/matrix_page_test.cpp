// SPDX-License-Identifier: GPL-3.0-or-later
// The matrix page as a user drives it: typing matrices with a name and a size,
// adding, overwriting, choosing and deleting them in the four lists, and the
// five operations with their results and messages.
#include <string>
#include <vector>

#include "workbench/pages/tests/numeric_page_fixture.h"

namespace {

using Strings = std::vector<std::string>;

// The order matters: Choices() returns its values in it. The first list is the one whose choice is
// shown in the fields; the other three choose operands.
const int kLists[] = {IDC_MATRIX_LIST, IDC_MATRIX_OPERAND_A, IDC_MATRIX_OPERAND_B,
                      IDC_MATRIX_OPERAND};

class MatrixPageTest : public NumericPageTest {
 protected:
  void SetUp() override {
    NumericPageTest::SetUp();
    Open(ID_SHOW_MATRIX, 1);
  }

  // Fills the four fields without pressing anything, so a test can change a field or choose
  // another key before the matrix is added.
  void Type(const char* name, const char* rows, const char* cols, const char* text) {
    Fill(IDC_MATRIX_TEXT, text);
    Fill(IDC_MATRIX_NAME, name);
    Fill(IDC_MATRIX_ROWS, rows);
    Fill(IDC_MATRIX_COLS, cols);
  }
  void Add(const char* name, const char* rows, const char* cols, const char* text) {
    Type(name, rows, cols, text);
    Press(IDC_MATRIX_ADD);
  }
  void AutoFormat(bool on) {
    // A click toggles the box, so it is pressed only when its state differs from the one wanted.
    if ((Item(IDC_MATRIX_AUTO_FORMAT)->SendMessage(BM_GETCHECK) == BST_CHECKED) != on)
      Press(IDC_MATRIX_AUTO_FORMAT);
  }
  // Chooses operand A and B of the two-matrix operations and clicks the button.
  void RunBinary(int button, int a, int b) {
    // Operands are chosen by their place in the list, counted from 0 in the order in which the
    // matrices were added.
    Choose(IDC_MATRIX_OPERAND_A, a);
    Choose(IDC_MATRIX_OPERAND_B, b);
    Press(button);
  }
  void RunUnary(int button, int operand) {
    Choose(IDC_MATRIX_OPERAND, operand);
    Press(button);
  }

  // Name, size and text as the fields show them.
  Strings Fields() const {
    return {Text(IDC_MATRIX_NAME), Text(IDC_MATRIX_ROWS), Text(IDC_MATRIX_COLS),
            Text(IDC_MATRIX_TEXT)};
  }
  // The chosen item of each of the four lists, in the order of kLists.
  std::vector<int> Choices() const {
    // A list in which nothing is chosen gives -1.
    std::vector<int> choices;
    for (int id : kLists) choices.push_back(Chosen(id));
    return choices;
  }
  // Every list holds these names.
  void ExpectNames(const Strings& names) const {
    for (int id : kLists) EXPECT_EQ(ComboItems(id), names) << "list " << id;
  }
};

// Labels, the frame and the check box read their captions; the fields and
// lists read the label placed before them.
TEST_F(MatrixPageTest, ScreenReadersReadEveryControlByItsCaption) {
  ExpectScreenReadersRead({
      {IDC_MATRIX_PROMPT, "label", "请在下面的编辑框中输入矩阵"},
      {IDC_MATRIX_TEXT, "text", "请在下面的编辑框中输入矩阵"},
      {IDC_MATRIX_NAME, "text", "名称："},
      {IDC_MATRIX_ROWS, "text", "尺寸："},
      {IDC_MATRIX_ADD, "push button", "添加(A)"},
      {IDC_MATRIX_DELETE, "push button", "删除(D)"},
      {IDC_MATRIX_AUTO_FORMAT, "check box", "自动转换格式"},
      {IDC_MATRIX_OPERATIONS, "grouping", "矩阵运算"},
      {IDC_MATRIX_OPERAND_A, "combo box", "双目运算："},
      {IDC_MATRIX_SUM, "push button", "+"},
      {IDC_MATRIX_OPERAND, "combo box", "单目运算："},
      {IDC_MATRIX_INVERSE, "push button", "求逆"},
      {IDC_MATRIX_ECHELON, "push button", "化为梯阵"},
      {IDC_MATRIX_RANK, "text", "矩阵的秩"},
  });
  // Automatic format is off when the page opens; tests that compare text exactly as typed rely on
  // that.
  EXPECT_FALSE(mfc::testing::Accessible(Item(IDC_MATRIX_AUTO_FORMAT)).checked);
  AutoFormat(true);
  EXPECT_TRUE(mfc::testing::Accessible(Item(IDC_MATRIX_AUTO_FORMAT)).checked);
}

TEST_F(MatrixPageTest, AddingPutsTheNameIntoEveryListAndChoosesItInTheFirstOnly) {
  Add("A", "2", "2", "1 2 3 4");
  Add("B", "1", "3", "5 6 7");
  EXPECT_TRUE(Messages().empty());
  ExpectNames({"A", "B"});
  // B, the newest entry, is chosen in the first list, while the operand lists gain the name but
  // still have no choice.
  EXPECT_EQ(Choices(), (std::vector<int>{1, -1, -1, -1}));
  EXPECT_EQ(Fields(), (Strings{"B", "1", "3", "5 6 7"}));
  // Choosing in the first list loads the stored matrix into all four fields.
  Choose(IDC_MATRIX_LIST, 0);
  EXPECT_EQ(Fields(), (Strings{"A", "2", "2", "1 2 3 4"}));
}

TEST_F(MatrixPageTest, AddingChecksTextSizeCountAndNameInThisOrder) {
  struct Case {
    const char* name;
    const char* rows;
    const char* cols;
    const char* text;
    const char* message;
  };
  // Most cases break several rules at once, and the message shows which is checked first. The
  // first has no text, no size and no name, yet only the text is reported; "1 2 3" for 2 x 2 also
  // lacks a name, but the count is reported.
  const Case cases[] = {
      {"", "0", "0", "", "请输入矩阵"},
      {"A", "2", "2", "   ", "请输入矩阵"},
      {"", "0", "2", "1 2", "矩阵的行、列数输入错误"},
      {"A", "1", "0", "1 2", "矩阵的行、列数输入错误"},
      {"", "2", "2", "1 2 3", "矩阵的行、列数输入错误"},
      {"A", "2", "2", "1,，2 3", "矩阵的行、列数输入错误"},
      {"", "2", "2", "1 2 3 4", "请输入矩阵的名称"},
  };
  for (const Case& c : cases) {
    Add(c.name, c.rows, c.cols, c.text);
    // Messages() also forgets what it returns, so each case sees only its own message.
    EXPECT_EQ(Messages(), Strings{c.message}) << c.text << " " << c.rows << "x" << c.cols;
  }
  ExpectNames({});
}

TEST_F(MatrixPageTest, AnEmptiedSizeFieldPromptsAndTheAddGoesOnWithTheFieldsAsTheyWere) {
  Add("A", "2", "2", "1 2 3 4");
  // Only the columns are left empty; the other fields hold new values, which makes it visible
  // whether any of them was read.
  Type("B", "3", "", "5 6 7 8");
  Press(IDC_MATRIX_ADD);
  // The columns are exchanged first: with the standard prompt the exchange
  // stops there, so rows, text and name keep A's values.
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[0].text, "请输入一个整数。");
  EXPECT_EQ(boxes_.shown[0].caption, "Mathloom");
  // The question names A although B stands in the name field: the add went on with the values from
  // the previous exchange.
  EXPECT_EQ(boxes_.shown[1].text, "矩阵A已存在，是否覆盖？");
  EXPECT_EQ(Fields(), (Strings{"A", "2", "2", "1 2 3 4"}));
}

TEST_F(MatrixPageTest, TheTextIsStoredTrimmedAndReLaidOnlyWithAutomaticFormat) {
  // Five numbers for a 2 x 2 matrix are accepted. Without automatic format the surplus 5 is kept
  // in the text, and only the outer blanks go.
  Add("Typed", "2", "2", "  1 2 3 4 5  ");
  EXPECT_EQ(Fields(), (Strings{"Typed", "2", "2", "1 2 3 4 5"}));
  AutoFormat(true);
  Add("Laid", "2", "2", "1 2 3 4 5");
  // Laying out anew drops the surplus number, puts a comma after each number but the last, and
  // ends every row, the last one too, with a line break.
  EXPECT_EQ(Fields(), (Strings{"Laid", "2", "2", "1,2,\r\n3,4\r\n"}));
  Choose(IDC_MATRIX_LIST, 0);
  // The format is applied when a matrix is added, so switching it on leaves matrices stored
  // earlier as they were.
  EXPECT_EQ(Text(IDC_MATRIX_TEXT), "1 2 3 4 5");
  Choose(IDC_MATRIX_LIST, 1);
  EXPECT_EQ(Text(IDC_MATRIX_TEXT), "1,2,\r\n3,4\r\n");
  EXPECT_TRUE(Messages().empty());
}

// Pasted text may bring form feeds and vertical tabs along; they are white
// space like the rest and trimmed with it.
TEST_F(MatrixPageTest, TheTextIsTrimmedOfEveryKindOfWhiteSpace) {
  // Pasted rather than typed, since these control characters do not come from ordinary keys.
  Paste(IDC_MATRIX_TEXT, "\f\v 1 2 3 4\t\v\f");
  Fill(IDC_MATRIX_NAME, "A");
  Fill(IDC_MATRIX_ROWS, "2");
  Fill(IDC_MATRIX_COLS, "2");
  Press(IDC_MATRIX_ADD);
  EXPECT_EQ(Fields(), (Strings{"A", "2", "2", "1 2 3 4"}));
  EXPECT_TRUE(Messages().empty());
}

TEST_F(MatrixPageTest, AnExistingNameOfAnyCaseAsksBeforeItIsOverwritten) {
  Add("Sum", "1", "2", "1 2");
  Add("Other", "1", "1", "0");
  boxes_.answers = {IDNO};
  // The name matches "Sum" in spite of its case, and the question quotes it as typed. After No,
  // choosing the entry again shows the stored matrix untouched.
  Add("sum", "1", "1", "9");
  EXPECT_EQ(Messages("", MB_YESNO), Strings{"矩阵sum已存在，是否覆盖？"});
  Choose(IDC_MATRIX_LIST, 0);
  EXPECT_EQ(Fields(), (Strings{"Sum", "1", "2", "1 2"}));

  boxes_.answers = {IDYES};
  AutoFormat(true);
  Add("SUM", "1", "1", "9 8");
  EXPECT_EQ(Messages("", MB_YESNO), Strings{"矩阵SUM已存在，是否覆盖？"});
  // The fields show the name as just typed, but the list below keeps the spelling of the first
  // add.
  EXPECT_EQ(Fields(), (Strings{"SUM", "1", "1", "9\r\n"}));
  ExpectNames({"Sum", "Other"});
  // Going to the other entry and back makes the page load the entry from its store, so the check
  // does not merely see what the add left in the fields.
  Choose(IDC_MATRIX_LIST, 1);
  Choose(IDC_MATRIX_LIST, 0);
  EXPECT_EQ(Fields(), (Strings{"Sum", "1", "1", "9\r\n"}));
}

TEST_F(MatrixPageTest, ANameThatOnlyStartsLikeAStoredOneIsANewEntry) {
  // The longer name must come first: a search by prefix would then find "AB" when "A" is added and
  // ask to overwrite it.
  Add("AB", "1", "1", "1");
  Add("A", "1", "1", "2");
  EXPECT_TRUE(Messages("", MB_YESNO).empty());
  ExpectNames({"AB", "A"});
}

TEST_F(MatrixPageTest, DeletingTheMiddleEntryKeepsTheOthersAndEachListsChoice) {
  Add("A", "1", "1", "1");
  Add("B", "1", "1", "2");
  Add("C", "1", "1", "3");
  // The choices cover each case: B itself in the first list and in operand A, an entry behind it
  // in operand B, and one before it in the last list.
  Choose(IDC_MATRIX_LIST, 1);
  Choose(IDC_MATRIX_OPERAND_A, 1);
  Choose(IDC_MATRIX_OPERAND_B, 2);
  Choose(IDC_MATRIX_OPERAND, 0);
  Press(IDC_MATRIX_DELETE);
  // No answer was set and the deletion goes ahead, so the recorder's own answer counts as yes.
  EXPECT_EQ(Messages("", MB_YESNO), Strings{"是否真的要删除当前矩阵？"});
  ExpectNames({"A", "C"});
  // The lists that showed B show the entry now in its place; the others keep
  // their own matrix.
  EXPECT_EQ(Choices(), (std::vector<int>{1, 1, 1, 0}));
  EXPECT_EQ(Fields(), (Strings{"C", "1", "1", "3"}));
  Choose(IDC_MATRIX_LIST, 0);
  EXPECT_EQ(Fields(), (Strings{"A", "1", "1", "1"}));
  // An add after a deletion shows that names and stored matrices still match by place: D must be
  // at 2 and must not displace C.
  Add("D", "1", "1", "4");
  ExpectNames({"A", "C", "D"});
  Choose(IDC_MATRIX_LIST, 1);
  EXPECT_EQ(Fields(), (Strings{"C", "1", "1", "3"}));
  Choose(IDC_MATRIX_LIST, 2);
  EXPECT_EQ(Fields(), (Strings{"D", "1", "1", "4"}));
}

TEST_F(MatrixPageTest, DeletingTheLastEntryChoosesTheNewLastWhereItWasChosen) {
  Add("A", "1", "1", "1");
  Add("B", "1", "1", "2");
  // The first list already shows B from the add. It and operand A fall back from 1 to 0, operand B
  // stays on A, and the last list stays without a choice.
  Choose(IDC_MATRIX_OPERAND_A, 1);
  Choose(IDC_MATRIX_OPERAND_B, 0);
  Press(IDC_MATRIX_DELETE);
  ExpectNames({"A"});
  EXPECT_EQ(Choices(), (std::vector<int>{0, 0, 0, -1}));
  EXPECT_EQ(Fields(), (Strings{"A", "1", "1", "1"}));
}

TEST_F(MatrixPageTest, DeletingTheOnlyEntryClearsTheFields) {
  Add("A", "2", "1", "1 2");
  Choose(IDC_MATRIX_OPERAND, 0);
  Press(IDC_MATRIX_DELETE);
  ExpectNames({});
  EXPECT_EQ(Choices(), (std::vector<int>{-1, -1, -1, -1}));
  // With nothing left to show, the sizes become 0 while name and text become empty.
  EXPECT_EQ(Fields(), (Strings{"", "0", "0", ""}));
  // Takes the question of the first deletion out of the recorder, so that the next check sees only
  // the message about the empty list. That second press asks nothing.
  Messages("", MB_YESNO);
  Press(IDC_MATRIX_DELETE);
  EXPECT_EQ(Messages(), Strings{"矩阵列表中已经没有矩阵"});
}

TEST_F(MatrixPageTest, DeletingAnsweredNoChangesNothing) {
  Add("A", "1", "1", "1");
  boxes_.answers = {IDNO};
  Press(IDC_MATRIX_DELETE);
  EXPECT_EQ(Messages("", MB_YESNO), Strings{"是否真的要删除当前矩阵？"});
  ExpectNames({"A"});
  EXPECT_EQ(Fields(), (Strings{"A", "1", "1", "1"}));
}

TEST_F(MatrixPageTest, TheListTakes999MatricesAndRefusesThe1000th) {
  // Size and text stay in the fields from one add to the next, so the loop has to change only the
  // name.
  Type("", "1", "1", "7");
  for (int i = 1; i <= 999; ++i) {
    Fill(IDC_MATRIX_NAME, ("M" + std::to_string(i)).c_str());
    Press(IDC_MATRIX_ADD);
  }
  EXPECT_TRUE(Messages().empty());
  for (int id : kLists) EXPECT_EQ(ComboItems(id).size(), 999u);
  Fill(IDC_MATRIX_NAME, "M1000");
  Press(IDC_MATRIX_ADD);
  EXPECT_EQ(Messages(), Strings{"矩阵列表已满"});
  // The refused name was not put into the list either.
  EXPECT_EQ(ComboItems(IDC_MATRIX_LIST).back(), "M999");
  // A full list still lets a stored matrix be overwritten.
  Fill(IDC_MATRIX_NAME, "m5");
  // "m5" is found as M5, so no new place is needed and the question comes instead of the message
  // about the full list.
  Press(IDC_MATRIX_ADD);
  EXPECT_EQ(Messages("", MB_YESNO), Strings{"矩阵m5已存在，是否覆盖？"});
}

TEST_F(MatrixPageTest, SumAndDifferenceAreBothNamedSum) {
  Add("P", "2", "2", "1 2 3 4");
  Add("Q", "2", "2", "10 20 30 40");
  RunBinary(IDC_MATRIX_SUM, 0, 1);
  // A result has commas and line breaks between rows but no break after the last one, unlike the
  // automatic format of typed text.
  EXPECT_EQ(Fields(), (Strings{"Sum", "2", "2", "11,22,\r\n33,44"}));
  RunBinary(IDC_MATRIX_DIFFERENCE, 0, 1);
  // The second operand is taken from the first: 1 - 10 = -9 and 4 - 40 = -36.
  EXPECT_EQ(Fields(), (Strings{"Sum", "2", "2", "-9,-18,\r\n-27,-36"}));
  EXPECT_TRUE(Messages().empty());
  // The computed result is added like a typed matrix, under its proposed name.
  Press(IDC_MATRIX_ADD);
  ExpectNames({"P", "Q", "Sum"});
  // The stored result is now an operand itself, and since the new result is proposed as "Sum"
  // again, adding it runs into the question about overwriting.
  RunBinary(IDC_MATRIX_SUM, 2, 0);
  Press(IDC_MATRIX_ADD);
  EXPECT_EQ(Messages("", MB_YESNO), Strings{"矩阵Sum已存在，是否覆盖？"});
}

TEST_F(MatrixPageTest, OperationsRefuseMissingChoicesAndMismatchedShapes) {
  Add("W", "2", "3", "1 2 3 4 5 6");
  Add("T", "3", "2", "1 2 3 4 5 6");
  // Two matrices are stored, but adding chooses nothing in the operand lists, so all five
  // operations lack an operand.
  for (int button : {IDC_MATRIX_SUM, IDC_MATRIX_DIFFERENCE, IDC_MATRIX_PRODUCT, IDC_MATRIX_ECHELON,
                     IDC_MATRIX_INVERSE}) {
    Press(button);
    EXPECT_EQ(Messages(), Strings{"请选择参与运算的矩阵"}) << button;
  }
  RunBinary(IDC_MATRIX_SUM, 0, 1);
  EXPECT_EQ(Messages(), Strings{"必须是同形状的矩阵才能相加"});
  // A difference of unlike shapes is refused with the same words as a sum.
  RunBinary(IDC_MATRIX_DIFFERENCE, 1, 0);
  EXPECT_EQ(Messages(), Strings{"必须是同形状的矩阵才能相加"});
  RunUnary(IDC_MATRIX_INVERSE, 0);
  EXPECT_EQ(Messages(), Strings{"只有方阵才能求逆"});

  // The operations never read the fields; a refusal that shows the fields
  // puts back what was last read or computed.
  Fill(IDC_MATRIX_NAME, "typed");
  // W has 3 columns but 2 rows, so it cannot be multiplied by itself. The typed name gives way to
  // "T", the name of the last matrix that was added.
  RunBinary(IDC_MATRIX_PRODUCT, 0, 0);
  EXPECT_EQ(Messages(), Strings{"两矩阵相乘，必须第一个矩阵的列数等于第二个矩阵的行数。"});
  EXPECT_EQ(Text(IDC_MATRIX_NAME), "T");

  RunBinary(IDC_MATRIX_PRODUCT, 0, 1);
  // First row times first column gives 1*1 + 2*3 + 3*5 = 22, and second row times second column
  // 4*2 + 5*4 + 6*6 = 64.
  EXPECT_EQ(Fields(), (Strings{"Product", "2", "2", "22,28,\r\n49,64"}));
  // With the operands swapped, the same matrices give a 3 x 3 product, so the order of the two
  // lists counts.
  RunBinary(IDC_MATRIX_PRODUCT, 1, 0);
  EXPECT_EQ(Fields()[1] + "x" + Fields()[2], "3x3");
}

TEST_F(MatrixPageTest, EchelonSetsTheRankAndTheInverseOfASingularMatrixChangesNothing) {
  Add("S", "2", "2", "1 2 2 4");
  Add("I", "2", "2", "1 2 3 4");
  Add("Z", "1", "1", "0");
  EXPECT_EQ(Text(IDC_MATRIX_RANK), "0");
  RunUnary(IDC_MATRIX_ECHELON, 0);
  // Twice the first row taken from the second leaves 0,0, so one row remains and the rank is 1.
  EXPECT_EQ(Fields(), (Strings{"Echelon", "2", "2", "1,2,\r\n0,0"}));
  EXPECT_EQ(Text(IDC_MATRIX_RANK), "1");
  RunUnary(IDC_MATRIX_INVERSE, 1);
  EXPECT_EQ(Fields(), (Strings{"R", "2", "2", "-2,1,\r\n1.5,-0.5"}));
  // The matrix just inverted has rank 2, but only the echelon operation writes the rank field, so
  // it still shows the rank of S.
  EXPECT_EQ(Text(IDC_MATRIX_RANK), "1");
  RunUnary(IDC_MATRIX_INVERSE, 2);
  EXPECT_EQ(Messages(), Strings{"矩阵不可逆"});
  // After the refusal the fields still show the previous inverse, not the singular matrix or an
  // empty result.
  EXPECT_EQ(Fields(), (Strings{"R", "2", "2", "-2,1,\r\n1.5,-0.5"}));
  RunUnary(IDC_MATRIX_ECHELON, 1);
  EXPECT_EQ(Text(IDC_MATRIX_RANK), "2");
}

TEST_F(MatrixPageTest, AddingKeepsTheOperandsTheUserChose) {
  Add("A", "1", "1", "1");
  Choose(IDC_MATRIX_OPERAND_A, 0);
  Choose(IDC_MATRIX_OPERAND, 0);
  Add("B", "1", "1", "2");
  // Only the first list moves on to the new entry; the operand lists keep their choice, or the
  // lack of one.
  EXPECT_EQ(Choices(), (std::vector<int>{1, 0, -1, 0}));
}

TEST_F(MatrixPageTest, EnterInASingleLineFieldDoesNothingAndBreaksALineInTheText) {
  Add("A", "1", "1", "1");
  Fill(IDC_MATRIX_NAME, "B");
  // A complete new matrix except for its name change stands in the fields, so an Enter that
  // pressed the add button would show up as a second entry.
  Enter(IDC_MATRIX_NAME);
  Enter(IDC_MATRIX_ROWS);
  EXPECT_TRUE(page_->IsWindowVisible());
  EXPECT_TRUE(Messages().empty());
  ExpectNames({"A"});
  // Filling leaves the focus in the text, so the Enter sent next goes there and starts a new line.
  Fill(IDC_MATRIX_TEXT, "1");
  mfc::testing::PressKey(VK_RETURN);
  mfc::testing::TypeText("2");
  EXPECT_EQ(Text(IDC_MATRIX_TEXT), "1\r\n2");
}

// Two pasted 100 × 100 matrices (some 60 KB of text each) and their product,
// which fills the edit with 100 lines of 100 numbers.
TEST_F(MatrixPageTest, TheProductOfTwoPastedMatricesOfOrder100FillsTheEdit) {
  std::string ones;
  for (int i = 0; i < 100 * 100; ++i) ones += "1.00001 ";
  for (const char* name : {"P", "Q"}) {
    Paste(IDC_MATRIX_TEXT, ones);
    EXPECT_EQ(Text(IDC_MATRIX_TEXT), ones);
    Fill(IDC_MATRIX_NAME, name);
    Fill(IDC_MATRIX_ROWS, "100");
    Fill(IDC_MATRIX_COLS, "100");
    Press(IDC_MATRIX_ADD);
  }
  RunBinary(IDC_MATRIX_PRODUCT, 0, 1);
  EXPECT_TRUE(Messages().empty());
  std::string row;
  // Each element is a sum of 100 products, 100 * 1.00001 * 1.00001 = 100.00200001, which shows as
  // 100.002 with six significant digits.
  for (int j = 0; j < 100; ++j) row += "100.002,";
  std::string expected;
  for (int i = 0; i < 100; ++i) expected += row + "\r\n";
  // Removes the comma, carriage return and line feed after the very last number, since a result
  // ends without them.
  expected.resize(expected.size() - 3);
  EXPECT_EQ(Fields(), (Strings{"Product", "100", "100", expected}));
}

TEST_F(MatrixPageTest, OperandsBeyondOrder100AreRefusedWhenTheOperationStarts) {
  std::string numbers;
  for (int i = 0; i < 101; ++i) numbers += "1 ";
  // A matrix with 101 columns can be stored; the limit of 100 applies only to operands, so the add
  // passes without a message.
  Add("Wide", "1", "101", numbers.c_str());
  EXPECT_TRUE(Messages().empty());
  RunUnary(IDC_MATRIX_ECHELON, 0);
  EXPECT_EQ(Messages(), Strings{"参与运算的矩阵的行数和列数都不能超过100。"});
}

}  // namespace
