// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/matrix_page.h"

#include <algorithm>
#include <string>

#include "workbench/actions/matrix.h"
#include "workbench/math/matrix_list.h"
#include "workbench/math/matrix_operations.h"
#include "workbench/math/number_text.h"
#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_MATRIX_PROMPT,      IDC_MATRIX_NAME_LABEL,   IDC_MATRIX_SIZE_LABEL,
                         IDC_MATRIX_TIMES_LABEL, IDC_MATRIX_BINARY_LABEL, IDC_MATRIX_UNARY_LABEL,
                         IDC_MATRIX_RANK_LABEL};
// The frames and boxes that lie on the page picture.
const int kFrameIds[] = {IDC_MATRIX_OPERATIONS, IDC_MATRIX_AUTO_FORMAT};

// Deletes item index; a list that showed that item shows the one now at its
// place, or the new last one, and a list that showed another keeps it.
void DeleteItemKeepingChoice(CComboBox& list, int index) {
  const bool showed_deleted = list.GetCurSel() == index;
  list.DeleteString(static_cast<UINT>(index));
  if (showed_deleted) list.SetCurSel(std::min(index, list.GetCount() - 1));
}

}  // namespace

BEGIN_MESSAGE_MAP(CMatrixPage, CDialog)
ON_BN_CLICKED(IDC_MATRIX_ADD, OnAddMatrix)
ON_BN_CLICKED(IDC_MATRIX_DELETE, OnDeleteMatrix)
ON_BN_CLICKED(IDC_MATRIX_SUM, OnMatrixSum)
ON_BN_CLICKED(IDC_MATRIX_DIFFERENCE, OnMatrixDifference)
ON_BN_CLICKED(IDC_MATRIX_PRODUCT, OnMatrixProduct)
ON_BN_CLICKED(IDC_MATRIX_ECHELON, OnEchelon)
ON_BN_CLICKED(IDC_MATRIX_INVERSE, OnInverse)
ON_CBN_SELCHANGE(IDC_MATRIX_LIST, OnSelectMatrix)
END_MESSAGE_MAP()

CMatrixPage::CMatrixPage() : CDialog(IDD) {}

void CMatrixPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Controls(dx, kLabelIds, m_labels);
  DDX_Controls(dx, kFrameIds, m_frames);
  DDX_Control(dx, IDC_MATRIX_TEXT, m_textEdit);
  DDX_Control(dx, IDC_MATRIX_OPERAND, m_unaryOperand);
  DDX_Control(dx, IDC_MATRIX_OPERAND_B, m_operandB);
  DDX_Control(dx, IDC_MATRIX_OPERAND_A, m_operandA);
  DDX_Control(dx, IDC_MATRIX_LIST, m_matrixList);
  DDX_Text(dx, IDC_MATRIX_COLS, m_cols);
  DDX_Text(dx, IDC_MATRIX_ROWS, m_rows);
  DDX_Text(dx, IDC_MATRIX_TEXT, m_text);
  DDX_Text(dx, IDC_MATRIX_NAME, m_name);
  DDX_Check(dx, IDC_MATRIX_AUTO_FORMAT, m_autoFormat);
  DDX_Text(dx, IDC_MATRIX_RANK, m_rank);
}

BOOL CMatrixPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_matrixCount = 0;
  m_textFont = CreatePageFont(20, 8, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont, {IDC_MATRIX_TEXT});
  // The size reads "尺寸： rows x columns" and the operands "双目运算： A + B":
  // the columns and the second operand are read by the caption of the pair.
  SetFieldCaptions(*this, {{IDC_MATRIX_COLS, IDC_MATRIX_SIZE_LABEL},
                           {IDC_MATRIX_OPERAND_B, IDC_MATRIX_BINARY_LABEL}});
  // Nothing captions the list of stored matrices: it reads as the page's
  // messages call it.
  mfc::SetDlgItemAccessibleName(*this, IDC_MATRIX_LIST, "矩阵列表");
  // A pasted matrix of 100 × 100 numbers is far longer than an edit takes by
  // default; the edit takes any length and adding refuses what is too long.
  m_textEdit.LimitText(0);
  return TRUE;
}

BOOL CMatrixPage::PreTranslateMessage(MSG* msg) {
  return FilterPageKeys(*this, msg, PageKeys::kEscapeOnly);
}

bool CMatrixPage::AskYes(const CString& question) {
  return MessageBox(question, "", MB_YESNO) == IDYES;
}

void CMatrixPage::OnAddMatrix() {
  UpdateData(TRUE);
  m_text.TrimLeft();
  m_text.TrimRight();
  actions::ActionResult<> check = actions::matrix::CheckEntry(m_text.str(), m_rows, m_cols);
  if (!check.refused && m_name.IsEmpty())
    check = actions::ActionResult<>::Refused(actions::matrix::kMatrixNoNameMessage);
  if (check.refused) {
    MessageBox(check.text.c_str());
    return;
  }
  const int existing = m_matrixList.FindStringExact(-1, m_name);
  if (existing >= 0) {
    if (AskYes(actions::matrix::MatrixOverwriteQuestion(m_name.str()).c_str()))
      StoreFieldsAt(existing);
    return;
  }
  if (m_matrixCount == math::kMatrixListLimit) {
    MessageBox(actions::matrix::kMatrixListFullMessage);
    return;
  }
  StoreFieldsAt(m_matrixCount++);
  m_matrixList.SetCurSel(m_matrixList.AddString(m_name));
  for (CComboBox* operands : {&m_operandA, &m_operandB, &m_unaryOperand})
    operands->AddString(m_name);
}

std::vector<CMatrixPage::StoredMatrix> CMatrixPage::StoredMatrices() {
  std::vector<StoredMatrix> stored;
  for (int i = 0; i < m_matrixCount; ++i) {
    const math::MatrixEntry& entry = math::MatrixList[i];
    CString name;
    m_matrixList.GetLBText(i, name);
    stored.push_back({entry.rows, entry.cols, name.str(), entry.text});
  }
  return stored;
}

void CMatrixPage::RestoreMatrices(const std::vector<StoredMatrix>& matrices) {
  if (m_matrixCount != 0) return;
  for (const StoredMatrix& m : matrices) {
    if (m_matrixCount == math::kMatrixListLimit) break;
    if (m.name.empty() || m_matrixList.FindStringExact(-1, m.name.c_str()) >= 0) continue;
    // Only what the page itself would have stored: a text with the tokens
    // of its size.
    if (actions::matrix::CheckEntry(m.text, m.rows, m.cols).refused) continue;
    actions::matrix::StoreEntry(m_matrixCount++, m.rows, m.cols, m.text);
    m_matrixList.SetCurSel(m_matrixList.AddString(m.name.c_str()));
    for (CComboBox* operands : {&m_operandA, &m_operandB, &m_unaryOperand})
      operands->AddString(m.name.c_str());
  }
}

void CMatrixPage::StoreFieldsAt(int index) {
  if (m_autoFormat == 1) m_text = math::ReflowMatrixText(m_text.str(), m_rows, m_cols);
  actions::matrix::StoreEntry(index, m_rows, m_cols, m_text.str());
  UpdateData(FALSE);
}

void CMatrixPage::OnDeleteMatrix() {
  UpdateData(TRUE);
  if (m_matrixList.GetCount() == 0) {
    MessageBox(actions::matrix::kMatrixListEmptyMessage);
    return;
  }
  if (!AskYes(actions::matrix::kMatrixDeleteQuestion)) return;
  const int deleted = m_matrixList.GetCurSel();
  for (CComboBox* list : {&m_matrixList, &m_operandA, &m_operandB, &m_unaryOperand})
    DeleteItemKeepingChoice(*list, deleted);
  math::EraseMatrixEntry(deleted, m_matrixCount--);
  if (m_matrixList.GetCount() > 0) {
    TakeEntry(m_matrixList.GetCurSel());
  } else {
    m_text.Empty();
    m_name.Empty();
    m_rows = 0;
    m_cols = 0;
  }
  UpdateData(FALSE);
}

void CMatrixPage::OnSelectMatrix() {
  UpdateData(TRUE);
  TakeEntry(m_matrixList.GetCurSel());
  UpdateData(FALSE);
}

void CMatrixPage::TakeEntry(int index) {
  const math::MatrixEntry& entry = math::MatrixList[index];
  m_text = entry.text;
  m_rows = entry.rows;
  m_cols = entry.cols;
  m_matrixList.GetLBText(index, m_name);
}

// The operations work on the stored entries, never on the fields, and show
// the fields only with a result or after the refusals that say so.
void CMatrixPage::RunOperation(char op, int a, int b) {
  actions::ActionResult<actions::matrix::MatrixResult> result = actions::matrix::Run(op, a, b);
  if (result.refused) {
    MessageBox(result.text.c_str());
  } else {
    m_text = result.text;
    m_rows = result.payload.rows;
    m_cols = result.payload.cols;
    m_name = result.payload.name;
    if (result.payload.rank) m_rank = *result.payload.rank;
  }
  if (result.payload.fields_written_back) UpdateData(FALSE);
}

void CMatrixPage::OnMatrixSum() {
  RunOperation(math::kMatrixSum, m_operandA.GetCurSel(), m_operandB.GetCurSel());
}

void CMatrixPage::OnMatrixDifference() {
  RunOperation(math::kMatrixDifference, m_operandA.GetCurSel(), m_operandB.GetCurSel());
}

void CMatrixPage::OnMatrixProduct() {
  RunOperation(math::kMatrixProduct, m_operandA.GetCurSel(), m_operandB.GetCurSel());
}

void CMatrixPage::OnEchelon() {
  RunOperation(math::kMatrixEchelon, m_unaryOperand.GetCurSel(), -1);
}

void CMatrixPage::OnInverse() {
  RunOperation(math::kMatrixInverse, m_unaryOperand.GetCurSel(), -1);
}
