// SPDX-License-Identifier: GPL-3.0-or-later
// The user-expression page as a user drives it: the name dialog, clicks in the
// list, the parameter edit with Enter, the Confirm question, and the file
// dialogs that pick the expression file, whose bytes the tests then read.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "workbench/files/tests/fifo_watchdog.h"
#include "workbench/pages/long_computation.h"
#include "workbench/pages/tests/page_fixture.h"
#include "workbench/pages/tests/page_probe.h"

namespace {

using mfc::testing::Click;
using mfc::testing::ItemText;
using mfc::testing::PressKey;
using mfc::testing::TypeText;

struct Row {
  std::string name;
  std::string expression;
  bool operator==(const Row&) const = default;
};

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string Record(const std::string& name, const std::string& expression) {
  std::string record(600, '\0');
  record.replace(0, name.size(), name);
  record.replace(100, expression.size(), expression);
  return record;
}

class CustomExpressionsPageTest : public PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    page_ = ShowPage(ID_SHOW_CUSTOM_EXPR, 7);
    char pattern[] = "/tmp/custom-page-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    mfc::SetModalDialogHook(nullptr);
    PageTest::TearDown();
    std::filesystem::remove_all(folder_);
  }

  CWnd* Item(int id) const { return page_->GetDlgItem(id); }
  CWnd* List() const { return Item(IDC_CUSTOM_LIST); }
  std::string Path(const char* name) const { return (folder_ / name).string(); }
  CString Result() const { return ItemText(page_, IDC_CUSTOM_RESULT); }
  CString CurrentName() const { return ItemText(page_, IDC_CUSTOM_CURRENT_NAME); }
  CString Parameters() const { return ItemText(page_, IDC_CUSTOM_PARAMETERS); }

  std::string Cell(int row, int column) const {
    char text[1024] = {};
    LVITEM item{};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    List()->SendMessage(LVM_GETITEMTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    return text;
  }
  std::vector<Row> Rows() const {
    std::vector<Row> rows;
    int count = static_cast<int>(List()->SendMessage(LVM_GETITEMCOUNT));
    for (int i = 0; i < count; ++i) rows.push_back({Cell(i, 0), Cell(i, 1)});
    return rows;
  }

  // Fills the name dialog the button opens, as a user types, and presses OK.
  void Fill(int button, const std::string& name, const std::string& expression) {
    mfc::SetModalDialogHook([&](CDialog& dialog) {
      for (auto [id, text] :
           {std::pair{IDC_EXPRNAME_NAME, &name}, std::pair{IDC_EXPRNAME_EXPRESSION, &expression}}) {
        dialog.GetDlgItem(id)->SetFocus();
        dialog.GetDlgItem(id)->SendMessage(EM_SETSEL, 0, -1);
        PressKey(VK_DELETE);
        TypeText(text->c_str());
      }
      Click(dialog.GetDlgItem(IDOK));
    });
    Click(Item(button));
    mfc::SetModalDialogHook(nullptr);
    // The offscreen platform has no window manager to give the main window
    // the activation back when a dialog closes.
    mfc::testing::ShowAndActivate(frame_);
  }
  void Add(const std::string& name, const std::string& expression) {
    Fill(IDC_CUSTOM_ADD, name, expression);
  }

  void ClickRow(int row) const { Click(List(), mfc::testing::RowCenter(List(), row)); }
  void ClickBelowTheRows() const {
    CRect client;
    List()->GetClientRect(&client);
    Click(List(), CPoint(client.Width() / 2, client.Height() - 5));
  }

  void TypeParameters(const char* text) const {
    Item(IDC_CUSTOM_PARAMETERS)->SetFocus();
    Item(IDC_CUSTOM_PARAMETERS)->SendMessage(EM_SETSEL, 0, -1);
    PressKey(VK_DELETE);
    TypeText(text);
  }
  // Types the values and presses Enter in the parameter edit.
  void Compute(const char* parameters) const {
    TypeParameters(parameters);
    PressKey(VK_RETURN);
  }

  void Save(const std::string& path) {
    files_.answers.push_back(path.c_str());
    Click(Item(IDC_CUSTOM_SAVE));
  }
  void Open(const std::string& path) {
    files_.answers.push_back(path.c_str());
    Click(Item(IDC_CUSTOM_OPEN));
  }

  // The messages shown so far, and forgets them.
  std::vector<std::string> Messages() {
    std::vector<std::string> texts;
    for (const auto& shown : boxes_.shown) texts.push_back(shown.text.str());
    boxes_.shown.clear();
    return texts;
  }

  CDialog* page_ = nullptr;
  std::filesystem::path folder_;
  mfc::testing::MessageBoxRecorder boxes_;
  mfc::testing::FileDialogAnswers files_;
};

using Texts = std::vector<std::string>;

TEST_F(CustomExpressionsPageTest, StartsWithTheTwoColumnsAndNoRows) {
  std::vector<page_probe::ListColumn> columns = page_probe::ListColumns(List());
  ASSERT_EQ(columns.size(), 2u);
  EXPECT_EQ(columns[0].heading, "名称");
  EXPECT_EQ(columns[0].width, 150);
  EXPECT_EQ(columns[1].heading, "表达式");
  EXPECT_EQ(columns[1].width, 390);
  EXPECT_EQ(List()->SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE), LVS_EX_FULLROWSELECT);
  EXPECT_TRUE(Rows().empty());
}

TEST_F(CustomExpressionsPageTest, ComputesTheClickedExpressionWithTheValuesInLetterOrder) {
  Add("面积", "a*b");
  ClickRow(0);
  EXPECT_EQ(CurrentName(), "面积");
  for (const char* values : {"3,4", "3 4", "3，4"}) {
    Compute(values);
    EXPECT_EQ(Result(), "12") << values;
  }
  Add("order", "x^2+y");
  ClickRow(0);
  TypeParameters("3,4");
  Click(Item(IDC_CUSTOM_COMPUTE));
  EXPECT_EQ(Result(), "13");  // x takes the first value, y the second
  Compute("1,0,0");
  EXPECT_EQ(Result(), "1");
  EXPECT_EQ(Messages(), Texts{});
}

// A screen reader can press 计算 behind another page's progress window; the
// evaluation services are busy with that computation, so nothing is computed.
TEST_F(CustomExpressionsPageTest, ComputesNothingWhileAnotherPageComputes) {
  Add("面积", "a*b");
  ClickRow(0);
  TypeParameters("3,4");
  std::atomic<bool> pressed{false};
  mfc::SetModalDialogHook([&](CDialog& progress) {
    Click(Item(IDC_CUSTOM_COMPUTE));
    pressed = true;
    mfc::testing::ProcessUntil([&] { return !progress.IsWindowVisible(); });
  });
  RunLongComputation(
      page_, "定积分",
      [&](math::ProgressMonitor& monitor) {
        while (!pressed) monitor.Continue(0);
      },
      0);
  mfc::SetModalDialogHook(nullptr);
  EXPECT_EQ(Result(), "");
  Click(Item(IDC_CUSTOM_COMPUTE));
  EXPECT_EQ(Result(), "12");
}

TEST_F(CustomExpressionsPageTest, EnterComputesOnlyInTheParameterEdit) {
  Add("sum", "a+b");
  ClickRow(0);
  TypeParameters("1 2");
  Item(IDC_CUSTOM_ADD)->SetFocus();
  int dialogs = 0;
  mfc::SetModalDialogHook([&](CDialog& dialog) {
    ++dialogs;
    dialog.EndDialog(IDCANCEL);
  });
  PressKey(VK_RETURN);  // not the button's click
  List()->SetFocus();
  PressKey(VK_RETURN);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(dialogs, 0);
  EXPECT_EQ(Result(), "");
  EXPECT_TRUE(page_->IsWindowVisible());
  Item(IDC_CUSTOM_PARAMETERS)->SetFocus();
  PressKey(VK_RETURN);
  EXPECT_EQ(Result(), "3");
}

TEST_F(CustomExpressionsPageTest, ComputeAsksForARowThenForValues) {
  Add("sum", "a+b");
  Compute("1 2");
  ClickRow(0);  // the click writes back the parameter text of the last exchange
  EXPECT_EQ(Parameters(), "1 2");
  Compute("");
  EXPECT_EQ(Messages(), (Texts{"请选择表达式", "请输入参数表"}));
  EXPECT_EQ(Result(), "");
}

TEST_F(CustomExpressionsPageTest, AClickFallsBackToTheParameterTextOfTheLastExchange) {
  Add("sum", "a+b");
  TypeParameters("5 6");
  ClickRow(0);
  EXPECT_EQ(Parameters(), "");
  Compute("5 6");
  TypeParameters("7 8");
  ClickRow(0);
  EXPECT_EQ(Parameters(), "5 6");
}

TEST_F(CustomExpressionsPageTest, AddingTwiceAndSavingWritesTheSecondAsRecordZero) {
  Add("第一", "a+1");
  Add("第二", "b*2");
  EXPECT_EQ(Rows(), (std::vector<Row>{{"第二", "b*2"}, {"第一", "a+1"}}));
  std::string path = Path("two");
  Save(path);
  std::string bytes = Bytes(path);
  EXPECT_EQ(bytes.size(), 1203u);
  EXPECT_EQ(bytes.substr(0, 3), std::string("\x7E\x02\x00", 3));
  EXPECT_EQ(bytes.substr(3), Record("第二", "b*2") + Record("第一", "a+1"));
  ASSERT_EQ(files_.requests.size(), 1u);
  const mfc::FileDialogRequest& request = files_.requests[0];
  EXPECT_FALSE(request.open);
  EXPECT_EQ(request.flags & (OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT),
            static_cast<DWORD>(OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT));
  EXPECT_EQ(request.filter, "");
  EXPECT_EQ(request.defaultExtension, "");
  EXPECT_EQ(Messages(), Texts{});
}

TEST_F(CustomExpressionsPageTest, OpeningReplacesTheListOrSaysWhatIsWrong) {
  std::string path = Path("file");
  Put(path, std::string("~\x02\x00", 3) + Record("和", "a+b") + Record("差", "a-b") + "rest");
  Open(path);
  EXPECT_EQ(Rows(), (std::vector<Row>{{"和", "a+b"}, {"差", "a-b"}}));
  ASSERT_EQ(files_.requests.size(), 1u);
  EXPECT_TRUE(files_.requests[0].open);
  EXPECT_EQ(files_.requests[0].filter, "");
  EXPECT_EQ(files_.requests[0].defaultExtension, "");
  EXPECT_TRUE(files_.requests[0].flags & OFN_HIDEREADONLY);

  Put(path, "PK\x03\x04 not ours");
  Open(path);
  EXPECT_EQ(Messages(), Texts{"您打开的不是表达式文件"});
  EXPECT_EQ(Rows().size(), 2u);

  files_.answers.push_back("");  // Cancel
  Click(Item(IDC_CUSTOM_OPEN));
  EXPECT_EQ(Rows().size(), 2u);

  Put(path, std::string("\x7E\x00\x00", 3));
  Open(path);
  EXPECT_TRUE(Rows().empty());
  Click(Item(IDC_CUSTOM_EDIT));  // the count is 0 again
  EXPECT_EQ(Messages(), Texts{"无表达式可修改"});
}

TEST_F(CustomExpressionsPageTest, OpeningAFifoSaysItCannotBeReadAndKeepsTheWindowGoing) {
  Add("和", "a+b");
  FifoWatchdog fifo(Path("fifo"));
  ASSERT_TRUE(fifo.Made());
  Open(fifo.path());
  EXPECT_FALSE(fifo.Fired()) << "the window thread waited for a writer";
  EXPECT_EQ(Messages(), Texts{"无法读取这个文件：Not a regular file"});
  EXPECT_EQ(Rows(), (std::vector<Row>{{"和", "a+b"}}));
}

// The real file dialog gives no file for a name the program's code page
// cannot spell; the page says so in its words and writes nothing.
TEST_F(CustomExpressionsPageTest, ANameTheCodePageCannotSpellIsRefusedWithThePagesMessage) {
  Add("和", "a+b");
  mfc::SetFileDialogSeam(nullptr);
  mfc::testing::AnswerTheNextRealFileDialog(Path("\xF0\x9F\x98\x80.expr"));
  Click(Item(IDC_CUSTOM_SAVE));
  mfc::SetFileDialogSeam(&files_);
  EXPECT_EQ(Messages(), Texts{"文件名中有本程序的字符集（GBK）里没有的字符，请换一个文件名。"});
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 0);
}

TEST_F(CustomExpressionsPageTest, AShortFileShowsTheWholeRecordsAndHowManyAreMissing) {
  std::string path = Path("short");
  // Three promised, one whole, the second cut in its expression slot.
  Put(path, std::string("~\x03\x00", 3) + Record("和", "a+b") + Record("差", "a-b").substr(0, 150));
  Open(path);
  EXPECT_EQ(Rows(), (std::vector<Row>{{"和", "a+b"}}));
  EXPECT_EQ(Messages(), Texts{"表达式文件不完整：文件应有3个表达式，只读出了1个，缺少2个"});
  Put(path, "~");
  Open(path);
  EXPECT_EQ(Messages(), Texts{"表达式文件不完整，读不出其中表达式的个数"});
  EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(CustomExpressionsPageTest, AFieldWithoutItsZeroByteShowsToItsSlotsEnd) {
  std::string path = Path("full");
  // 249 times "1+" and then "10": the last byte of the slot counts too.
  std::string sum;
  for (int i = 0; i < 249; ++i) sum += "1+";
  sum += "10";
  Put(path, std::string("~\x01\x00", 3) + std::string(100, 'n') + sum);
  Open(path);
  EXPECT_EQ(Rows(), (std::vector<Row>{{std::string(100, 'n'), sum}}));
  ClickRow(0);
  Compute("1");
  EXPECT_EQ(Result(), "259");
  // Saving it back would need a name without its zero byte: refused, not cut.
  Save(Path("back"));
  EXPECT_EQ(Messages(), Texts{"第1个表达式的名称超过99个字节，请修改后再保存"});
  EXPECT_FALSE(std::filesystem::exists(Path("back")));
}

TEST_F(CustomExpressionsPageTest, AnEmptyListAnswersModifyDeleteAndSaveWithItsMessages) {
  Add("a", "a");
  ClickRow(0);
  Click(Item(IDC_CUSTOM_DELETE));
  EXPECT_EQ(Messages(), Texts{"确实要删除吗？"});
  EXPECT_TRUE(Rows().empty());
  Click(Item(IDC_CUSTOM_EDIT));
  Click(Item(IDC_CUSTOM_DELETE));
  Click(Item(IDC_CUSTOM_SAVE));
  EXPECT_EQ(Messages(),
            (Texts{"无表达式可修改", "无表达式可删除", "表达式列表中没有表达式可存储"}));
  EXPECT_TRUE(files_.requests.empty());  // no dialog before the message
}

TEST_F(CustomExpressionsPageTest, DeleteAsksFirstAndRemovesOnlyTheClickedRow) {
  Add("a", "a");
  Add("b", "b");
  ClickRow(0);
  Compute("1");
  boxes_.answers = {IDNO};
  Click(Item(IDC_CUSTOM_DELETE));
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].caption, "Confirm");
  EXPECT_EQ(boxes_.shown[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Result(), "1");
  Messages();

  Click(Item(IDC_CUSTOM_DELETE));  // Yes
  EXPECT_EQ(Rows(), (std::vector<Row>{{"a", "a"}}));
  // No row looks chosen while none is remembered.
  EXPECT_EQ(List()->SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), -1);
  EXPECT_EQ(Result(), "");
  EXPECT_EQ(CurrentName(), "");

  // With no row clicked, Yes removes nothing but still empties the boxes.
  ClickRow(0);
  Compute("2");
  ClickBelowTheRows();
  EXPECT_EQ(CurrentName(), "");
  Click(Item(IDC_CUSTOM_DELETE));
  EXPECT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Result(), "");
  bool dialog_opened = false;  // the count stayed 1: the dialog opens, not the message
  mfc::SetModalDialogHook([&](CDialog& dialog) {
    dialog_opened = true;
    dialog.EndDialog(IDCANCEL);
  });
  Click(Item(IDC_CUSTOM_EDIT));
  EXPECT_TRUE(dialog_opened);
  EXPECT_EQ(Messages(), (Texts{"确实要删除吗？", "确实要删除吗？"}));
}

TEST_F(CustomExpressionsPageTest, TheRememberedRowFollowsItsExpression) {
  Add("first", "a+1");
  ClickRow(0);
  Add("second", "a+2");  // first is row 1 now
  Compute("10");
  EXPECT_EQ(Result(), "11");
  // Keys move the selection, never the remembered row.
  List()->SetFocus();
  PressKey(VK_UP);
  Compute("10");
  EXPECT_EQ(Result(), "11");

  std::string path = Path("list");
  Save(path);
  Open(path);
  Compute("10");
  EXPECT_EQ(Messages(), Texts{"请选择表达式"});
}

TEST_F(CustomExpressionsPageTest, ModifyFillsTheDialogWithTheClickedRowAndWritesItBack) {
  Add("a", "a*2");
  ClickRow(0);
  CString shownName;
  CString shown_expression;
  mfc::SetModalDialogHook([&](CDialog& dialog) {
    shownName = ItemText(&dialog, IDC_EXPRNAME_NAME);
    shown_expression = ItemText(&dialog, IDC_EXPRNAME_EXPRESSION);
    dialog.EndDialog(IDCANCEL);
  });
  Click(Item(IDC_CUSTOM_EDIT));
  EXPECT_EQ(shownName, "a");
  EXPECT_EQ(shown_expression, "a*2");
  Fill(IDC_CUSTOM_EDIT, "双倍", "a*3");
  EXPECT_EQ(Rows(), (std::vector<Row>{{"双倍", "a*3"}}));
  EXPECT_EQ(CurrentName(), "a");  // the name box is not refreshed
  Compute("2");
  EXPECT_EQ(Result(), "6");

  // With no row remembered the dialog opens empty and changes nothing.
  ClickBelowTheRows();
  mfc::SetModalDialogHook([&](CDialog& dialog) {
    shownName = ItemText(&dialog, IDC_EXPRNAME_NAME);
    shown_expression = ItemText(&dialog, IDC_EXPRNAME_EXPRESSION);
    dialog.EndDialog(IDCANCEL);
  });
  Click(Item(IDC_CUSTOM_EDIT));
  EXPECT_EQ(shownName, "");
  EXPECT_EQ(shown_expression, "");
  Fill(IDC_CUSTOM_EDIT, "x", "x");
  EXPECT_EQ(Rows(), (std::vector<Row>{{"双倍", "a*3"}}));
}

TEST_F(CustomExpressionsPageTest, TheNameDialogStaysOpenUntilBothFieldsFit) {
  std::string fifty;  // 50 characters of two bytes: 100 bytes
  for (int i = 0; i < 50; ++i) fifty += "名";
  struct Case {
    std::string name;
    std::string expression;
    const char* message;
  } cases[] = {
      {"", "", "请输入表达式"},
      {"", "a*b", "请输入表达式名称"},
      {"name", "", "请输入表达式"},
      {fifty, "a", "表达式名称太长：名称最多99个字节（一个汉字占两个字节）"},
      {"n", std::string(500, '1'), "表达式太长：表达式最多499个字节（一个汉字占两个字节）"},
  };
  for (const Case& c : cases) {
    bool stayed_open = false;
    mfc::SetModalDialogHook([&](CDialog& dialog) {
      dialog.GetDlgItem(IDC_EXPRNAME_NAME)->SetWindowText(c.name.c_str());
      dialog.GetDlgItem(IDC_EXPRNAME_EXPRESSION)->SetWindowText(c.expression.c_str());
      Click(dialog.GetDlgItem(IDOK));
      stayed_open = dialog.IsWindowVisible();
      PressKey(VK_ESCAPE);
    });
    Click(Item(IDC_CUSTOM_ADD));
    EXPECT_EQ(Messages(), Texts{c.message}) << c.name << " / " << c.expression;
    EXPECT_TRUE(stayed_open) << c.message;
  }
  EXPECT_TRUE(Rows().empty());
  std::string longest(49 * 2 + 1, 'n');
  Add(longest, std::string(499, '1'));
  EXPECT_EQ(Rows(), (std::vector<Row>{{longest, std::string(499, '1')}}));
}

TEST_F(CustomExpressionsPageTest, ASaveThatFailsMidwayLeavesTheOldFileByteForByte) {
  Add("和", "a+b");
  std::string path = Path("list");
  Save(path);
  std::string old = Bytes(path);
  for (int i = 0; i < 3; ++i) Add("差", "a-b");
  // The disk is full after 1000 bytes: the new file breaks off in its second record.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit full = saved;
  full.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
  Save(path);
  setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_EQ(Messages(), Texts{"表达式文件保存失败：File too large。磁盘上原有的文件没有被改动。"});
  EXPECT_EQ(Bytes(path), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 1);
}

TEST_F(CustomExpressionsPageTest, ChineseTextRoundTripsThroughMathloomCli) {
  Add("圆面积", "3.14159*r^2");
  Add("勾股", "sqrt(a^2+b^2)");
  // The dialog gives the path in GBK; the file system names the file in UTF-8.
  Save(Path("中文"));
  std::string command = std::string(MATHLOOM_CLI_PATH) + " expressions '" + folder_.string() +
                        "/\xE4\xB8\xAD\xE6\x96\x87'";
  FILE* cli = popen(command.c_str(), "r");
  ASSERT_NE(cli, nullptr);
  std::string out;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, cli)) out += buffer;
  EXPECT_EQ(pclose(cli), 0);
  // mathloom-cli prints UTF-8; this file's literals are GBK, so the expected
  // text is spelled in UTF-8 bytes.
  EXPECT_EQ(out,
            "\xE5\x8B\xBE\xE8\x82\xA1\tsqrt(a^2+b^2)\n"
            "\xE5\x9C\x86\xE9\x9D\xA2\xE7\xA7\xAF\t3.14159*r^2\n");
}

class ClosingTest : public CustomExpressionsPageTest {
 protected:
  // Closes the main window as its close button does; true when it closed.
  bool Close() {
    frame_->SendMessage(WM_CLOSE);
    mfc::testing::Process();
    if (app_->m_pMainWnd) return false;
    frame_ = nullptr;
    return true;
  }
};

TEST_F(ClosingTest, AListNeverChangedClosesWithoutAQuestion) {
  EXPECT_TRUE(Close());
  EXPECT_EQ(Messages(), Texts{});
}

TEST_F(ClosingTest, CancelKeepsTheProgramOpenAndNoClosesIt) {
  Add("a", "a");
  boxes_.answers = {IDCANCEL};
  EXPECT_FALSE(Close());
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "表达式列表有改动还没有保存，要保存吗？");
  EXPECT_EQ(boxes_.shown[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNOCANCEL));
  EXPECT_EQ(Rows().size(), 1u);
  Messages();
  boxes_.answers = {IDNO};
  EXPECT_TRUE(Close());
  EXPECT_TRUE(files_.requests.empty());
}

// Ctrl+Q takes the close box's way: the unsaved list asks first.
TEST_F(ClosingTest, CtrlQAsksAboutAnUnsavedListAsTheCloseBoxDoes) {
  Add("a", "a");
  boxes_.answers = {IDCANCEL};
  mfc::testing::PressKey('Q', MK_CONTROL);
  mfc::testing::Process();
  ASSERT_NE(app_->m_pMainWnd, nullptr);
  EXPECT_EQ(Messages(), Texts{"表达式列表有改动还没有保存，要保存吗？"});
  boxes_.answers = {IDNO};
  mfc::testing::PressKey('Q', MK_CONTROL);
  mfc::testing::Process();
  EXPECT_EQ(app_->m_pMainWnd, nullptr);
  frame_ = nullptr;
}

TEST_F(ClosingTest, YesSavesThroughTheSaveDialogBeforeClosing) {
  Add("a", "a");
  boxes_.answers = {IDYES};
  files_.answers = {""};  // the save dialog cancelled: the program stays
  EXPECT_FALSE(Close());
  std::string path = Path("at-close");
  boxes_.answers = {IDYES};
  files_.answers = {path.c_str()};
  EXPECT_TRUE(Close());
  EXPECT_EQ(Bytes(path), std::string("~\x01\x00", 3) + Record("a", "a"));
}

TEST_F(ClosingTest, SavedOrOpenedListsCloseWithoutAQuestion) {
  Add("a", "a");
  std::string path = Path("list");
  Save(path);
  Add("b", "b");
  Open(path);
  EXPECT_TRUE(Close());
  EXPECT_EQ(Messages(), Texts{});
}

}  // namespace
