// SPDX-License-Identifier: GPL-3.0-or-later
// THE PROJECT'S OWN ADDITIONS TO THE PLATFORM'S CLASSES. Everything else in
// platform/mfc stands in for the platform and offers only what it offers;
// what is here the platform never had. Each addition says why it exists, and
// lives in namespace mfc, so a call to it reads as the program's own.
#ifndef PLATFORM_MFC_EXTENSIONS_H
#define PLATFORM_MFC_EXTENSIONS_H

#include <functional>

#include "platform/mfc/native/handles.h"

class CDialog;
class CRichEditCtrl;
class CStatic;
class CWnd;

namespace mfc {

// A screen reader reads a control by the label before it in the template;
// where the template puts the label elsewhere, this names the label to use.
void SetDlgItemCaption(CDialog& dialog, int control_id, int caption_id);

// A control that nothing on the dialog captions (a list under a picture)
// would be read without a name; this gives it one (GBK).
void SetDlgItemAccessibleName(CDialog& dialog, int control_id, LPCSTR name);

// A window the program paints itself (a picture) has no text of its own for
// a screen reader; these give it a name and a description (GBK), and a
// change is announced.
void SetAccessibleName(CWnd& window, const char* gbk);
void SetAccessibleDescription(CWnd& window, const char* gbk);

// A label that acts as a link (an address in the About box) is plain text to
// the platform; this has a screen reader find it as a link whose press action
// clicks its middle.
void ExposeAsLink(CStatic& label);

// A polynomial product of thousands of terms is shown in two formats (main
// row and raised exponents); one EM_REPLACESEL per run lays the text out once
// per run, so this replaces the selection in one edit whose bytes take the
// formats of the runs in turn (EM_REPLACESELRUNS and TEXTRUN, declared with
// the messages in native/handles.h, where the Qt side reads them). Never
// undoable.
void ReplaceSelRuns(CRichEditCtrl& edit, LPCSTR text, const TEXTRUN* runs, int run_count);

// Tests answer modal dialogs, which the platform runs in a loop of their own:
// the hook runs once the dialog is up, inside its loop, drives it like a
// user, and must end it. An empty hook removes it.
void SetModalDialogHook(std::function<void(CDialog&)> hook);

// A set of modeless pages of which one shows at a time can make a page before
// it is shown (to read or fill its fields); made visible, as its template
// says, it would appear over the shown page and take the keyboard focus. This
// makes it as Create does but hidden: its focus control is remembered for
// when it is shown.
BOOL CreateHidden(CDialog& dialog, UINT template_id, CWnd* parent);

// Kept as members of their classes, since their callers are the framework's
// own code and the tests:
// - CString::str(): the text as std::string, for the program's own code and
//   tests that compare texts without CString's conversions.
// - CDC::painter() and CImageList::images(): the Qt painter and pixmaps behind
//   a device context and an image list, which the framework's drawing code
//   hands to the Qt side.

}  // namespace mfc

#endif  // PLATFORM_MFC_EXTENSIONS_H
