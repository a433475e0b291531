// SPDX-License-Identifier: GPL-3.0-or-later
// The session a user asks the program to keep: chosen in the page menu,
// written when the window closes and shown again at the next start; a start
// with nothing stored is the program's first state; a damaged file is set
// aside, a newer program's left alone, unchecking deletes it, and --fresh
// neither reads nor writes it. The file's own text: read back, and refused
// where it is damaged.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_app.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/app/session_file.h"
#include "workbench/resources/resource.h"

namespace {

namespace fs = std::filesystem;
using mfc::testing::ItemText;

constexpr char kKeepItem[] = "退出时保留会话(&K)";

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mfc::testing::EnsureApplication();
    char folder[] = "/tmp/mathloom-session-test-XXXXXX";
    state_ = mkdtemp(folder);
    saved_state_ = getenv("XDG_STATE_HOME") ? getenv("XDG_STATE_HOME") : "";
    setenv("XDG_STATE_HOME", state_.c_str(), 1);
    file_ = state_ / "mathloom" / "session";
  }
  void TearDown() override {
    Close();
    fs::remove_all(state_);
    if (saved_state_.empty())
      unsetenv("XDG_STATE_HOME");
    else
      setenv("XDG_STATE_HOME", saved_state_.c_str(), 1);
    mfc::SetFileDialogFolder("");
  }

  void Start(bool fresh = false) {
    app_ = std::make_unique<CMathloomApp>();
    app_->m_fresh = fresh;
    ASSERT_TRUE(app_->InitInstance());
    frame_ = static_cast<CMainFrame*>(app_->m_pMainWnd);
    mfc::testing::ShowAndActivate(frame_);
    view_ = static_cast<CMathloomView*>(frame_->GetActiveView());
  }
  void Close() {
    if (frame_) frame_->SendMessage(WM_CLOSE);
    mfc::testing::Process();
    frame_ = nullptr;
    view_ = nullptr;
    app_.reset();
  }
  // Opens the page menu with a right click on the shown page and picks the
  // session's item; answers whether the item was checked before.
  bool ToggleKeeping() {
    mfc::testing::PopupMenuAnswers menus;
    menus.answers.push_back(kKeepItem);
    mfc::testing::RightClick(view_->Page(view_->ShownPage()), CPoint(2, 2));
    EXPECT_EQ(menus.tracked.size(), 1u);
    for (const mfc::MenuItem& item : menus.tracked.at(0)) {
      if (item.text == kKeepItem) return (item.flags & MF_CHECKED) != 0;
    }
    ADD_FAILURE() << "no session item in the page menu";
    return false;
  }
  CDialog* Page(int index) { return view_->Page(index); }
  std::vector<std::string> History() {
    std::vector<std::string> entries;
    CWnd* list = Page(0)->GetDlgItem(IDC_CALC_HISTORY);
    for (int i = 0; i < static_cast<int>(list->SendMessage(LB_GETCOUNT)); ++i) {
      char text[2048] = {};
      list->SendMessage(LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
      entries.emplace_back(text);
    }
    return entries;
  }
  void Evaluate(const char* expression) {
    frame_->ShowPageOfCommand(ID_SHOW_CALCULATOR);
    Page(0)->GetDlgItem(IDC_CALC_INPUT)->SetFocus();
    mfc::testing::PressKey(VK_ESCAPE);
    mfc::testing::TypeText(expression);
    mfc::testing::PressKey(VK_RETURN);
  }
  // What a first start shows on the pages the session touches.
  void ExpectFirstState() {
    EXPECT_EQ(view_->ShownPage(), CMathloomView::kCoverPage);
    EXPECT_TRUE(History().empty());
    EXPECT_EQ(Page(0)->IsDlgButtonChecked(IDC_CALC_RADIANS), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(Page(1)->GetDlgItem(IDC_MATRIX_LIST)->SendMessage(CB_GETCOUNT), 0);
    EXPECT_EQ(ItemText(Page(3), IDC_INTEGRAND), "");
    EXPECT_EQ(ItemText(Page(12), IDC_LOGIC_FORMULA1), "");
    EXPECT_EQ(mfc::FileDialogFolder(), "");
    EXPECT_FALSE(frame_->PictureWindow().IsOpen());
  }

  fs::path state_;
  fs::path file_;
  std::string saved_state_;
  std::unique_ptr<CMathloomApp> app_;
  CMainFrame* frame_ = nullptr;
  CMathloomView* view_ = nullptr;
};

TEST_F(SessionTest, NothingIsKeptUnlessTheUserAsks) {
  Start();
  ExpectFirstState();
  Evaluate("1+1");
  Close();
  EXPECT_FALSE(fs::exists(state_ / "mathloom"));
  Start();
  ExpectFirstState();
}

TEST_F(SessionTest, AKeptSessionComesBackAtTheNextStart) {
  Start();
  EXPECT_FALSE(ToggleKeeping());
  Evaluate("2*3");
  Evaluate("sin(1)");
  Page(0)->GetDlgItem(IDC_CALC_DEGREES)->SendMessage(BM_CLICK);
  Page(3)->SetDlgItemText(IDC_INTEGRAND, "x^2");
  Page(12)->SetDlgItemText(IDC_LOGIC_FORMULA1, "P&Q");
  // A matrix stored as the user stores it: text, size, name, Add.
  CDialog* matrices = Page(1);
  matrices->SetDlgItemText(IDC_MATRIX_TEXT, "1 2\r\n3 4");
  matrices->SetDlgItemText(IDC_MATRIX_ROWS, "2");
  matrices->SetDlgItemText(IDC_MATRIX_COLS, "2");
  matrices->SetDlgItemText(IDC_MATRIX_NAME, "甲");
  matrices->SendMessage(WM_COMMAND, IDC_MATRIX_ADD);
  mfc::SetFileDialogFolder("/home/someone/式子");
  frame_->ShowPageOfCommand(ID_SHOW_POLYNOMIAL);
  mfc::testing::PressKey(VK_F2);  // the picture window, open at the close
  ASSERT_TRUE(frame_->PictureWindow().IsOpen());
  Close();

  ASSERT_TRUE(fs::exists(file_));
  EXPECT_EQ(Bytes(file_).substr(0, 24), "mathloom-session 1\nkeep\n");
  Start();
  EXPECT_EQ(view_->ShownPage(), 10);
  EXPECT_TRUE(frame_->PictureWindow().IsOpen());
  EXPECT_EQ(History(), (std::vector<std::string>{"2*3", "sin(1)"}));
  EXPECT_EQ(Page(0)->IsDlgButtonChecked(IDC_CALC_DEGREES), static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(Page(0)->IsDlgButtonChecked(IDC_CALC_RADIANS), static_cast<UINT>(BST_UNCHECKED));
  Evaluate("sin(30)");
  EXPECT_EQ(ItemText(Page(0), IDC_CALC_RESULT), "0.5");  // the restored unit is the one used
  EXPECT_EQ(ItemText(Page(3), IDC_INTEGRAND), "x^2");
  EXPECT_EQ(ItemText(Page(12), IDC_LOGIC_FORMULA1), "P&Q");
  EXPECT_EQ(mfc::FileDialogFolder(), "/home/someone/式子");
  CWnd* list = Page(1)->GetDlgItem(IDC_MATRIX_LIST);
  ASSERT_EQ(list->SendMessage(CB_GETCOUNT), 1);
  Page(1)->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MATRIX_LIST, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(list->m_hWnd));
  EXPECT_EQ(ItemText(Page(1), IDC_MATRIX_NAME), "甲");
  EXPECT_EQ(ItemText(Page(1), IDC_MATRIX_ROWS), "2");
  // The choice itself was kept: the item shows checked. Unchecking it
  // deletes the file at once, and nothing is written at close.
  ASSERT_TRUE(fs::exists(file_));
  EXPECT_TRUE(ToggleKeeping());
  EXPECT_FALSE(fs::exists(file_));
  Close();
  EXPECT_FALSE(fs::exists(file_));
}

TEST_F(SessionTest, ADamagedFileIsSetAsideAndANewerOneLeftAlone) {
  fs::create_directories(file_.parent_path());
  const std::string damaged = "mathloom-session 1\nkeep\npage 99\n";
  std::ofstream(file_, std::ios::binary) << damaged;
  Start();
  ExpectFirstState();
  EXPECT_FALSE(fs::exists(file_));
  EXPECT_EQ(Bytes(file_.string() + ".bad"), damaged);
  Close();

  const std::string newer = "mathloom-session 2\nkeep\nsomething new\n";
  std::ofstream(file_, std::ios::binary) << newer;
  Start();
  ExpectFirstState();
  ToggleKeeping();  // even when asked to keep, a newer program's file stays
  Evaluate("1+2");
  Close();
  EXPECT_EQ(Bytes(file_), newer);
}

TEST_F(SessionTest, FreshStartsNeitherReadNorWriteTheFile) {
  Start();
  ToggleKeeping();
  Evaluate("7*6");
  Close();
  const std::string kept = Bytes(file_);
  ASSERT_NE(kept.find("history 7*6\n"), std::string::npos) << kept;

  Start(/*fresh=*/true);
  ExpectFirstState();
  Evaluate("1+1");
  Close();
  EXPECT_EQ(Bytes(file_), kept);
}

TEST(SessionFileTest, TextsRoundTripThroughTheFile) {
  session::Session s;
  s.page = 12;
  s.angle = 2;
  s.pictures = 1;
  s.folder = "/tmp/a b\\c";
  s.history = {"1+1", "sin(30)"};
  s.matrices = {{2, 1, "名\tx", "1\r\n2"}};
  s.formulas[5] = "P|Q";
  s.hasFormula[5] = true;
  const std::string text = session::WriteSession(s);
  EXPECT_NE(text.find("matrix 2 1 \xE5\x90\x8D\\tx\t1\\r\\n2\n"), std::string::npos) << text;
  const session::ReadResult read = session::ReadSession(text);
  ASSERT_EQ(read.status, session::ReadStatus::kRead);
  EXPECT_EQ(read.session.page, 12);
  EXPECT_EQ(read.session.angle, 2);
  EXPECT_EQ(read.session.pictures, 1);
  EXPECT_EQ(read.session.folder, s.folder);
  EXPECT_EQ(read.session.history, s.history);
  ASSERT_EQ(read.session.matrices.size(), 1u);
  EXPECT_EQ(read.session.matrices[0].name, "名\tx");  // the name's tab is escaped: it stays whole
  EXPECT_EQ(read.session.matrices[0].text, "1\r\n2");
  EXPECT_TRUE(read.session.hasFormula[5]);
  EXPECT_EQ(read.session.formulas[5], "P|Q");
}

TEST(SessionFileTest, DamagedTextsAreRefused) {
  const char* damaged[] = {
      "",
      "mathloom-session 1\n",                                  // not the program's choice
      "mathloom-session 1\nkeep",                              // cut short
      "mathloom-session x\nkeep\n",                            // no version
      "mathloom-session 1\nkeep\nkeep\n",                      // twice
      "mathloom-session 1\nkeep\npage 13\n",                   // no such page
      "mathloom-session 1\nkeep\nangle -1\n",                  //
      "mathloom-session 1\nkeep\npictures 2\n",                // open or closed only
      "mathloom-session 1\nkeep\nhistory\n",                   // no value
      "mathloom-session 1\nkeep\nhistory a\\q\n",              // unknown escape
      "mathloom-session 1\nkeep\nhistory \xff\n",              // not UTF-8
      "mathloom-session 1\nkeep\nhistory \xf0\x9f\x98\x80\n",  // a sign GBK lacks
      "mathloom-session 1\nkeep\nmatrix 2 2 A 1 2 3 4\n",      // no tab after the name
      "mathloom-session 1\nkeep\nhistory a\tb\n",              // a tab outside a matrix
      "mathloom-session 1\nkeep\nmatrix 0 2 A\\t1\n",
      "mathloom-session 1\nkeep\nformula area x\n",
      "mathloom-session 1\nkeep\ncolour red\n",
  };
  for (const char* text : damaged)
    EXPECT_EQ(session::ReadSession(text).status, session::ReadStatus::kDamaged) << text;
  EXPECT_EQ(session::ReadSession("mathloom-session 3\nanything at all").status,
            session::ReadStatus::kNewer);
}

}  // namespace
