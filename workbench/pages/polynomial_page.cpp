// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/polynomial_page.h"

#include <cstring>

#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_POLY_NOTE, IDC_POLY_HELP, IDC_POLY_TERMS_LABEL, IDC_POLY_INPUT_LABEL};

constexpr const char* kComputeCaption = "计算(&P)";
constexpr const char* kStopCaption = "停止(&S)";

// The rich edit's main text (10 points) and its exponent digits (7.5 points,
// raised by 5 points), in twips.
constexpr LONG kMainHeight = 200;
constexpr LONG kExponentHeight = 150;
constexpr LONG kExponentOffset = 100;

// What a worker thread is handed: its job and the window it reports to.
struct WorkerStart {
  HWND page;
  std::shared_ptr<CPolynomialPage::Job> job;
};

DWORD PolynomialWorker(LPVOID parameter) {
  std::unique_ptr<WorkerStart> start(static_cast<WorkerStart*>(parameter));
  if (!start->job->worker.Run()) return 1;  // stopped: nothing to report
  const bool overflow = start->job->outcome.refused;
  // Sent, not posted: the page has read the outcome when this returns.
  SendMessage(start->page, WM_POLY_RESULT, overflow ? 1 : 0, 0);
  return overflow ? 1 : 0;
}

}  // namespace

BEGIN_MESSAGE_MAP(CPolynomialPage, CDialog)
ON_BN_CLICKED(IDC_POLY_COMPUTE, OnCompute)
ON_MESSAGE(WM_POLY_RESULT, OnPolyResult)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CPolynomialPage::CPolynomialPage() : CDialog(IDD) {}

CPolynomialPage::~CPolynomialPage() {
  StopWorker();
  // A worker waiting to report to the window is let go once the window is gone.
  if (GetSafeHwnd()) DestroyWindow();
  ReleaseWorkers(true);
}

void CPolynomialPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_POLY_RESULT, m_resultEdit);
  DDX_Control(dx, IDC_POLY_INPUT, m_inputEdit);
  DDX_Controls(dx, kLabelIds, m_labels);
  DDX_Control(dx, IDC_POLY_COMPUTE, m_computeButton);
  DDX_Control(dx, IDC_POLY_RICH_RESULT, m_richResult);
  DDX_Text(dx, IDC_POLY_RESULT, m_resultText);
  DDX_Text(dx, IDC_POLY_TERMS, m_resultTerms);
  DDX_Text(dx, IDC_POLY_INPUT, m_input);
  DDV_MaxChars(dx, m_input, kMaxInputChars);
}

BOOL CPolynomialPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_textFont = CreatePageFont(20, 8, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont, {IDC_POLY_INPUT, IDC_POLY_RESULT});
  // The help stands between the input and its label.
  SetFieldCaptions(*this, {{IDC_POLY_INPUT, IDC_POLY_INPUT_LABEL},
                           {IDC_POLY_RESULT, IDC_POLY_COMPUTE},
                           {IDC_POLY_RICH_RESULT, IDC_POLY_COMPUTE}});
  return TRUE;
}

void CPolynomialPage::OnOK() {}

void CPolynomialPage::OnCancel() {}

void CPolynomialPage::OnCompute() {
  if (m_displaying) return;
  if (m_running) {
    // The product shown before belongs to another input: it goes with the
    // stopped one, so no stale product stands beside the input.
    StopWorker();
    m_resultText.Empty();
    m_resultTerms = 0;
    SetDlgItemText(IDC_POLY_RESULT, "");
    SetDlgItemText(IDC_POLY_TERMS, "0");
    m_richResult.SetWindowText("");
    return;
  }
  UpdateData(TRUE);
  const actions::ActionResult<> check = actions::polynomial::CheckInput(m_input.str());
  if (check.refused) {
    MessageBox(check.text.c_str());
    return;
  }
  StartWorker();
}

void CPolynomialPage::StartWorker() {
  ReleaseWorkers(false);
  auto job = std::make_shared<Job>(m_input.str());
  auto* start = new WorkerStart{GetSafeHwnd(), job};
  HANDLE worker = CreateThread(nullptr, kWorkerStackSize, PolynomialWorker, start, 0, nullptr);
  if (worker == nullptr) {
    delete start;
    return;
  }
  m_workers.push_back(worker);
  m_job = std::move(job);
  m_running = 1;
  m_computeButton.SetWindowText(kStopCaption);
}

void CPolynomialPage::StopWorker() {
  if (m_job) m_job->worker.Stop();
  m_job.reset();
  m_running = 0;
  if (m_computeButton.GetSafeHwnd()) m_computeButton.SetWindowText(kComputeCaption);
}

LRESULT CPolynomialPage::OnPolyResult(WPARAM, LPARAM) {
  // Only the running worker's report counts; a stopped one's is ignored. A
  // report still waiting from a worker stopped just before the running one
  // reported is read as the running one's, so the outcome, not the report's
  // WPARAM, tells a product from an overflow.
  if (!m_running || !m_job || !m_job->worker.Reported()) return 0;
  const actions::ActionResult<actions::polynomial::PolynomialProduct>& outcome = m_job->outcome;
  if (outcome.refused) {
    MessageBox(outcome.text.c_str());
  } else {
    m_displaying = 1;
    ShowProduct(*outcome.payload.product, outcome.text);
  }
  m_computeButton.SetWindowText(kComputeCaption);
  m_job.reset();
  m_running = 0;
  m_displaying = 0;
  return 0;
}

CPolynomialPage::Job::Job(std::string input)
    : worker([this, input = std::move(input)](math::ProgressMonitor& monitor) {
        outcome = actions::polynomial::Multiply(input, &monitor);
      }) {}

void CPolynomialPage::ShowProduct(const math::poly::PolyProduct& product,
                                  const std::string& flat_text) {
  m_resultText = flat_text.c_str();
  FillRichResult(product.picture, product.picture_length);
  m_resultTerms = product.term_count;
  UpdateData(FALSE);
}

// The text goes in as one edit in two formats, main row and raised digits,
// so a product of thousands of terms is laid out once.
void CPolynomialPage::FillRichResult(const math::poly::PolyPicture& picture, int picture_length) {
  m_richResult.SetWindowText("");
  CHARFORMAT main;
  m_richResult.GetDefaultCharFormat(main);
  main.dwMask |= CFM_SIZE | CFM_FACE | CFM_OFFSET | CFM_CHARSET;
  main.yHeight = kMainHeight;
  main.yOffset = 0;
  main.bCharSet = ANSI_CHARSET;
  std::strcpy(main.szFaceName, "Arial");
  m_richResult.SetSelectionCharFormat(main);
  m_richResult.SetDefaultCharFormat(main);
  CHARFORMAT exponent = main;
  exponent.yHeight = kExponentHeight;
  exponent.yOffset = kExponentOffset;

  const actions::polynomial::PictureDisplay display =
      actions::polynomial::DisplayPicture(picture, picture_length);
  std::vector<TEXTRUN> runs;
  runs.reserve(display.runs.size());
  for (const actions::polynomial::DisplayRun& run : display.runs) {
    runs.push_back({static_cast<LONG>(run.length), run.raised ? &exponent : &main});
  }
  mfc::ReplaceSelRuns(m_richResult, display.text.c_str(), runs.data(),
                      static_cast<int>(runs.size()));
}

void CPolynomialPage::OnDestroy() {
  // No report is handled while the page goes away.
  StopWorker();
  CDialog::OnDestroy();
}

void CPolynomialPage::ReleaseWorkers(bool wait) {
  std::vector<HANDLE> running;
  for (HANDLE worker : m_workers) {
    if (WaitForSingleObject(worker, wait ? INFINITE : 0) == WAIT_OBJECT_0) {
      CloseHandle(worker);
    } else {
      running.push_back(worker);
    }
  }
  m_workers = std::move(running);
}
