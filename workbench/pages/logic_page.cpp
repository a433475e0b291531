// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/logic_page.h"

#include <optional>
#include <utility>

#include "workbench/actions/logic.h"
#include "workbench/pages/long_computation.h"
#include "workbench/pages/page_conventions.h"

namespace {

// The labels that lie on the page picture.
const int kLabelIds[] = {IDC_LOGIC_HELP, IDC_LOGIC_INPUT_LABEL, IDC_LOGIC_FORMULA1_LABEL,
                         IDC_LOGIC_FORMULA2_LABEL};

// The table keeps the template font, whose characters stand in half-width
// cells of 6 pixels (a Chinese one takes two).
constexpr int kTableCellPixels = 6;

// The table's lines are as wide as its header: three cells per variable,
// then "公式" in four.
int TableWidthPixels(const std::string& header) {
  // Adds one spare cell to the header's length: a header of size 10 gives 11 * 6 = 66 pixels.
  return (static_cast<int>(header.size()) + 1) * kTableCellPixels;
}

}  // namespace

BEGIN_MESSAGE_MAP(CLogicPage, CDialog)
ON_BN_CLICKED(IDC_LOGIC_TRUTH_TABLE, OnTruthTable)
ON_BN_CLICKED(IDC_LOGIC_EQUIVALENCE, OnEquivalence)
ON_BN_CLICKED(IDC_LOGIC_IMPLICATION, OnImplication)
ON_BN_CLICKED(IDC_LOGIC_CONJUNCTIVE, OnConjunctiveNormalForm)
ON_BN_CLICKED(IDC_LOGIC_DISJUNCTIVE, OnDisjunctiveNormalForm)
END_MESSAGE_MAP()

CLogicPage::CLogicPage() : CDialog(IDD) {}

void CLogicPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_LOGIC_DISJUNCTIVE_FORM, m_disjunctiveEdit);
  DDX_Control(dx, IDC_LOGIC_CONJUNCTIVE_FORM, m_conjunctiveEdit);
  DDX_Control(dx, IDC_LOGIC_TABLE, m_table);
  DDX_Control(dx, IDC_LOGIC_FORMULA2, m_formulaTwoEdit);
  DDX_Control(dx, IDC_LOGIC_FORMULA1, m_formulaOneEdit);
  DDX_Controls(dx, kLabelIds, m_labels);
  DDX_Text(dx, IDC_LOGIC_FORMULA1, m_formulaOne);
  DDX_Text(dx, IDC_LOGIC_FORMULA2, m_formulaTwo);
  DDX_Text(dx, IDC_LOGIC_CONJUNCTIVE_FORM, m_conjunctiveForm);
  DDX_Text(dx, IDC_LOGIC_DISJUNCTIVE_FORM, m_disjunctiveForm);
}

BOOL CLogicPage::OnInitDialog() {
  CDialog::OnInitDialog();
  m_textFont = CreatePageFont(30, 10, FW_BOLD, "Arial");
  SetPageFont(*this, *m_textFont,
              {IDC_LOGIC_FORMULA1, IDC_LOGIC_FORMULA2, IDC_LOGIC_CONJUNCTIVE_FORM,
               IDC_LOGIC_DISJUNCTIVE_FORM});
  SetFieldCaptions(*this, {{IDC_LOGIC_TABLE, IDC_LOGIC_TRUTH_TABLE},
                           {IDC_LOGIC_CONJUNCTIVE_FORM, IDC_LOGIC_CONJUNCTIVE},
                           {IDC_LOGIC_DISJUNCTIVE_FORM, IDC_LOGIC_DISJUNCTIVE}});
  return TRUE;
}

// Builds the table from the first formula only. The list does not store the lines: it asks for
// them through the row source, so m_truthTable and m_tableHeader must stay valid while the table
// shows them.
void CLogicPage::OnTruthTable() {
  // A click that comes while a long computation runs is dropped before any field is read.
  if (LongComputationRunning()) return;
  UpdateData(TRUE);
  auto result = actions::logic::BuildTruthTable(m_formulaOne.str());
  if (result.refused) {
    MessageBox(result.text.c_str());
    return;  // the table keeps what it showed
  }
  // Emptied before the members are replaced, since a row source set by an earlier click reads
  // these same members.
  m_table.ResetContent();
  m_truthTable = std::move(result.payload);
  m_tableHeader = std::move(result.text);
  m_table.SetRowSource([this](int line) {
    return line == 0 ? m_tableHeader : m_truthTable->Row(static_cast<std::uint64_t>(line - 1));
  });
  // One more than the rows, for the header: a table of 4 rows makes 5 lines.
  m_table.SetCount(static_cast<int>(m_truthTable->RowCount() + 1));
  m_table.SetHorizontalExtent(TableWidthPixels(m_tableHeader));
}

void CLogicPage::OnEquivalence() {
  TestFormulas(math::logic::FormulaTest::kEquivalence);
}

void CLogicPage::OnImplication() {
  TestFormulas(math::logic::FormulaTest::kImplication);
}

// Shared by both tests, which differ only in the value passed. The verdict and a refusal both come
// as text and are shown the same way; no field changes, so nothing is written back.
void CLogicPage::TestFormulas(math::logic::FormulaTest test) {
  if (LongComputationRunning()) return;
  UpdateData(TRUE);
  MessageBox(actions::logic::Test(test, m_formulaOne.str(), m_formulaTwo.str()).text.c_str());
}

void CLogicPage::OnConjunctiveNormalForm() {
  MakeNormalForm(math::logic::NormalForm::kConjunctive, m_conjunctiveForm);
}

void CLogicPage::OnDisjunctiveNormalForm() {
  MakeNormalForm(math::logic::NormalForm::kDisjunctive, m_disjunctiveForm);
}

// The text parameter is a reference to the member behind the result field of the chosen form, so
// form and text must belong together, as the two callers above pass them.
void CLogicPage::MakeNormalForm(math::logic::NormalForm form, CString& text) {
  UpdateData(TRUE);
  const std::string formula = m_formulaOne.str();
  // Empty until the callback stores a result, which lets the code below tell a computation that
  // never ran from one that was refused. The callback writes into this frame by reference, so
  // outcome is read only after RunLongComputation has returned.
  std::optional<actions::ActionResult<>> outcome;
  const char* title = form == math::logic::NormalForm::kConjunctive ? "主合取范式" : "主析取范式";
  const ComputationEnd end = RunLongComputation(this, title, [&](math::ProgressMonitor& monitor) {
    outcome = actions::logic::PrincipalForm(form, formula, monitor);
  });
  // Tested before outcome, so a result is ignored after a cancel even if the callback managed to
  // store one.
  if (end == ComputationEnd::kCancelled) {
    // The form shown was another formula's: it goes; the other fields stay.
    text.Empty();
    // Writes this one field directly, because UpdateData(FALSE) would also rewrite the formulas
    // and the other form from their members.
    SetDlgItemText(form == math::logic::NormalForm::kConjunctive ? IDC_LOGIC_CONJUNCTIVE_FORM
                                                                 : IDC_LOGIC_DISJUNCTIVE_FORM,
                   "");
    return;
  }
  if (!outcome) return;  // not run: every field stays as it is
  if (outcome->refused) {
    MessageBox(outcome->text.c_str());
  } else {
    // Reached only on success; after a refusal the member keeps the earlier form, and the
    // write-back below shows that again.
    text = CString(std::move(outcome->text));
  }
  UpdateData(FALSE);
}

// Gives Enter on each of the five buttons the effect of a click. The formula fields are not
// listed, so Enter there returns false and starts nothing here.
bool CLogicPage::RunEnterAction(int focused_control) {
  switch (focused_control) {
    case IDC_LOGIC_TRUTH_TABLE:
      OnTruthTable();
      return true;
    case IDC_LOGIC_EQUIVALENCE:
      OnEquivalence();
      return true;
    case IDC_LOGIC_IMPLICATION:
      OnImplication();
      return true;
    case IDC_LOGIC_CONJUNCTIVE:
      OnConjunctiveNormalForm();
      return true;
    case IDC_LOGIC_DISJUNCTIVE:
      OnDisjunctiveNormalForm();
      return true;
    default:
      return false;
  }
}

BOOL CLogicPage::PreTranslateMessage(MSG* msg) {
  return FilterPageKeys(*this, msg, PageKeys::kActionKeys,
                        [this](int focused) { return RunEnterAction(focused); });
}
