// CMatrixPage: matrix operations on a list of named matrices.
// It follows the conventions every page shares (page_conventions.h).
#ifndef WORKBENCH_PAGES_MATRIX_PAGE_H
#define WORKBENCH_PAGES_MATRIX_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "resource.h"
#include "workbench/app/transparent_controls.h"

class CMatrixPage : public CDialog {
 public:
  enum { IDD = IDD_MATRIX_PAGE };
  CMatrixPage();

  BOOL OnInitDialog() override;
  // Escape is swallowed; Enter goes to the dialog manager, whose hidden
  // default button takes it.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

 private:
  static constexpr int kLabelCount = 7;
  static constexpr int kFrameCount = 2;

  CTransparentStatic m_labels[kLabelCount];
  CTransparentButton m_frames[kFrameCount];
  std::unique_ptr<CFont> m_textFont;
};

#endif  // WORKBENCH_PAGES_MATRIX_PAGE_H
