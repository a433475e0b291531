// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/calculator_page.h"

#include <algorithm>
#include <string>

#include "workbench/actions/calculator.h"
#include "workbench/engine/evaluation.h"
#include "workbench/pages/page_conventions.h"

namespace {

// Runs the calculator dialog: typing and picture keys build one expression line, which is
// evaluated with the chosen angle unit, and the list of past expressions can refill it. UpdateData
// keeps controls and member strings in step: TRUE reads the controls into the members, FALSE
// writes the members back, so a handler must read before it relies on a member and write after it
// changes one. The tables tie control identifiers to pictures and tips. m_historyStep links the
// arrow keys handled in PreTranslateMessage with the handlers that reset it.
struct KeyPictures {
  UINT up;
  UINT down;
};

// The up and down pictures of the keys, in identifier order from IDC_KEY_0.
const KeyPictures kKeyPictures[CCalculatorPage::kKeyCount] = {
    {IDB_KEY_0_UP, IDB_KEY_0_DOWN},
    {IDB_KEY_1_UP, IDB_KEY_1_DOWN},
    {IDB_KEY_2_UP, IDB_KEY_2_DOWN},
    {IDB_KEY_3_UP, IDB_KEY_3_DOWN},
    {IDB_KEY_4_UP, IDB_KEY_4_DOWN},
    {IDB_KEY_5_UP, IDB_KEY_5_DOWN},
    {IDB_KEY_6_UP, IDB_KEY_6_DOWN},
    {IDB_KEY_7_UP, IDB_KEY_7_DOWN},
    {IDB_KEY_8_UP, IDB_KEY_8_DOWN},
    {IDB_KEY_9_UP, IDB_KEY_9_DOWN},
    {IDB_KEY_PLUS_UP, IDB_KEY_PLUS_DOWN},
    {IDB_KEY_MINUS_UP, IDB_KEY_MINUS_DOWN},
    {IDB_KEY_TIMES_UP, IDB_KEY_TIMES_DOWN},
    {IDB_KEY_POINT_UP, IDB_KEY_POINT_DOWN},
    {IDB_KEY_DIVIDE_UP, IDB_KEY_DIVIDE_DOWN},
    {IDB_KEY_LEFT_PAREN_UP, IDB_KEY_LEFT_PAREN_DOWN},
    {IDB_KEY_00_UP, IDB_KEY_00_DOWN},
    {IDB_KEY_CUBE_UP, IDB_KEY_CUBE_DOWN},
    {IDB_KEY_RIGHT_PAREN_UP, IDB_KEY_RIGHT_PAREN_DOWN},
    {IDB_KEY_SQUARE_UP, IDB_KEY_SQUARE_DOWN},
    {IDB_KEY_POWER_UP, IDB_KEY_POWER_DOWN},
    {IDB_KEY_CEIL_UP, IDB_KEY_CEIL_DOWN},
    {IDB_KEY_SIN_UP, IDB_KEY_SIN_DOWN},
    {IDB_KEY_COS_UP, IDB_KEY_COS_DOWN},
    {IDB_KEY_TAN_UP, IDB_KEY_TAN_DOWN},
    {IDB_KEY_COT_UP, IDB_KEY_COT_DOWN},
    {IDB_KEY_GCD_UP, IDB_KEY_GCD_DOWN},
    {IDB_KEY_LCM_UP, IDB_KEY_LCM_DOWN},
    {IDB_KEY_LOG_UP, IDB_KEY_LOG_DOWN},
    {IDB_KEY_CI_UP, IDB_KEY_CI_DOWN},
    {IDB_KEY_LG_UP, IDB_KEY_LG_DOWN},
    {IDB_KEY_LN_UP, IDB_KEY_LN_DOWN},
    {IDB_KEY_ARCSIN_UP, IDB_KEY_ARCSIN_DOWN},
    {IDB_KEY_ARCCOS_UP, IDB_KEY_ARCCOS_DOWN},
    {IDB_KEY_ARCTAN_UP, IDB_KEY_ARCTAN_DOWN},
    {IDB_KEY_SQRT_UP, IDB_KEY_SQRT_DOWN},
    {IDB_KEY_FLOOR_UP, IDB_KEY_FLOOR_DOWN},
    {IDB_KEY_ABS_UP, IDB_KEY_ABS_DOWN},
    {IDB_KEY_BACKSPACE_UP, IDB_KEY_BACKSPACE_DOWN},
    {IDB_KEY_CLEAR_UP, IDB_KEY_CLEAR_DOWN},
    {IDB_KEY_EQUALS_UP, IDB_KEY_EQUALS_DOWN},
    {IDB_KEY_ARCCOT_UP, IDB_KEY_ARCCOT_DOWN},
};

// Used only for subclassing; CheckRadioButton works on the identifier range from degrees to
// hundredths instead.
const int kAngleButtonIds[CCalculatorPage::kAngleButtonCount] = {IDC_CALC_DEGREES, IDC_CALC_RADIANS,
                                                                 IDC_CALC_HUNDREDTHS};

struct Tool {
  int id;
  const char* text;
};

// A control that is not listed here, such as a digit key, gets no tip.
const Tool kTools[] = {
    {IDC_CALC_INPUT, "请在此输入表达式"},
    {IDC_KEY_POWER, "乘方\n\nx^y表示x的y次方。\n\n如果要求x的y次方根请输入x^(1/y)"},
    {IDC_KEY_CLEAR, "清零"},
    {IDC_KEY_BACKSPACE, "退格"},
    {IDC_KEY_SQUARE, "平方"},
    {IDC_KEY_CUBE, "立方"},
    {IDC_KEY_SQRT, "开平方"},
    {IDC_KEY_FLOOR, "求不大于给定数的最大数"},
    {IDC_KEY_CEIL, "求不小于给定数的最小数"},
    {IDC_KEY_LOG, "log(a,b)表示求以a为底，b为真数的对数"},
    {IDC_KEY_LG, "求以10为底的对数"},
    {IDC_KEY_LN, "求自然对数"},
    {IDC_KEY_GCD, "求两数的最大公约数"},
    {IDC_KEY_LCM, "求两数的最小公倍数"},
    {IDC_KEY_CI, "ci(a,b,c)表示以a为基数，b为变化率，c为周期进行复利计算"},
    {IDC_KEY_ABS, "求绝对值"},
    {IDC_KEY_SIN, "正弦"},
    {IDC_KEY_COS, "余弦"},
    {IDC_KEY_TAN, "正切"},
    {IDC_KEY_COT, "余切"},
    {IDC_KEY_ARCSIN, "反正弦"},
    {IDC_KEY_ARCCOS, "反余弦"},
    {IDC_KEY_ARCTAN, "反正切"},
    {IDC_KEY_ARCCOT, "反余切"},
    {IDC_CALC_HISTORY, "计算过的表达式将被保存在这里"},
    {IDC_CALC_RESULT, "计算结果"},
};

constexpr int kTooltipPopDownMs = 6000;
// Setting a maximum width also makes a tooltip honour line breaks, which the tip of the power key
// contains.
constexpr int kTooltipMaxWidth = 300;

// What a key adds after its caption: the opening parenthesis of a function,
// with the commas of its further arguments.
const char* ArgumentsAfter(UINT id) {
  // The commas number one less than the arguments: two arguments give "(,", three give "(,,".
  // OnInsertKey counts on this shape, taking everything after the first character as commas to
  // step back over.
  switch (id) {
    case IDC_KEY_GCD:
    case IDC_KEY_LCM:
    case IDC_KEY_LOG:
      return "(,";
    case IDC_KEY_CI:
      return "(,,";
    case IDC_KEY_CEIL:
    case IDC_KEY_SIN:
    case IDC_KEY_COS:
    case IDC_KEY_TAN:
    case IDC_KEY_COT:
    case IDC_KEY_LG:
    case IDC_KEY_LN:
    case IDC_KEY_ARCSIN:
    case IDC_KEY_ARCCOS:
    case IDC_KEY_ARCTAN:
    case IDC_KEY_SQRT:
    case IDC_KEY_FLOOR:
    case IDC_KEY_ABS:
    case IDC_KEY_ARCCOT:
      return "(";
    // Digits, operators, parentheses and the power keys insert their caption alone.
    default:
      return "";
  }
}

}  // namespace

// Backspace, equals and clear also lie between IDC_KEY_FIRST and IDC_KEY_LAST. The first matching
// entry wins, so their own entries must stay above the range, or OnInsertKey would type their
// captions.
BEGIN_MESSAGE_MAP(CCalculatorPage, CDialog)
ON_BN_CLICKED(IDC_CALC_DEGREES, OnDegrees)
ON_BN_CLICKED(IDC_CALC_RADIANS, OnRadians)
ON_BN_CLICKED(IDC_CALC_HUNDREDTHS, OnHundredths)
ON_BN_CLICKED(IDC_KEY_BACKSPACE, OnBackspace)
ON_BN_CLICKED(IDC_KEY_EQUALS, OnEvaluate)
ON_BN_CLICKED(IDC_KEY_CLEAR, OnClear)
ON_LBN_DBLCLK(IDC_CALC_HISTORY, OnTakeHistoryEntry)
ON_COMMAND_RANGE(IDC_KEY_FIRST, IDC_KEY_LAST, OnInsertKey)
END_MESSAGE_MAP()

CCalculatorPage::CCalculatorPage() : CDialog(IDD) {}

CCalculatorPage::~CCalculatorPage() = default;

// The first pass, made by CDialog::OnInitDialog, attaches the control members; none of them can be
// used before it.
void CCalculatorPage::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, IDC_CALC_RESULT, m_resultEdit);
  DDX_Control(dx, IDC_CALC_ANGLE_LABEL, m_angleLabel);
  DDX_Control(dx, IDC_CALC_HISTORY, m_history);
  DDX_Control(dx, IDC_CALC_INPUT, m_inputEdit);
  DDX_Text(dx, IDC_CALC_INPUT, m_input);
  DDX_Text(dx, IDC_CALC_RESULT, m_result);
  DDX_LBString(dx, IDC_CALC_HISTORY, m_historySelection);
}

BOOL CCalculatorPage::OnInitDialog() {
  CDialog::OnInitDialog();
  // The mode and the checked button are set separately and nothing derives one from the other, so
  // a new default has to change both lines.
  m_angleMode = engine::AngleRadians;
  CheckRadioButton(IDC_CALC_DEGREES, IDC_CALC_HUNDREDTHS, IDC_CALC_RADIANS);
  CreateKeypad();
  for (int i = 0; i < kAngleButtonCount; ++i) {
    m_angleButtons[i] = std::make_unique<CTransparentButton>();
    m_angleButtons[i]->SubclassDlgItem(static_cast<UINT>(kAngleButtonIds[i]), this);
  }
  // A control goes on using the font handle it was given, so the font is kept in a member for as
  // long as the page lives.
  m_resultFont = CreatePageFont(26, 10, FW_BOLD, "Arial");
  SetPageFont(*this, *m_resultFont, {IDC_CALC_INPUT, IDC_CALC_RESULT});
  CreateTooltips();
  return TRUE;
}

void CCalculatorPage::CreateKeypad() {
  for (int i = 0; i < kKeyCount; ++i) {
    m_keys[i] = std::make_unique<CBitmapButton>();
    // Key i is the control IDC_KEY_FIRST + i and takes entry i of the picture table, so the
    // identifiers must have no gaps and match the table's order. For example, i = 10 is the plus
    // key, after the ten digits.
    m_keys[i]->SubclassDlgItem(static_cast<UINT>(IDC_KEY_FIRST + i), this);
    m_keys[i]->LoadBitmaps(kKeyPictures[i].up, kKeyPictures[i].down);
  }
}

void CCalculatorPage::CreateTooltips() {
  m_tooltips.Create(this);
  m_tooltips.SetDelayTime(TTDT_AUTOPOP, kTooltipPopDownMs);
  m_tooltips.SetMaxTipWidth(kTooltipMaxWidth);
  m_tooltips.Activate(TRUE);
  for (const Tool& tool : kTools) m_tooltips.AddTool(GetDlgItem(tool.id), tool.text);
}

void CCalculatorPage::OnDegrees() {
  m_angleMode = engine::AngleDegrees;
}
void CCalculatorPage::OnRadians() {
  m_angleMode = engine::AngleRadians;
}
void CCalculatorPage::OnHundredths() {
  m_angleMode = engine::AngleHundredths;
}

// Inserts the clicked key's own window text at the caret, replacing any selection. A changed
// caption therefore changes what the key types.
void CCalculatorPage::OnInsertKey(UINT id) {
  CString text;
  GetDlgItem(static_cast<int>(id))->GetWindowText(text);
  CString arguments = ArgumentsAfter(id);
  text += arguments;
  m_inputEdit.ReplaceSel(text);
  // The caret goes back into the parentheses, right after "(".
  int commas = arguments.GetLength() > 1 ? arguments.GetLength() - 1 : 0;
  // The caret now stands behind the inserted text. For "(,," commas is 3 - 1 = 2, so a caret at 5
  // goes back to 3, before the first comma. After a lone "(" it is already in place.
  if (commas > 0) {
    int start = 0;
    int end = 0;
    m_inputEdit.GetSel(start, end);
    m_inputEdit.SetSel(end - commas, end - commas);
  }
  UpdateData(TRUE);
  m_inputEdit.SetFocus();
}

void CCalculatorPage::OnBackspace() {
  UpdateData(TRUE);
  if (!m_input.IsEmpty()) {
    int start = 0;
    int end = 0;
    m_inputEdit.GetSel(start, end);
    // The character before the caret goes with whatever is selected; at the
    // very start only the selection.
    m_inputEdit.SetSel(start > 0 ? start - 1 : 0, end);
    m_inputEdit.ReplaceSel("");
  }
  // Reads the shortened line first, so that the write after it does not bring the old text back.
  UpdateData(TRUE);
  UpdateData(FALSE);
  m_inputEdit.SetFocus();
}

void CCalculatorPage::OnEvaluate() {
  // Evaluating ends a walk through the history: the next Up starts again at the newest entry.
  m_historyStep = -1;
  UpdateData(TRUE);
  if (m_input.IsEmpty()) return;
  std::string line = m_input.str();
  // A line longer than the evaluator takes is refused with the message of a
  // bad expression rather than cut: the user sees it and shortens it.
  actions::ActionResult<engine::ExprResult> result =
      actions::calculator::Calculate(line, m_angleMode);
  m_input = line;
  // The text is shown whatever the outcome code, so an error message appears in the same field as
  // a value.
  m_result = result.text;
  if (result.payload.code == engine::EvalOk && m_history.FindString(-1, m_input) == LB_ERR)
    m_history.AddString(m_input);
  UpdateData(FALSE);
}

void CCalculatorPage::OnClear() {
  m_historyStep = -1;
  m_input.Empty();
  m_inputEdit.SetFocus();
  m_result.Empty();
  UpdateData(FALSE);
}

void CCalculatorPage::OnTakeHistoryEntry() {
  // Fetches the double-clicked row into m_historySelection; without it the line would get an
  // earlier selection.
  UpdateData(TRUE);
  m_result.Empty();
  m_input = m_historySelection;
  UpdateData(FALSE);
}

// Step s shows row count - 1 - s. With three entries, Up visits rows 2, 1 and 0; Down returns
// until step -1, which has no row and empties the line. Newest first holds only while AddString
// appends, that is, while the list box has no sort style.
void CCalculatorPage::StepThroughHistory(bool older) {
  const int count = m_history.GetCount();
  if (count <= 0) return;
  const int step = older ? std::min(m_historyStep + 1, count - 1) : std::max(m_historyStep - 1, -1);
  // At the oldest entry Up leaves the line alone, so edits made to the recalled text are not
  // overwritten.
  if (step == m_historyStep && older) return;
  m_historyStep = step;
  CString entry;
  if (step >= 0) m_history.GetText(count - 1 - step, entry);
  // Only the control changes here; m_input follows at the next UpdateData(TRUE), as in OnEvaluate.
  m_inputEdit.SetWindowText(entry);
  m_inputEdit.SetSel(entry.GetLength(), entry.GetLength());
}

BOOL CCalculatorPage::PreTranslateMessage(MSG* msg) {
  // Must come before the branches that return, or the tooltips would miss those messages.
  m_tooltips.RelayEvent(msg);
  // GetKeyState is negative while a key is held, so >= 0 means it is up. Arrows with Ctrl, Alt or
  // Shift stay with the edit control, for example to extend a selection.
  if ((IsKeyDown(msg, VK_UP) || IsKeyDown(msg, VK_DOWN)) && msg->hwnd == m_inputEdit.m_hWnd &&
      GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0) {
    StepThroughHistory(msg->wParam == VK_UP);
    return TRUE;
  }
  // Consumed here so that the dialog manager does not take Enter as a press of the default button.
  if (IsKeyDown(msg, VK_RETURN)) {
    OnEvaluate();
    return TRUE;
  }
  // Unlike the clear key, Escape leaves the result standing. It must be consumed too, since a
  // dialog otherwise takes it as Cancel.
  if (IsKeyDown(msg, VK_ESCAPE)) {
    m_historyStep = -1;
    m_input.Empty();
    UpdateData(FALSE);
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}
