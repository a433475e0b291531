// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/long_computation.h"

#include <atomic>
#include <future>
#include <thread>

#include "platform/mfc/progress_timers.h"
#include "workbench/resources/resource.h"

namespace {

// The progress window looks at the work this often: the bar moves smoothly
// and the window closes soon after the work ends.
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMs = 15;
// How long Cancel waits for the work to notice before leaving it to the poll.
constexpr auto kCancelWait = std::chrono::milliseconds(40);
constexpr int kBarSteps = 1000;

// Shared by the worker, which reports and asks, and the window thread, which
// reads the share and cancels.
class WorkerMonitor : public math::ProgressMonitor {
 public:
  bool Continue(double done) override {
    done_.store(done, std::memory_order_relaxed);
    if (!cancelRequested_.load(std::memory_order_relaxed)) return true;
    stopped_ = true;  // read only after the worker has been joined
    return false;
  }

  void RequestCancel() { cancelRequested_.store(true, std::memory_order_relaxed); }
  double Done() const { return done_.load(std::memory_order_relaxed); }
  bool Stopped() const { return stopped_; }

 private:
  std::atomic<double> done_{0};
  std::atomic<bool> cancelRequested_{false};
  bool stopped_ = false;
};

bool IsReady(const std::future<void>& finished, std::chrono::milliseconds wait) {
  return finished.wait_for(wait) == std::future_status::ready;
}

class CProgressDlg : public CDialog {
 public:
  CProgressDlg(CWnd* owner, const char* title, WorkerMonitor& monitor,
               const std::future<void>& finished)
      : CDialog(IDD_PROGRESS, owner), m_title(title), m_monitor(monitor), m_finished(finished) {}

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
    m_monitor.RequestCancel();
    GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
    if (IsReady(m_finished, kCancelWait)) EndDialog(IDCANCEL);
  }
  afx_msg void OnClose() { OnCancel(); }

  afx_msg LRESULT OnPoll(WPARAM, LPARAM) {
    if (IsReady(m_finished, std::chrono::milliseconds(0)))
      EndDialog(IDOK);
    else
      ShowShareDone();
    return 0;
  }

  // Enter must not end the window while the work goes on.
  void OnOK() override {}

  DECLARE_MESSAGE_MAP()

 private:
  void ShowShareDone() { m_bar.SetPos(static_cast<int>(m_monitor.Done() * kBarSteps)); }

  CString m_title;
  WorkerMonitor& m_monitor;
  const std::future<void>& m_finished;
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
  WorkerMonitor monitor;
  std::packaged_task<void()> task([&] { work(monitor); });
  std::future<void> finished = task.get_future();
  std::thread worker(std::move(task));
  if (!IsReady(finished, std::chrono::milliseconds(show_after_ms))) {
    CProgressDlg progress(owner, title, monitor, finished);
    progress.DoModal();
    // Ended otherwise than by the work (the window could not be made, say):
    // the work must not outlive the call.
    if (!IsReady(finished, std::chrono::milliseconds(0))) monitor.RequestCancel();
  }
  worker.join();
  computationRunning = false;
  finished.get();
  return monitor.Stopped() ? ComputationEnd::kCancelled : ComputationEnd::kCompleted;
}
