// SPDX-License-Identifier: GPL-3.0-or-later
// The system's open and save dialogs, through the file-dialog seam.
// Thin objects over their windows that send the controls' messages, as the
// platform's class library has them.
#ifndef PLATFORM_MFC_FILE_DIALOG_H
#define PLATFORM_MFC_FILE_DIALOG_H

#include "platform/mfc/wnd.h"

// The system's open and save dialogs, through the file-dialog seam.
class CFileDialog {
 public:
  CFileDialog(BOOL open, LPCSTR default_extension = nullptr, LPCSTR file_name = nullptr,
              DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCSTR filter = nullptr,
              CWnd* parent = nullptr);
  INT_PTR DoModal();
  CString GetPathName() const { return m_path; }
  CString GetFileName() const;

  struct {
    DWORD Flags;
  } m_ofn;

 private:
  BOOL m_open;
  CString m_defaultExtension;
  CString m_fileName;
  CString m_filter;
  CWnd* m_parent;
  CString m_path;
};

#endif  // PLATFORM_MFC_FILE_DIALOG_H
