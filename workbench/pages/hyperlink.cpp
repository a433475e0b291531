// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/hyperlink.h"

#include "workbench/resources/resource.h"

namespace {

constexpr COLORREF kLinkBlue = RGB(0, 0, 255);
constexpr COLORREF kHoverRed = RGB(255, 0, 0);

}  // namespace

BEGIN_MESSAGE_MAP(CHyperLink, CStatic)
ON_WM_CTLCOLOR_REFLECT()
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_SETCURSOR()
ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CHyperLink::CHyperLink() = default;

BOOL CHyperLink::SubclassLink(CWnd* control, CWnd* parent, COLORREF normal_color,
                              COLORREF hover_color, LPCSTR target) {
  if (!control || !control->GetSafeHwnd()) return FALSE;
  // Binds by identifier within the parent, not by the control's own handle, so the label needs an
  // identifier that no other control of that dialog shares.
  if (!SubclassDlgItem(static_cast<UINT>(control->GetDlgCtrlID()), parent)) return FALSE;
  m_normalColor = normal_color;
  m_hoverColor = hover_color;
  CString wanted(target ? target : "");
  // For kNoLink the target is left as it was, which is empty in a new object; OnLButtonDown then
  // finds nothing to open.
  if (wanted != kNoLink) m_target = wanted;
  m_hover = 0;
  mfc::ExposeAsLink(*this);
  return TRUE;
}

HBRUSH CHyperLink::CtlColor(CDC* dc, UINT) {
  dc->SetTextColor(m_hover ? m_hoverColor : m_normalColor);
  dc->SetBkMode(TRANSPARENT);
  // The null brush leaves the background unpainted, so together with the transparent text mode the
  // dialog's picture shows behind the letters.
  return GetStockObject(NULL_BRUSH);
}

void CHyperLink::OnLButtonDown(UINT flags, CPoint point) {
  // An empty target would have the desktop open whatever it takes an empty
  // name for; a link without a target opens nothing.
  if (IsInside(point) && !m_target.IsEmpty())
    ShellExecute(GetSafeHwnd(), "open", m_target, nullptr, nullptr, SW_SHOW);
  CStatic::OnLButtonDown(flags, point);
}

void CHyperLink::OnMouseMove(UINT flags, CPoint point) {
  CStatic::OnMouseMove(flags, point);
  if (m_hover) {
    if (IsInside(point)) return;
    // Cleared before ReleaseCapture, because that call sends WM_CAPTURECHANGED at once;
    // OnCaptureChanged then sees no hover and returns, and the link is redrawn only once.
    m_hover = 0;
    ReleaseCapture();
    RedrawNow();
  } else {
    // Without the capture, moves arrive only while the pointer is over the label, so the first one
    // marks the entry and needs no IsInside test.
    m_hover = 1;
    RedrawNow();
    SetCapture();
  }
}

BOOL CHyperLink::OnSetCursor(CWnd*, UINT, UINT) {
  if (m_hCursor) ::SetCursor(m_hCursor);
  return FALSE;
}

void CHyperLink::OnCaptureChanged(CWnd* window) {
  CStatic::OnCaptureChanged(window);
  if (!m_hover) return;
  m_hover = 0;
  RedrawNow();
}

bool CHyperLink::IsInside(CPoint point) const {
  CRect client;
  GetClientRect(&client);
  return client.PtInRect(point);
}

void CHyperLink::RedrawNow() {
  // Erases as well as repaints, and UpdateWindow paints at once instead of waiting for the message
  // queue to run empty.
  Invalidate(TRUE);
  UpdateWindow();
}

// The caller owns the returned object and must keep it for as long as the label is to act as a
// link.
std::unique_ptr<CHyperLink> MakeAuthorLink(CWnd& dialog, int label_id, LPCSTR target) {
  auto link = std::make_unique<CHyperLink>();
  if (!link->SubclassLink(dialog.GetDlgItem(label_id), &dialog, kLinkBlue, kHoverRed, target))
    return nullptr;
  link->m_hCursor = AfxGetApp()->LoadCursor(IDC_HAND_CURSOR);
  return link;
}
