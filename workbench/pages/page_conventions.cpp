// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/page_conventions.h"

// Makes the fonts, captions and keyboard filter that pages share. The caller owns the font from
// CreatePageFont; SetPageFont passes controls only its handle, so the font must outlive their use
// of it.
std::unique_ptr<CFont> CreatePageFont(int height, int width, int weight, const char* face) {
  auto font = std::make_unique<CFont>();
  font->CreateFont(height, width, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                   OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                   DEFAULT_PITCH | FF_DONTCARE, face);
  return font;
}

void SetPageFont(CWnd& page, CFont& font, std::initializer_list<int> controls) {
  for (int id : controls)
    page.SendDlgItemMessage(id, WM_SETFONT, reinterpret_cast<WPARAM>(font.m_hObject), TRUE);
}

void SetFieldCaptions(CDialog& page, std::initializer_list<FieldCaption> captions) {
  for (const FieldCaption& caption : captions)
    mfc::SetDlgItemCaption(page, caption.field, caption.label);
}

bool IsKeyDown(const MSG* msg, UINT virtual_key) {
  return msg->message == WM_KEYDOWN && msg->wParam == virtual_key;
}

int FocusedControlId() {
  return GetDlgCtrlID(GetFocus());
}

BOOL FilterPageKeys(CDialog& page, MSG* msg, PageKeys variant, const EnterAction& enter_action) {
  if (IsKeyDown(msg, VK_ESCAPE)) return TRUE;
  if (IsKeyDown(msg, VK_RETURN) && variant != PageKeys::kEscapeOnly) {
    bool acted =
        variant != PageKeys::kBothSwallowed && enter_action && enter_action(FocusedControlId());
    // Under kActionKeys an Enter that no action took returns FALSE, bypassing CDialog's key
    // handling; the other variants reaching this line return TRUE either way.
    return acted || variant != PageKeys::kActionKeys;
  }
  // The qualified call avoids virtual dispatch, which would re-enter the page's override and
  // recurse without end.
  return page.CDialog::PreTranslateMessage(msg);
}

INT_PTR ChooseFile(CFileDialog& dialog) {
  const INT_PTR answer = dialog.DoModal();
  // A plain cancel leaves the extended error at 0, so it stays silent.
  if (answer != IDOK && CommDlgExtendedError() == FNERR_INVALIDFILENAME)
    AfxMessageBox("文件名中有本程序的字符集（GBK）里没有的字符，请换一个文件名。", MB_ICONSTOP);
  return answer;
}
