// SPDX-License-Identifier: GPL-3.0-or-later
// A test dialog made from IDD_FORM inside a top-level host window, recording
// what its message map and its PreTranslateMessage see.
#ifndef PLATFORM_MFC_TESTS_FORM_FIXTURE_H
#define PLATFORM_MFC_TESTS_FORM_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/testing/mfc_testing.h"
#include "platform/mfc/tests/test_resource.h"

// An edit that logs the keys offered to it before its parents see them.
class LoggingEdit : public CEdit {
 public:
  // Not owned. Logging is skipped while this is null; FormDialog's constructor points it at its
  // own event list.
  std::vector<std::string>* log = nullptr;
  BOOL PreTranslateMessage(MSG* msg) override {
    // wParam holds the virtual key code, not the character, so typing "a" logs "edit:65".
    if (msg->message == WM_KEYDOWN && log) log->push_back("edit:" + std::to_string(msg->wParam));
    return CEdit::PreTranslateMessage(msg);
  }
};

class FormDialog : public CDialog {
 public:
  // The edit and the dialog append to the same vector, so the entries show which of them saw a key
  // first.
  FormDialog() : CDialog(IDD_FORM) { nameEdit.log = &events; }

  std::vector<std::string> events;
  bool controlsExistedAtInit = false;
  bool consumeEscape = false;
  LoggingEdit nameEdit;
  CListBox historyList;
  CComboBox kindCombo;
  CListCtrl list;
  CSpinButtonCtrl spin;
  CRichEditCtrl rich;
  CString name;
  double number = 0;
  int count = 0;
  int kind = -1;
  CString history;
  // Starts at -2 because a click off every row reports -1, which must stay distinguishable from no
  // click.
  int lastClickedRow = -2;
  std::vector<int> historySelections;  // the selection each LBN_SELCHANGE found

  BOOL OnInitDialog() override {
    // Checked before the base call, whose initial data exchange attaches the control members
    // through DoDataExchange.
    controlsExistedAtInit = GetDlgItem(IDC_NAME) && GetDlgItem(IDC_KIND);
    return CDialog::OnInitDialog();
  }
  // Runs in both directions, and the order matters: controls are attached before values move, and
  // a failing field ends the exchange. If the number does not parse, name has already been read
  // while count, kind and history keep their old values.
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Control(dx, IDC_NAME, nameEdit);
    DDX_Control(dx, IDC_HISTORY, historyList);
    DDX_Control(dx, IDC_KIND, kindCombo);
    DDX_Control(dx, IDC_LIST, list);
    DDX_Control(dx, IDC_SPIN, spin);
    DDX_Control(dx, IDC_RICH, rich);
    DDX_Text(dx, IDC_NAME, name);
    // Must directly follow the DDX_Text for the same field, since it acts on the edit exchanged
    // last. Eight characters pass, nine fail.
    DDV_MaxChars(dx, name, 8);
    DDX_Text(dx, IDC_NUMBER, number);
    DDX_Text(dx, IDC_COUNT, count);
    DDX_CBIndex(dx, IDC_KIND, kind);
    DDX_LBString(dx, IDC_HISTORY, history);
  }
  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message == WM_KEYDOWN) {
      events.push_back("page:" + std::to_string(msg->wParam));
      // The key is logged first; returning TRUE then keeps it from the base class, so Escape does
      // not become OnCancel.
      if (consumeEscape && msg->wParam == VK_ESCAPE) return TRUE;
    }
    return CDialog::PreTranslateMessage(msg);
  }
  // Leaves out the base call, so Enter neither closes the dialog nor reads the fields.
  void OnOK() override { events.push_back("OnOK"); }
  void OnCancel() override {
    events.push_back("OnCancel");
    CDialog::OnCancel();
  }

 protected:
  afx_msg void OnRun() { events.push_back("run"); }
  afx_msg void OnAngle(UINT id) { events.push_back("angle:" + std::to_string(id)); }
  afx_msg void OnHistoryChange() {
    events.push_back("selchange");
    // Read inside the handler to capture the selection as it stands at notification time.
    historySelections.push_back(historyList.GetCurSel());
  }
  afx_msg void OnHistoryDoubleClick() { events.push_back("dblclk"); }
  afx_msg void OnKindChange() { events.push_back("kind"); }
  afx_msg void OnNameChange() { events.push_back("namechange"); }
  afx_msg void OnListClick(NMHDR* header, LRESULT* result) {
    lastClickedRow = reinterpret_cast<NMITEMACTIVATE*>(header)->iItem;
    *result = 0;
  }

  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(FormDialog, CDialog)
ON_BN_CLICKED(IDC_RUN, OnRun)
ON_CONTROL_RANGE(BN_CLICKED, IDC_DEGREES, IDC_RADIANS, OnAngle)
ON_LBN_SELCHANGE(IDC_HISTORY, OnHistoryChange)
ON_LBN_DBLCLK(IDC_HISTORY, OnHistoryDoubleClick)
ON_CBN_SELCHANGE(IDC_KIND, OnKindChange)
ON_EN_CHANGE(IDC_NAME, OnNameChange)
ON_NOTIFY(NM_CLICK, IDC_LIST, OnListClick)
END_MESSAGE_MAP()

// The host: a plain top-level window holding the form, shown and active.
class FormTest : public ::testing::Test {
 protected:
  // The host must exist before the form, its child, and be active before the form takes the focus.
  // A failed ASSERT here makes gtest skip the test body.
  void SetUp() override {
    mfc::testing::EnsureApplication();
    ASSERT_TRUE(host.CreateEx(0, "AfxFrame", "host", WS_OVERLAPPED | WS_CAPTION,
                              CRect(0, 0, 420, 300), nullptr, 0));
    ASSERT_TRUE(form.Create(IDD_FORM, &host));
    mfc::testing::ShowAndActivate(&host);
    form.SetFocus();
    mfc::testing::Process();
  }
  void TearDown() override {
    // Child before parent, because destroying the host would also destroy the form's window.
    form.DestroyWindow();
    host.DestroyWindow();
  }
  CWnd* Item(int id) { return form.GetDlgItem(id); }
  void Focus(int id) {
    Item(id)->SetFocus();
    mfc::testing::Process();
  }

  CWnd host;
  FormDialog form;
  mfc::testing::MessageBoxRecorder boxes;
};

#endif  // PLATFORM_MFC_TESTS_FORM_FIXTURE_H
