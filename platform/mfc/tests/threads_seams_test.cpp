// SPDX-License-Identifier: GPL-3.0-or-later
// SendMessage from another thread, the seams, tooltips and the resources as
// the program finds them at run time.
#include <atomic>
#include <memory>
#include <thread>

#include "platform/mfc/tests/form_fixture.h"

namespace {

constexpr UINT WM_WORKER_REPORT = WM_USER + 500;

class ReportDialog : public FormDialog {
 public:
  std::thread::id handledOn;
  std::atomic<bool> handlerDone{false};
  // Set by the sender once SendMessage returned.
  std::atomic<bool> senderReturned{false};
  bool senderReturnedBeforeTheEnd = false;

 protected:
  afx_msg LRESULT OnReport(WPARAM wParam, LPARAM) {
    handledOn = std::this_thread::get_id();
    // The sender must not go on while the handler runs: watched for a moment.
    senderReturnedBeforeTheEnd = mfc::testing::WaitUntil([&] { return senderReturned.load(); }, 50);
    handlerDone = true;
    return static_cast<LRESULT>(wParam * 2);
  }
  DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(ReportDialog, FormDialog)
ON_MESSAGE(WM_WORKER_REPORT, OnReport)
END_MESSAGE_MAP()

TEST(SendMessageAcrossThreads, WaitsUntilTheWindowThreadHandledIt) {
  mfc::testing::EnsureApplication();
  CWnd host;
  ASSERT_TRUE(
      host.CreateEx(0, "AfxFrame", "host", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
  ReportDialog dialog;
  ASSERT_TRUE(dialog.Create(IDD_FORM, &host));
  std::atomic<bool> done_when_returned{false};
  LRESULT answer = 0;
  std::thread worker([&] {
    answer = dialog.SendMessage(WM_WORKER_REPORT, 21);
    done_when_returned = dialog.handlerDone.load();
    dialog.senderReturned = true;
  });
  ASSERT_TRUE(mfc::testing::ProcessUntil([&] { return dialog.handlerDone.load(); }));
  worker.join();
  EXPECT_EQ(answer, 42);
  EXPECT_TRUE(done_when_returned);
  EXPECT_FALSE(dialog.senderReturnedBeforeTheEnd);
  EXPECT_EQ(dialog.handledOn, std::this_thread::get_id());
  dialog.DestroyWindow();
  host.DestroyWindow();
}

// A worker that sends to a window while the window thread destroys it, without
// handling the message first, gets 0 and goes on; a later send to the gone
// window answers 0 without waiting.
TEST(SendMessageAcrossThreads, AWindowThatGoesAwayReleasesItsWaitingSenders) {
  mfc::testing::EnsureApplication();
  CWnd host;
  ASSERT_TRUE(
      host.CreateEx(0, "AfxFrame", "host", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
  auto dialog = std::make_unique<ReportDialog>();
  ASSERT_TRUE(dialog->Create(IDD_FORM, &host));
  HWND window = dialog->GetSafeHwnd();
  std::atomic<bool> returned{false};
  LRESULT answer = -1;
  std::thread worker([&] {
    answer = ::SendMessage(window, WM_WORKER_REPORT, 21);
    returned = true;
  });
  // The worker waits in the queue.
  ASSERT_TRUE(
      mfc::testing::WaitUntil([&] { return mfc::testing::SendersWaitingFor(dialog.get()) == 1; }));
  EXPECT_FALSE(returned);
  dialog->DestroyWindow();
  worker.join();
  EXPECT_EQ(answer, 0);
  EXPECT_FALSE(dialog->handlerDone);

  LRESULT late = -1;
  std::thread late_worker([&] { late = ::SendMessage(window, WM_WORKER_REPORT, 21); });
  late_worker.join();
  EXPECT_EQ(late, 0);
  mfc::testing::Process();
  EXPECT_FALSE(dialog->handlerDone);
  host.DestroyWindow();
}

TEST_F(FormTest, MessageBoxesAreCaptionedWithTheApplicationTitleUnlessGiven) {
  EXPECT_EQ(form.MessageBox("\316\304"), IDOK);
  // Queued for the next box only: the calls before and after it find no queued answer and return
  // IDOK.
  boxes.answers.push_back(IDNO);
  EXPECT_EQ(form.MessageBox("q", "Confirm", MB_YESNO), IDNO);
  EXPECT_EQ(AfxMessageBox("x"), IDOK);
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[0].caption, "Mathloom");
  EXPECT_EQ(boxes.shown[0].text, "\316\304");
  EXPECT_EQ(boxes.shown[1].caption, "Confirm");
  // The mask keeps only the button set, leaving icon and default-button bits out of the
  // comparison.
  EXPECT_EQ(boxes.shown[1].type & MB_TYPEMASK, MB_YESNO);
  EXPECT_EQ(boxes.shown[2].caption, "Mathloom");
}

TEST(Seams, FileDialogsAndTheShellGoThroughTheirSeams) {
  mfc::testing::EnsureApplication();
  mfc::testing::FileDialogAnswers files;
  // The answers are used in order, one for each DoModal: the first supplies the saved path, the
  // second ends in IDCANCEL.
  files.answers = {"/tmp/exprs.dat", ""};
  CFileDialog save(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT);
  EXPECT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(save.GetPathName(), "/tmp/exprs.dat");
  EXPECT_EQ(save.GetFileName(), "exprs.dat");
  CFileDialog open(TRUE);
  EXPECT_EQ(open.DoModal(), IDCANCEL);
  ASSERT_EQ(files.requests.size(), 2u);
  EXPECT_FALSE(files.requests[0].open);
  EXPECT_TRUE(files.requests[0].flags & OFN_OVERWRITEPROMPT);
  EXPECT_TRUE(files.requests[1].open);

  mfc::testing::ShellRecorder shell;
  HINSTANCE result =
      ShellExecute(nullptr, "open", "mailto:lan@ml.example", nullptr, nullptr, SW_SHOW);
  // ShellExecute reports success with a value above 32; the HINSTANCE is a number here, not a
  // module.
  EXPECT_GT(reinterpret_cast<std::uintptr_t>(result), 32u);
  EXPECT_EQ(shell.opened, std::vector<CString>{"mailto:lan@ml.example"});
}

// The program holds paths in its code page; a name the code page cannot spell
// would reach the file system as another name ("?" in place of the character).
// The dialog gives no file and says why through CommDlgExtendedError; the
// words are the program's.
TEST(Seams, TheRealFileDialogRefusesANameTheCodePageCannotSpell) {
  mfc::testing::EnsureApplication();
  mfc::testing::MessageBoxRecorder boxes;
  mfc::testing::AnswerTheNextRealFileDialog("/tmp/\xF0\x9F\x98\x80.expr");
  CFileDialog save(FALSE, nullptr, nullptr, OFN_HIDEREADONLY);
  EXPECT_EQ(save.DoModal(), IDCANCEL);
  EXPECT_EQ(CommDlgExtendedError(), FNERR_INVALIDFILENAME);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(save.GetPathName().IsEmpty());
  // A name the code page spells (here 中文, typed in UTF-8) comes back in GBK.
  mfc::testing::AnswerTheNextRealFileDialog("/tmp/\xE4\xB8\xAD\xE6\x96\x87.expr");
  CFileDialog again(FALSE, nullptr, nullptr, OFN_HIDEREADONLY);
  EXPECT_EQ(again.DoModal(), IDOK);
  EXPECT_EQ(CommDlgExtendedError(), 0u);
  EXPECT_EQ(again.GetPathName(), "/tmp/中文.expr");
  EXPECT_TRUE(boxes.shown.empty());
}

// The types offered name each pattern once, whether the program's
// description names it already or not.
TEST(Seams, TheRealFileDialogNamesATypesPatternsOnce) {
  mfc::testing::EnsureApplication();
  std::vector<std::string> offered;
  mfc::testing::AnswerTheNextRealFileDialog("/tmp/picture.svg", &offered);
  // "SVG 图片 (*.svg)" and "文本" in GBK.
  CFileDialog save(FALSE, nullptr, nullptr, OFN_HIDEREADONLY,
                   "SVG \315\274\306\254 (*.svg)|*.svg|\316\304\261\276|*.txt;*.text||");
  EXPECT_EQ(save.DoModal(), IDOK);
  EXPECT_EQ(offered, (std::vector<std::string>{"SVG \xE5\x9B\xBE\xE7\x89\x87 (*.svg)",
                                               "\xE6\x96\x87\xE6\x9C\xAC (*.txt *.text)"}));
}

TEST_F(FormTest, TooltipToolsByRectangleAndByWindowPopUpAndDown) {
  CToolTipCtrl tips;
  ASSERT_TRUE(tips.Create(&form));
  // The waits further down depend on these delays: 60 ms is past the initial 10 but short of the
  // 300 for which the tip stays up, and a further 400 ms outlasts it.
  tips.SetDelayTime(TTDT_INITIAL, 10);
  tips.SetDelayTime(TTDT_AUTOPOP, 300);
  // SetMaxTipWidth returns the previous width, which is -1 while none has been set.
  EXPECT_EQ(tips.SetMaxTipWidth(300), -1);
  tips.Activate(TRUE);
  CRect area(0, 0, 50, 20);
  // This tool covers only the rectangle, so (10, 10) hits it and (60, 10), beyond its right edge
  // at 50, does not. The next tool has no rectangle and stands for the whole button.
  tips.AddTool(&form, "rect tip", &area, 1);
  tips.AddTool(form.GetDlgItem(IDC_RUN), "button tip");
  EXPECT_EQ(tips.GetToolCount(), 2);
  CString text;
  EXPECT_TRUE(tips.HitTest(&form, CPoint(10, 10), &text));
  EXPECT_EQ(text, "rect tip");
  EXPECT_FALSE(tips.HitTest(&form, CPoint(60, 10), &text));
  tips.GetText(text, form.GetDlgItem(IDC_RUN));
  EXPECT_EQ(text, "button tip");

  // Relayed mouse moves over the button pop its tip up after the initial
  // delay; it goes down by itself after the automatic pop-down delay.
  MSG move{form.GetDlgItem(IDC_RUN)->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5), 0, {0, 0}};
  tips.RelayEvent(&move);
  EXPECT_FALSE(tips.GetCurrentTool(&text));
  mfc::testing::Process(60);
  EXPECT_TRUE(tips.GetCurrentTool(&text));
  EXPECT_EQ(text, "button tip");
  mfc::testing::Process(400);
  EXPECT_FALSE(tips.GetCurrentTool(&text));

  // A rectangle tool is identified by its window together with its id, so the button's tool stays.
  tips.DelTool(&form, 1);
  EXPECT_EQ(tips.GetToolCount(), 1);
  tips.DestroyWindow();
}

TEST(Resources, TablesOfTheScriptAreFoundAtRunTime) {
  mfc::testing::EnsureApplication();
  CString greeting;
  ASSERT_TRUE(AfxLoadString(IDS_GREETING, greeting));
  EXPECT_EQ(greeting, "\304\343\272\303\n\312\300\275\347 \"\322\375\272\305\"");
  EXPECT_STREQ(AfxGetAppName(), "Mathloom");
  CBitmap up;
  ASSERT_TRUE(up.LoadBitmap(IDB_UP));
  BITMAP info{};
  up.GetBitmap(&info);
  EXPECT_EQ(info.bmWidth, 20);
  EXPECT_EQ(info.bmHeight, 10);
  HCURSOR hand = ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(IDC_HAND));
  ASSERT_NE(hand, nullptr);
  CToolBar bar;
  CWnd host;
  ASSERT_TRUE(
      host.CreateEx(0, "AfxFrame", "host", WS_OVERLAPPED, CRect(0, 0, 300, 200), nullptr, 0));
  ASSERT_TRUE(bar.CreateEx(&host));
  ASSERT_TRUE(bar.LoadToolBar(IDR_MAIN));
  // The separator counts as an item, so the second button has index 2.
  EXPECT_EQ(bar.GetCount(), 3);
  EXPECT_EQ(bar.GetItemID(2), static_cast<UINT>(ID_SECOND));
  CRect first, separator, last;
  bar.GetItemRect(0, &first);
  bar.GetItemRect(1, &separator);
  bar.GetItemRect(2, &last);
  // A button is its 16 by 16 image plus a margin of 7 across and 6 down, which makes 23 by 22.
  EXPECT_EQ(first.Width(), 16 + 7);
  EXPECT_EQ(first.Height(), 16 + 6);
  EXPECT_EQ(last.left, first.right + separator.Width());
  CImageList images;
  ASSERT_TRUE(images.Create(16, 16, ILC_COLOR8, 1, 10));
  CBitmap strip;
  strip.LoadBitmap(IDR_MAIN);
  // Add returns the index of the first new image, 0 in an empty list, and cuts the strip into
  // pieces 16 pixels wide. There are two images for three toolbar items because the separator has
  // none.
  EXPECT_EQ(images.Add(&strip, static_cast<CBitmap*>(nullptr)), 0);
  EXPECT_EQ(images.GetImageCount(), 2);
  bar.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace
