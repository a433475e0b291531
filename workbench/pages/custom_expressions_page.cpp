// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/custom_expressions_page.h"

#include <optional>
#include <string>

#include "platform/mfc/file_names.h"
#include "workbench/actions/custom_expressions.h"
#include "workbench/pages/expr_name_dlg.h"
#include "workbench/pages/long_computation.h"
#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_CUSTOM_PARAMETERS_LABEL, IDC_CUSTOM_NOTE, IDC_CUSTOM_CURRENT_LABEL};

constexpr int kNameColumn = 0;
constexpr int kExpressionColumn = 1;
// The widths are in pixels.
constexpr int kNameColumnWidth = 150;
constexpr int kExpressionColumnWidth = 390;

void ShowMessage(const std::string& text) {
  AfxMessageBox(text.c_str());
}

}  // namespace

BEGIN_MESSAGE_MAP(CCustomExpressionsPage, CDialog)
ON_BN_CLICKED(IDC_CUSTOM_OPEN, OnOpenExprFile)
ON_BN_CLICKED(IDC_CUSTOM_EDIT, OnEditExpr)
ON_BN_CLICKED(IDC_CUSTOM_DELETE, OnDeleteExpr)
ON_BN_CLICKED(IDC_CUSTOM_SAVE, OnSaveExprFile)
ON_BN_CLICKED(IDC_CUSTOM_COMPUTE, OnComputeExpr)
ON_BN_CLICKED(IDC_CUSTOM_ADD, OnAddExpr)
ON_NOTIFY(NM_CLICK, IDC_CUSTOM_LIST, OnExprListClick)
END_MESSAGE_MAP()

CCustomExpressionsPage::CCustomExpressionsPage() : CDialog(IDD) {}

CCustomExpressionsPage::~CCustomExpressionsPage() = default;

void CCustomExpressionsPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CUSTOM_RESULT, m_resultEdit);
  DDX_Control(dx, IDC_CUSTOM_LIST, m_list);
  DDX_Text(dx, IDC_CUSTOM_CURRENT_NAME, m_currentName);
  DDX_Text(dx, IDC_CUSTOM_PARAMETERS, m_parameters);
  DDX_Text(dx, IDC_CUSTOM_RESULT, m_result);
  DDX_Controls(dx, kLabelIds, m_labels);
}

BOOL CCustomExpressionsPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // Lets a click in the expression column pick the row too, not only one on the name.
  m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  m_list.InsertColumn(kNameColumn, "名称", LVCFMT_LEFT, kNameColumnWidth);
  m_list.InsertColumn(kExpressionColumn, "表达式", LVCFMT_LEFT, kExpressionColumnWidth);
  m_textFont = CreatePageFont(30, 10, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont, {IDC_CUSTOM_RESULT});
  SetFieldCaptions(*this, {{IDC_CUSTOM_PARAMETERS, IDC_CUSTOM_PARAMETERS_LABEL},
                           {IDC_CUSTOM_RESULT, IDC_CUSTOM_COMPUTE}});
  // Nothing on the page captions the list; its messages call it so.
  mfc::SetDlgItemAccessibleName(*this, IDC_CUSTOM_LIST, "表达式列表");
  // m_rememberedRow is the row clicked last, or -1 for none. m_count mirrors the number of rows in
  // the list, so whatever adds or removes a row must adjust it.
  m_rememberedRow = -1;
  m_count = 0;
  return TRUE;
}

BOOL CCustomExpressionsPage::PreTranslateMessage(MSG* msg) {
  // Enter computes only from the parameters field; for any other control the callback answers
  // false.
  return FilterPageKeys(*this, msg, PageKeys::kActionKeysEnterSwallowed, [this](int focused) {
    if (focused != IDC_CUSTOM_PARAMETERS) return false;
    OnComputeExpr();
    return true;
  });
}

// Rebuilds the expressions from the list control's text, so a saved file holds what the list
// shows, in the same order.
std::vector<custom_expressions::Expression> CCustomExpressionsPage::Rows() const {
  std::vector<custom_expressions::Expression> rows;
  rows.reserve(static_cast<std::size_t>(m_count));
  for (int row = 0; row < m_count; ++row) {
    rows.push_back({m_list.GetItemText(row, kNameColumn).str(),
                    m_list.GetItemText(row, kExpressionColumn).str()});
  }
  return rows;
}

void CCustomExpressionsPage::InsertRow(int row, const CString& name, const CString& expression) {
  // InsertItem creates the row with its name in the first column; only then is there a row whose
  // second column can be filled.
  m_list.InsertItem(row, name);
  m_list.SetItemText(row, kExpressionColumn, expression);
  ++m_count;
}

// Replaces the whole list. m_count doubles as the insertion index: InsertRow raises it from 0 to 1
// to 2, so the rows keep the order of the vector. m_rememberedRow is left alone, and the caller
// has to reset it.
void CCustomExpressionsPage::ShowRows(const std::vector<custom_expressions::Expression>& rows) {
  m_list.DeleteAllItems();
  m_count = 0;
  for (const custom_expressions::Expression& expression : rows)
    InsertRow(m_count, expression.name.c_str(), expression.text.c_str());
}

void CCustomExpressionsPage::OnAddExpr() {
  CExprNameDlg dialog;
  if (dialog.DoModal() != IDOK) return;
  InsertRow(0, dialog.GetName(), dialog.GetExpression());
  // The clicked expression moved one row down with the others.
  if (m_rememberedRow >= 0) ++m_rememberedRow;
  m_unsavedChanges = true;
}

void CCustomExpressionsPage::OnEditExpr() {
  if (m_count == 0) {
    ShowMessage("无表达式可修改");
    return;
  }
  CExprNameDlg dialog;
  if (IsRow(m_rememberedRow)) {
    dialog.SetName(m_list.GetItemText(m_rememberedRow, kNameColumn));
    dialog.SetExpression(m_list.GetItemText(m_rememberedRow, kExpressionColumn));
  }
  if (dialog.DoModal() != IDOK || !IsRow(m_rememberedRow)) return;
  // Compared before the row is rewritten; afterwards the list would already hold the new texts and
  // no change would be seen. Confirming the dialog with both texts untouched leaves the list
  // counted as saved.
  if (dialog.GetName() != m_list.GetItemText(m_rememberedRow, kNameColumn) ||
      dialog.GetExpression() != m_list.GetItemText(m_rememberedRow, kExpressionColumn))
    m_unsavedChanges = true;
  m_list.SetItemText(m_rememberedRow, kNameColumn, dialog.GetName());
  m_list.SetItemText(m_rememberedRow, kExpressionColumn, dialog.GetExpression());
}

void CCustomExpressionsPage::OnDeleteExpr() {
  if (m_count == 0) {
    ShowMessage("无表达式可删除");
    return;
  }
  if (MessageBox("确实要删除吗？", "Confirm", MB_YESNO) != IDYES) return;
  // Picks up the parameters as typed, so that the UpdateData(FALSE) below does not replace them
  // with older text.
  UpdateData(TRUE);
  if (IsRow(m_rememberedRow)) {
    m_list.DeleteItem(m_rememberedRow);
    --m_count;
    m_unsavedChanges = true;
  }
  // The rows below have moved up: after row 1 of three is deleted, the former row 2 is row 1.
  // Keeping the index would silently point at another expression.
  m_rememberedRow = -1;
  m_result.Empty();
  m_currentName.Empty();
  UpdateData(FALSE);
}

void CCustomExpressionsPage::OnOpenExprFile() {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, nullptr, this);
  if (ChooseFile(dialog) != IDOK) return;
  actions::ActionResult<actions::custom_expressions::OpenedList> opened =
      actions::custom_expressions::OpenExpressionFile(mfc::FileSystemName(dialog.GetPathName()));
  // Replacing the list and reporting a message are tested separately, so a file can do both. If
  // the list is not replaced, the rows, the remembered row and the unsaved mark all stay as they
  // were.
  if (opened.payload.replaces) {
    ShowRows(opened.payload.expressions);
    m_rememberedRow = -1;  // the clicked expression is gone with the old list
    m_unsavedChanges = false;
  }
  if (opened.refused) ShowMessage(opened.text);
}

void CCustomExpressionsPage::OnSaveExprFile() {
  SaveToChosenFile();
}

// Returns true only when the file was written. QueryClose relies on this: a refused list, a
// cancelled file dialog and a failed save all give false and keep the page open.
bool CCustomExpressionsPage::SaveToChosenFile() {
  // Asked before the file dialog, so the user does not choose a name for a list that would be
  // refused.
  actions::ActionResult<> checked =
      actions::custom_expressions::CheckListToSave(static_cast<std::size_t>(m_count));
  if (checked.refused) {
    ShowMessage(checked.text);
    return false;
  }
  CFileDialog dialog(FALSE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr,
                     this);
  if (ChooseFile(dialog) != IDOK) return false;
  actions::ActionResult<> saved = actions::custom_expressions::SaveExpressionFile(
      mfc::FileSystemName(dialog.GetPathName()), Rows());
  if (saved.refused) {
    ShowMessage(saved.text);
    return false;
  }
  // Cleared only after a successful save, so after a failure QueryClose still asks.
  m_unsavedChanges = false;
  return true;
}

void CCustomExpressionsPage::OnComputeExpr() {
  // The evaluation services hold one formula; another page's long computation
  // is using it (a screen reader can press this button behind its window).
  if (LongComputationRunning()) return;
  UpdateData(TRUE);
  CString expression;
  if (IsRow(m_rememberedRow)) expression = m_list.GetItemText(m_rememberedRow, kExpressionColumn);
  // std::nullopt says that no row is remembered, which keeps that case apart from a row whose
  // expression is empty.
  actions::ActionResult<> computed = actions::custom_expressions::ComputeWithParameterText(
      IsRow(m_rememberedRow) ? std::optional<std::string_view>(expression.str()) : std::nullopt,
      m_parameters.str());
  // A refusal returns before m_result is touched, so the previous result stays on the page.
  if (computed.refused) {
    ShowMessage(computed.text);
    return;
  }
  m_result = computed.text.c_str();
  UpdateData(FALSE);
}

void CCustomExpressionsPage::OnExprListClick(NMHDR* notification, LRESULT* result) {
  int row = reinterpret_cast<NMITEMACTIVATE*>(notification)->iItem;
  // iItem is -1 for a click outside the rows; the current name is then cleared and no row is
  // remembered.
  m_currentName = row >= 0 ? m_list.GetItemText(row, kNameColumn) : CString();
  m_rememberedRow = row;
  UpdateData(FALSE);
  *result = 0;
}

// TRUE lets the page close, FALSE keeps it open. An empty list closes without a question, even
// when deletions have emptied it.
BOOL CCustomExpressionsPage::QueryClose() {
  if (!m_unsavedChanges || m_count == 0) return TRUE;
  switch (
      AfxMessageBox("表达式列表有改动还没有保存，要保存吗？", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      return SaveToChosenFile() ? TRUE : FALSE;
    case IDNO:
      return TRUE;
    // Cancel, or dismissing the box with Escape, keeps the page open with its changes.
    default:
      return FALSE;
  }
}
