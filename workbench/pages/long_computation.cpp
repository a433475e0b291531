// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/long_computation.h"

#include <memory>

#include "platform/mfc/progress_timers.h"
#include "workbench/pages/worker.h"
#include "workbench/resources/resource.h"

namespace {

// The progress window looks at the work this often: the bar moves smoothly
// and the window closes soon after the work ends.
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMs = 15;
// How long Cancel waits for the work to notice before leaving it to the poll.
constexpr DWORD kCancelWaitMs = 40;
constexpr int kBarSteps = 1000;

bool Ended(HANDLE thread, DWORD wait_ms) {
  return WaitForSingleObject(thread, wait_ms) == WAIT_OBJECT_0;
}

class CProgressDlg : public CDialog {
 public:
  CProgressDlg(CWnd* owner, const char* title, Worker& worker, HANDLE thread)
      : CDialog(IDD_PROGRESS, owner), m_title(title), m_worker(worker), m_thread(thread) {}

  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    SetWindowText(m_title);
    m_bar.SubclassDlgItem(IDC_PROGRESS_BAR, this);
    m_bar.SetRange32(0, kBarSteps);
    ShowShareDone();
    SetTimer(m_hWnd, kPollTimer, kPollMs);
    return TRUE;
  }

  // Cancel, Escape and the close button.
  void OnCancel() override {
    m_worker.Stop();
    GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
    if (Ended(m_thread, kCancelWaitMs)) EndDialog(IDCANCEL);
  }
  afx_msg void OnClose() { OnCancel(); }

  afx_msg LRESULT OnPoll(WPARAM, LPARAM) {
    if (Ended(m_thread, 0))
      EndDialog(IDOK);
    else
      ShowShareDone();
    return 0;
  }

  // Enter must not end the window while the work goes on: not even through
  // 取消, which has the focus and so would be the default button.
  void OnOK() override {}
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN && msg->wParam == VK_RETURN) return TRUE;
    return CDialog::PreTranslateMessage(msg);
  }

  DECLARE_MESSAGE_MAP()

 private:
  void ShowShareDone() { m_bar.SetPos(static_cast<int>(m_worker.Done() * kBarSteps)); }

  CString m_title;
  Worker& m_worker;
  HANDLE m_thread;
  CProgressCtrl m_bar;
};

BEGIN_MESSAGE_MAP(CProgressDlg, CDialog)
ON_WM_CLOSE()
ON_MESSAGE(WM_TIMER, OnPoll)
END_MESSAGE_MAP()

// Set on the window thread while a computation runs.
bool computationRunning = false;

}  // namespace

bool LongComputationRunning() {
  return computationRunning;
}

ComputationEnd RunLongComputation(CWnd* owner, const char* title,
                                  const std::function<void(math::ProgressMonitor&)>& work,
                                  int show_after_ms) {
  if (computationRunning) return ComputationEnd::kBusy;
  computationRunning = true;
  auto worker = std::make_shared<Worker>(work);
  HANDLE thread = Worker::Start(worker);
  if (thread == nullptr) {
    // No thread to be had: the work runs here, without a way to cancel it.
    worker->Run();
    computationRunning = false;
    return ComputationEnd::kCompleted;
  }
  if (!Ended(thread, static_cast<DWORD>(show_after_ms))) {
    CProgressDlg progress(owner, title, *worker, thread);
    progress.DoModal();
    // Ended otherwise than by the work (the window could not be made, say):
    // the work must not outlive the call.
    if (!Ended(thread, 0)) worker->Stop();
  }
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  computationRunning = false;
  return worker->Cancelled() ? ComputationEnd::kCancelled : ComputationEnd::kCompleted;
}
