// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/actions/custom_expressions.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Checks what the custom expression actions answer when a user computes with typed parameters,
// names an expression, or opens and saves a list file. The tests compare the message text, and
// where it matters the refused flag and the payload, so the wording and the order of the checks
// are both fixed here. The file tests share a fixture that gives every test a fresh temporary
// folder and the same two-row list. Saved lists are judged by opening them again, so saving and
// opening are tested against each other.
TEST(ComputeWithParameterText, ChecksTheRowThenTheTextThenEvaluates) {
  EXPECT_EQ(actions::custom_expressions::ComputeWithParameterText(std::nullopt, "3,4").text,
            "请选择表达式");
  EXPECT_EQ(actions::custom_expressions::ComputeWithParameterText(std::nullopt, "").text,
            "请选择表达式");
  EXPECT_EQ(actions::custom_expressions::ComputeWithParameterText("a*b", "").text, "请输入参数表");
  EXPECT_TRUE(actions::custom_expressions::ComputeWithParameterText("a*b", "").refused);
  // One value plus 49 more makes 50, the smallest count above the limit of 49 that the message
  // names.
  std::string fifty = "1";
  for (int i = 0; i < 49; ++i) fifty += " 1";
  EXPECT_EQ(actions::custom_expressions::ComputeWithParameterText("a", fifty).text,
            "参数个数不能超过49个");

  struct Case {
    const char* expression;
    const char* parameters;
    const char* text;
  } cases[] = {
      {"a*b", "3,4", "12"},
      {"a*b", "3 4", "12"},
      {"a*b", "3，4", "12"},
      {"x^2+y", "3,4", "13"},  // letters in alphabetical order
      {"a+b+c", "5", "5"},     // letters without a value read 0
      {"a/b", "1,0", "除数为零错误"},
  };
  for (const Case& c : cases) {
    actions::ActionResult<> outcome =
        actions::custom_expressions::ComputeWithParameterText(c.expression, c.parameters);
    // A division by zero is an answer, not a refusal: "a/b" with "1,0" puts the error text in the
    // result while refused stays false.
    EXPECT_FALSE(outcome.refused);
    EXPECT_EQ(outcome.text, c.text) << c.expression << " with " << c.parameters;
  }
}

}  // namespace

namespace {

using custom_expressions::Expression;

TEST(CheckNamedExpression, TheExpressionFirstThenTheNameThenTheirLengths) {
  struct Case {
    std::string name;
    std::string expression;
    // An accepted pair must come back with an empty text as well as refused false, so nullptr here
    // stands for both.
    const char* message;  // nullptr: accepted
  } cases[] = {
      {"", "", "请输入表达式"},
      {"面积", "", "请输入表达式"},
      {"", "a*b", "请输入表达式名称"},
      {"面积", "pi*r^2", nullptr},
      {std::string(99, 'n'), std::string(499, 'e'), nullptr},
      // 49 characters of two bytes and one more: 100 bytes.
      {[] {
         std::string name;
         for (int i = 0; i < 50; ++i) name += "名";
         return name;
       }(),
       "a", "表达式名称太长：名称最多99个字节（一个汉字占两个字节）"},
      {"n", std::string(500, 'e'), "表达式太长：表达式最多499个字节（一个汉字占两个字节）"},
  };
  for (const Case& c : cases) {
    actions::ActionResult<> outcome =
        actions::custom_expressions::CheckNamedExpression(c.name, c.expression);
    EXPECT_EQ(outcome.refused, c.message != nullptr) << c.name << " / " << c.expression;
    EXPECT_EQ(outcome.text, c.message ? c.message : "");
  }
}

class ExpressionFileActions : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the six X characters, so this must be a writable
    // array and not a pointer to a literal.
    char pattern[] = "/tmp/expression-actions-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  // Every call writes the same path and truncates what was there, so a test can hold one such file
  // at a time. The temporary stream is closed at the end of its statement, so the bytes are on
  // file before the path is returned.
  std::string Write(const std::string& bytes) const {
    std::string path = (folder_ / "file").string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  std::filesystem::path folder_;
  const std::vector<Expression> list_ = {{"乘积", "a*b"}, {"平方和", "x^2+y^2"}};
};

TEST_F(ExpressionFileActions, OpeningSaysWhatIsWrongWithAFile) {
  std::string two = custom_expressions::Encode(list_).bytes;
  // The bytes are a std::string because the cases hold zero bytes: the empty list "~\0\0" needs
  // its explicit length of 3, or the string would end after "~". The cut case keeps 3 bytes of
  // head, one row of 600 bytes and 599 bytes of the second, so one row is read and one is reported
  // as lacking.
  struct Case {
    std::string bytes;
    const char* message;  // nullptr: opened
    // This is independent of refusal: the cut file is refused with a message, yet its one readable
    // row still replaces the list.
    bool replaces;
    std::size_t rows;
  } cases[] = {
      {two, nullptr, true, 2},
      {std::string("~\0\0", 3), nullptr, true, 0},
      {"PK\3\4", "您打开的不是表达式文件", false, 0},
      {"", "您打开的不是表达式文件", false, 0},
      {"~", "表达式文件不完整，读不出其中表达式的个数", false, 0},
      {two.substr(0, 3 + 600 + 599), "表达式文件不完整：文件应有2个表达式，只读出了1个，缺少1个",
       true, 1},
  };
  for (const Case& c : cases) {
    actions::ActionResult<actions::custom_expressions::OpenedList> opened =
        actions::custom_expressions::OpenExpressionFile(Write(c.bytes));
    EXPECT_EQ(opened.refused, c.message != nullptr) << c.bytes.size() << " bytes";
    EXPECT_EQ(opened.text, c.message ? c.message : "");
    EXPECT_EQ(opened.payload.replaces, c.replaces) << c.bytes.size() << " bytes";
    EXPECT_EQ(opened.payload.expressions.size(), c.rows) << c.bytes.size() << " bytes";
  }
  actions::ActionResult<actions::custom_expressions::OpenedList> missing =
      actions::custom_expressions::OpenExpressionFile((folder_ / "none").string());
  EXPECT_EQ(missing.text, "无法读取这个文件：No such file or directory");
  EXPECT_FALSE(missing.payload.replaces);
}

TEST_F(ExpressionFileActions, SavingRefusesWhatTheFileCannotHold) {
  EXPECT_EQ(actions::custom_expressions::CheckListToSave(0).text, "表达式列表中没有表达式可存储");
  // 65535 rows are the most that pass. For 65537 the message has to give the excess, 65537 - 65535
  // = 2.
  EXPECT_FALSE(actions::custom_expressions::CheckListToSave(65535).refused);
  EXPECT_EQ(actions::custom_expressions::CheckListToSave(65537).text,
            "表达式文件最多存储65535个表达式，请删去多出的2个再保存");

  std::string path = (folder_ / "list").string();
  // A fatal assertion, because the checks below read this file back and expect it to hold list_.
  ASSERT_FALSE(actions::custom_expressions::SaveExpressionFile(path, list_).refused);
  EXPECT_EQ(actions::custom_expressions::OpenExpressionFile(path).payload.expressions, list_);

  // A row read from a file whose name had no zero byte does not fit back.
  std::vector<Expression> unfit = {list_[0], {std::string(100, 'n'), "1"}};
  EXPECT_EQ(actions::custom_expressions::SaveExpressionFile(path, unfit).text,
            "第2个表达式的名称超过99个字节，请修改后再保存");
  // The name fits now and the expression is one byte too long, which leads to the other message.
  // Both messages count rows from 1, so index 1 is reported as the second.
  unfit[1] = {"n", std::string(500, 'e')};
  EXPECT_EQ(actions::custom_expressions::SaveExpressionFile(path, unfit).text,
            "第2个表达式超过499个字节，请修改后再保存");
  // Two refused saves to the same path have left the earlier list in place: a row that does not
  // fit is found before the old file is lost.
  EXPECT_EQ(actions::custom_expressions::OpenExpressionFile(path).payload.expressions, list_);

  // With no file there before, the message speaks of none.
  EXPECT_EQ(
      actions::custom_expressions::SaveExpressionFile((folder_ / "gone" / "list").string(), list_)
          .text,
      "表达式文件保存失败：No such file or directory。");
  // A loop of links is refused; neither link is a file that was there.
  std::filesystem::create_symlink("b", folder_ / "a");
  // The link targets are relative and so resolve inside folder_: a leads to b and b back to a,
  // which ends in the system's own error text for too many links.
  std::filesystem::create_symlink("a", folder_ / "b");
  EXPECT_EQ(actions::custom_expressions::SaveExpressionFile((folder_ / "a").string(), list_).text,
            "表达式文件保存失败：Too many levels of symbolic links。");
}

}  // namespace
