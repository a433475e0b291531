// SPDX-License-Identifier: GPL-3.0-or-later
// CDialog: a dialog made from its template, modeless (Create) or modal
// (DoModal), with the dialog manager's key handling in PreTranslateMessage.
#ifndef PLATFORM_MFC_DIALOG_H
#define PLATFORM_MFC_DIALOG_H

#include <functional>

#include "platform/mfc/ddx.h"
#include "platform/mfc/extensions.h"
#include "platform/mfc/wnd.h"

class CDialog : public CWnd {
 public:
  CDialog();
  explicit CDialog(UINT template_id, CWnd* parent = nullptr);
  ~CDialog() override;

  // Modeless: the window is made at once from the template, as a child of
  // parent when the template says so; OnInitDialog runs before it returns.
  virtual BOOL Create(UINT template_id, CWnd* parent = nullptr);
  BOOL Create(LPCSTR template_name, CWnd* parent = nullptr);
  // Modal: runs until EndDialog and answers its result.
  virtual INT_PTR DoModal();
  void EndDialog(int result);

  virtual BOOL OnInitDialog();
  virtual void OnOK();
  virtual void OnCancel();

  BOOL PreTranslateMessage(MSG* msg) override;
  // The dialog manager's keys: Tab and Shift+Tab move through the tab stops
  // in template order, Enter presses the default push button (or IDOK), Escape
  // sends IDCANCEL. TRUE when the key was one of them.
  BOOL IsDialogMessage(MSG* msg);

  void GotoDlgCtrl(CWnd* control);

  UINT m_nIDHelp = 0;
  UINT m_lpszTemplateName = 0;  // the template identifier
  CWnd* m_pParentWnd = nullptr;

  DECLARE_MESSAGE_MAP()

 protected:
  // hidden: a modeless dialog made without WS_VISIBLE whatever its template says.
  BOOL CreateFromTemplate(UINT template_id, CWnd* parent, bool modal, bool hidden = false);
  // WM_INITDIALOG: the template's initial list items, then OnInitDialog.
  afx_msg LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

 private:
  friend BOOL mfc::CreateHidden(CDialog& dialog, UINT template_id, CWnd* parent);

  bool m_modal = false;
  int m_result = 0;
  void* m_loop = nullptr;  // the modal loop while DoModal runs
};

#endif  // PLATFORM_MFC_DIALOG_H
