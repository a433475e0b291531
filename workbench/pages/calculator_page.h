// SPDX-License-Identifier: GPL-3.0-or-later
// CCalculatorPage: the calculator. An expression line built by typing or with
// the 42 picture keys, evaluated with the chosen angle unit on "=" or Enter;
// the result (or the error) in the line below, and every expression that
// evaluated in the history, from which a double click brings it back. In the
// expression line Up brings back the history's entries, newest first, and
// Down goes back towards the empty line, as a terminal does.
#ifndef WORKBENCH_PAGES_CALCULATOR_PAGE_H
#define WORKBENCH_PAGES_CALCULATOR_PAGE_H

#include <memory>

#include "platform/mfc/mfc.h"
#include "workbench/pages/transparent_controls.h"
#include "workbench/resources/resource.h"

class CCalculatorPage : public CDialog {
 public:
  enum { IDD = IDD_CALCULATOR_PAGE };
  static constexpr int kKeyCount = IDC_KEY_LAST - IDC_KEY_FIRST + 1;
  static constexpr int kAngleButtonCount = 3;

  CCalculatorPage();
  ~CCalculatorPage() override;

  BOOL OnInitDialog() override;
  // Tooltips see every message; Enter evaluates wherever the focus is and
  // Escape clears the expression.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void DoDataExchange(CDataExchange* dx) override;

  afx_msg void OnDegrees();
  afx_msg void OnRadians();
  afx_msg void OnHundredths();
  afx_msg void OnBackspace();
  afx_msg void OnEvaluate();
  afx_msg void OnClear();
  afx_msg void OnTakeHistoryEntry();
  afx_msg void OnInsertKey(UINT id);

  DECLARE_MESSAGE_MAP()

 private:
  void CreateKeypad();
  void CreateTooltips();
  // Up (older) or Down (newer) in the expression line.
  void StepThroughHistory(bool older);

  std::unique_ptr<CTransparentButton> m_angleButtons[kAngleButtonCount];
  std::unique_ptr<CFont> m_resultFont;
  std::unique_ptr<CBitmapButton> m_keys[kKeyCount];
  int m_angleMode = 0;
  CEdit m_resultEdit;
  CTransparentStatic m_angleLabel;
  CListBox m_history;
  CEdit m_inputEdit;
  CString m_input;
  CString m_result;
  CString m_historySelection;
  CToolTipCtrl m_tooltips;
  int m_historyStep = -1;  // how far back Up has gone: -1 at the line typed
};

#endif  // WORKBENCH_PAGES_CALCULATOR_PAGE_H
