// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/file_dialog.h"

#include <QPainter>
#include <QPixmap>
#include <cstring>

#include "platform/mfc/afx_globals.h"
#include "platform/mfc/native/accessibility.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/native/window_operations.h"
#include "platform/mfc/seams.h"

// Collects the caller's choices, then runs the system's dialog through a replaceable chooser and
// keeps the chosen path for the getters. Null strings become empty ones. The starting folder is
// shared by all these dialogs: each successful choice moves it, and a cancelled one leaves it
// alone.
CFileDialog::CFileDialog(BOOL open, LPCSTR default_extension, LPCSTR file_name, DWORD flags,
                         LPCSTR filter, CWnd* parent)
    : m_ofn{flags},
      m_open(open),
      m_defaultExtension(default_extension ? default_extension : ""),
      m_fileName(file_name ? file_name : ""),
      m_filter(filter ? filter : ""),
      m_parent(parent) {}

INT_PTR CFileDialog::DoModal() {
  mfc::FileDialogRequest request;
  request.open = m_open;
  request.flags = m_ofn.Flags;
  request.fileName = m_fileName;
  request.filter = m_filter;
  request.defaultExtension = m_defaultExtension;
  request.folder = mfc::FileDialogFolder();
  CWnd* owner = m_parent ? m_parent : AfxGetMainWnd();
  // Cleared before the dialog runs, so an error read after a cancel cannot be left over from an
  // earlier dialog.
  mfc::SetCommDlgExtendedError(0);
  if (!mfc::FileDialogs().Choose(owner ? owner->m_hWnd : nullptr, request, &m_path))
    return IDCANCEL;
  // For "/tmp/a.txt" the slash is at 4 and the folder becomes "/tmp". For "/a.txt" it is at 0,
  // where Left would give an empty string, so the root is set by name. Without a slash the folder
  // stays as it was.
  const int slash = m_path.ReverseFind('/');
  if (slash > 0) mfc::SetFileDialogFolder(m_path.Left(slash));
  if (slash == 0) mfc::SetFileDialogFolder("/");
  return IDOK;
}

CString CFileDialog::GetFileName() const {
  // The later of the two separators wins. With neither, both searches give -1 and Mid(0) returns
  // the whole path.
  int slash = std::max(m_path.ReverseFind('/'), m_path.ReverseFind('\\'));
  return m_path.Mid(slash + 1);
}
