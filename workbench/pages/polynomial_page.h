// CPolynomialPage: multiplication of polynomials.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_POLYNOMIAL_PAGE_H
#define WORKBENCH_PAGES_POLYNOMIAL_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "resource.h"
#include "workbench/app/transparent_controls.h"

class CPolynomialPage : public CDialog {
 public:
  enum { IDD = IDD_POLYNOMIAL_PAGE };
  CPolynomialPage();

  BOOL OnInitDialog() override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  // A page lives as long as the view: the dialog manager's OK and cancel,
  // which Enter and Escape run here, leave it shown.
  void OnOK() override;
  void OnCancel() override;

 private:
  static constexpr int kLabelCount = 4;

  CTransparentStatic m_labels[kLabelCount];
  std::unique_ptr<CFont> m_textFont;
};

#endif  // WORKBENCH_PAGES_POLYNOMIAL_PAGE_H
