// SPDX-License-Identifier: GPL-3.0-or-later
// CPolynomialPage: multiplication of polynomials. The chain of products runs
// on a worker thread, so the window stays responsive and the compute button
// turns into a stop button meanwhile. The product is shown as one line in
// the input syntax, ready to be typed on with, and in a rich edit with its
// exponents raised and smaller.
//
// Stopping asks the worker's engine to return at its next poll (well under a
// millisecond) and forgets the worker at once; it never kills a thread that
// may hold a lock. The worker shares only its job with the page, so a stopped
// one finishes on its own and its report, if it had claimed one, is ignored.
// The page waits for every worker it started before it goes away.
#ifndef WORKBENCH_PAGES_POLYNOMIAL_PAGE_H
#define WORKBENCH_PAGES_POLYNOMIAL_PAGE_H

#include <memory>
#include <vector>

#include "platform/mfc/mfc.h"
#include "workbench/actions/polynomial.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/pages/worker.h"
#include "workbench/resources/resource.h"

// The worker's report: WPARAM 0 for a product, 1 for an overflow; LPARAM 0.
inline constexpr UINT WM_POLY_RESULT = WM_USER + 500;

class CPolynomialPage : public CDialog {
 public:
  enum { IDD = IDD_POLYNOMIAL_PAGE };
  static constexpr SIZE_T kWorkerStackSize = 104857600;
  static constexpr int kMaxInputChars = 5000;

  CPolynomialPage();
  ~CPolynomialPage() override;

  BOOL OnInitDialog() override;

  // One run of the chain: the worker, whose work leaves its outcome here.
  // The page and the worker's thread share it, so the worker never needs the
  // page itself; the outcome is read once the worker has claimed its report.
  struct Job {
    explicit Job(std::string input);
    Worker worker;
    actions::ActionResult<actions::polynomial::PolynomialProduct> outcome;
  };

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // A page lives as long as the view: the dialog manager's OK and cancel,
  // which Enter and Escape run here, leave it shown and change nothing.
  void OnOK() override;
  void OnCancel() override;

  afx_msg void OnCompute();
  afx_msg LRESULT OnPolyResult(WPARAM wParam, LPARAM lParam);
  afx_msg void OnDestroy();

  DECLARE_MESSAGE_MAP()

 private:
  static constexpr int kLabelCount = 4;

  void StartWorker();
  void StopWorker();
  void ShowProduct(const math::poly::PolyProduct& product, const std::string& flat_text);
  void FillRichResult(const math::poly::PolyPicture& picture, int picture_length);
  // Closes the handles of workers that have ended; with wait, waits for all.
  void ReleaseWorkers(bool wait);

  std::unique_ptr<CFont> m_textFont;
  // The workers started and not yet seen to end: the running one last.
  std::vector<HANDLE> m_workers;
  int m_displaying = 0;
  int m_running = 0;
  // The running worker's job; empty when Idle.
  std::shared_ptr<Job> m_job;
  CEdit m_resultEdit;
  CEdit m_inputEdit;
  CTransparentStatic m_labels[kLabelCount];
  CButton m_computeButton;
  CRichEditCtrl m_richResult;
  CString m_resultText;
  int m_resultTerms = 0;
  CString m_input;
};

#endif  // WORKBENCH_PAGES_POLYNOMIAL_PAGE_H
