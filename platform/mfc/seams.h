// SPDX-License-Identifier: GPL-3.0-or-later
// The four places where the program meets the desktop: message boxes, the
// file dialogs, the clipboard and the shell's "open". Each goes through one
// seam; the real seam shows Qt's dialogs and uses the desktop, a test installs
// its own to answer and observe. Texts are GBK.
#ifndef PLATFORM_MFC_SEAMS_H
#define PLATFORM_MFC_SEAMS_H

#include "platform/mfc/afx_types.h"
#include "platform/mfc/cstring.h"

namespace mfc {

class MessageBoxSeam {
 public:
  virtual ~MessageBoxSeam() = default;
  // Returns IDOK, IDYES, IDNO or IDCANCEL.
  virtual int Show(HWND owner, const CString& text, const CString& caption, UINT type) = 0;
};

struct FileDialogRequest {
  bool open = true;  // open or save
  DWORD flags = 0;   // OFN_...
  CString fileName;  // the name proposed
  CString filter;    // "Text|*.txt||" form; empty for none
  CString defaultExtension;
  CString folder;  // where the dialog opens; empty for the current folder
};

// The folder the file dialogs open in: the one of the last file chosen, as
// the system's dialogs remember it. The program keeps it with its session
// (only when the user asks), never in a file of the toolkit's own.
void SetFileDialogFolder(const CString& folder);
const CString& FileDialogFolder();

class FileDialogSeam {
 public:
  virtual ~FileDialogSeam() = default;
  // FALSE when the user cancels; otherwise *path is the chosen file.
  virtual BOOL Choose(HWND owner, const FileDialogRequest& request, CString* path) = 0;
};

class ClipboardSeam {
 public:
  virtual ~ClipboardSeam() = default;
  virtual void SetText(const CString& text) = 0;
  virtual CString GetText() = 0;
};

class ShellSeam {
 public:
  virtual ~ShellSeam() = default;
  // ShellExecute's verb and target; TRUE when something was opened.
  virtual BOOL Open(const CString& verb, const CString& target) = 0;
};

// Installs a seam (nullptr puts the real one back); the caller keeps it alive.
void SetMessageBoxSeam(MessageBoxSeam* seam);
void SetFileDialogSeam(FileDialogSeam* seam);
void SetClipboardSeam(ClipboardSeam* seam);
void SetShellSeam(ShellSeam* seam);

MessageBoxSeam& MessageBoxes();
FileDialogSeam& FileDialogs();
// What CommDlgExtendedError answers next; the file dialogs set it.
void SetCommDlgExtendedError(DWORD error);
ClipboardSeam& Clipboard();
ShellSeam& Shell();

}  // namespace mfc

// Why the last file dialog gave no file: 0 when the user cancelled it,
// FNERR_INVALIDFILENAME when the name chosen cannot be spelled in the
// program's code page (it would reach the file system as another name), so
// that the program can say so in its own words.
DWORD CommDlgExtendedError();
inline constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;

// ShellExecute with the "open" verb (or none, meaning the same).
HINSTANCE ShellExecute(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                       int show);

#endif  // PLATFORM_MFC_SEAMS_H
