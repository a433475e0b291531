// SPDX-License-Identifier: GPL-3.0-or-later
// What every module page shares: the fonts it makes for its main fields, the
// transparent labels it binds, and its keyboard filter, which keeps Escape
// (and, on most pages, Enter) away from the dialog manager so that a page is
// never ended like a dialog and Enter never acts as a default button.
#ifndef WORKBENCH_PAGES_PAGE_CONVENTIONS_H
#define WORKBENCH_PAGES_PAGE_CONVENTIONS_H

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>

#include "platform/mfc/mfc.h"

// A page font: height and width in logical units, the weight given, upright,
// no escapement, ANSI, every precision and the pitch left to the system.
std::unique_ptr<CFont> CreatePageFont(int height, int width, int weight, const char* face);

// Gives the page's controls the font (WM_SETFONT, redrawn at once).
void SetPageFont(CWnd& page, CFont& font, std::initializer_list<int> controls);

// A field and the label beside it that names it, where the template puts the
// label after the field; or a field without a label and the button that fills
// it, which names it by its caption without the mnemonic.
struct FieldCaption {
  int field;
  int label;
};

// Has a screen reader read each field by its label or button.
void SetFieldCaptions(CDialog& page, std::initializer_list<FieldCaption> captions);

// Runs the file dialog: IDOK with a file chosen; otherwise, when the name
// chosen cannot be spelled in the program's code page, says so first.
INT_PTR ChooseFile(CFileDialog& dialog);

// Binds controls[i] to the control ids[i] (DDX_Control each).
template <typename Control, std::size_t N>
void DDX_Controls(CDataExchange* dx, const int (&ids)[N], Control (&controls)[N]) {
  for (std::size_t i = 0; i < N; ++i) DDX_Control(dx, ids[i], controls[i]);
}

// The keyboard-filter variants of the pages. Every variant swallows Escape.
enum class PageKeys {
  // Enter on a control of an action group runs that group's action; on any
  // other control it goes to the control itself.
  kActionKeys,
  // Enter runs the action of the focused control when there is one and is
  // swallowed in any case.
  kActionKeysEnterSwallowed,
  // Enter is swallowed and does nothing.
  kBothSwallowed,
  // Enter goes to the dialog manager as on any dialog.
  kEscapeOnly,
};

// Runs the Enter action of the control with the focus (its identifier is
// given); false when that control belongs to no action group.
using EnterAction = std::function<bool(int focused_control)>;

// A page's PreTranslateMessage: the page's variant for the key-down of Enter
// and Escape, the dialog's own processing for everything else.
BOOL FilterPageKeys(CDialog& page, MSG* msg, PageKeys variant,
                    const EnterAction& enter_action = {});

// Shows what a page action ended with: a refusal in a message box (the
// result box keeps its text), otherwise the text as the page's new result.
template <typename Result>
void ShowActionResult(CWnd& page, const Result& outcome, CString& result_text) {
  if (outcome.refused)
    page.MessageBox(outcome.text.c_str());
  else
    result_text = outcome.text.c_str();
}

// WM_KEYDOWN of this virtual key?
bool IsKeyDown(const MSG* msg, UINT virtual_key);

// The control identifier of the window with the keyboard focus (0 for none).
int FocusedControlId();

#endif  // WORKBENCH_PAGES_PAGE_CONVENTIONS_H
