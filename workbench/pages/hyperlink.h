// SPDX-License-Identifier: GPL-3.0-or-later
// CHyperLink: turns an existing label of a dialog into a link. Its text is
// blue on the dialog's picture and turns red while the pointer is over it;
// the pointer then shows the hand, and a press on the text hands the link's
// target to the desktop to open. While the pointer is over the link, the link
// holds the mouse capture, so it also sees the move that takes the pointer
// off it and can turn blue again; a capture taken away from it (by a modal
// dialog, say) turns it blue at once, as it would not see the pointer leave.
// A screen reader finds it as a link whose press action clicks it; like the
// platform's links it is no tab stop, so the keyboard does not reach it.
#ifndef WORKBENCH_PAGES_HYPERLINK_H
#define WORKBENCH_PAGES_HYPERLINK_H

#include <memory>

#include "platform/mfc/mfc.h"

class CHyperLink : public CStatic {
 public:
  // The target that opens nothing: such a link reacts to the pointer only.
  static constexpr const char* kNoLink = "NoLink!";

  CHyperLink();

  // Binds this object to the parent's label of the control's identifier. The
  // label must notify its parent (SS_NOTIFY), or it receives no mouse
  // messages. FALSE, and nothing done, when the control has no window.
  BOOL SubclassLink(CWnd* control, CWnd* parent, COLORREF normal_color, COLORREF hover_color,
                    LPCSTR target);

  // Shown while the pointer is over the link; the owner sets it after
  // SubclassLink.
  HCURSOR m_hCursor = nullptr;

 protected:
  afx_msg HBRUSH CtlColor(CDC* dc, UINT ctl_color);
  afx_msg void OnLButtonDown(UINT flags, CPoint point);
  afx_msg void OnMouseMove(UINT flags, CPoint point);
  afx_msg BOOL OnSetCursor(CWnd* window, UINT hit_test, UINT message);
  afx_msg void OnCaptureChanged(CWnd* window);

  DECLARE_MESSAGE_MAP()

 private:
  bool IsInside(CPoint point) const;
  void RedrawNow();

  int m_hover = 0;
  CString m_target;
  COLORREF m_hoverColor = 0;
  COLORREF m_normalColor = 0;
};

// The author's two addresses, on the cover page and in the About box.
inline constexpr const char* kAuthorMailTarget = "mailto:lan@ml.example";
inline constexpr const char* kAuthorWebTarget = "http://ml.example/~lan/";

// Makes the dialog's label a link as both owners have theirs: blue, red over
// it, the program's hand cursor. nullptr when the dialog has no such label.
std::unique_ptr<CHyperLink> MakeAuthorLink(CWnd& dialog, int label_id, LPCSTR target);

#endif  // WORKBENCH_PAGES_HYPERLINK_H
