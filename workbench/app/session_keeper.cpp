// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/app/session_keeper.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/files/read_file.h"
#include "workbench/files/whole_file_write.h"
#include "workbench/pages/matrix_page.h"
#include "workbench/resources/resource.h"

namespace {

// Moves the window's state between its controls and the session file. Start resolves the path,
// adds the menu item and passes a session it could read to Apply; Close collects the controls'
// contents through Gather and writes them out. The flags fresh_, ours_ and keep_, together with
// path_, decide whether the file may be written or deleted. Start has to run before Close, because
// it supplies the frame and the view.
constexpr int kCalculatorPage = 0;
constexpr int kMatrixPage = 1;

// The control is looked up on its own page, so row i must name the field for key i: row 4, {10,
// IDC_POLY_INPUT}, belongs to "polynomial".
struct FormulaField {
  int page;
  int control;
};
// In the order of session::kFormulaKeys.
constexpr FormulaField kFormulaFields[session::kFormulaCount] = {
    {3, IDC_INTEGRAND},           {3, IDC_DERIVATIVE_EXPR}, {4, IDC_SERIES_SUM_TERM},
    {4, IDC_SERIES_PRODUCT_TERM}, {10, IDC_POLY_INPUT},     {12, IDC_LOGIC_FORMULA1},
    {12, IDC_LOGIC_FORMULA2}};

// The angle buttons in the order of the angle unit's values.
constexpr int kAngleButtons[] = {IDC_CALC_RADIANS, IDC_CALC_DEGREES, IDC_CALC_HUNDREDTHS};

// Creates the parent folders from the top down; the part after the last slash is the file's name
// and is left alone. For /home/u/session it tries /home, then /home/u. The search starts at 1 so
// that the leading slash doesn't give an empty folder name.
bool MakeFolders(const std::string& file) {
  for (size_t slash = file.find('/', 1); slash != std::string::npos;
       slash = file.find('/', slash + 1)) {
    const std::string folder = file.substr(0, slash);
    // EEXIST is the usual answer for the upper folders. New ones are open to their owner only.
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  return true;
}

}  // namespace

std::string SessionKeeper::Path() {
  const char* state = std::getenv("XDG_STATE_HOME");
  // A relative value counts as unset, so the path doesn't depend on the working directory.
  if (state && state[0] == '/') return std::string(state) + "/mathloom/session";
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/state/mathloom/session";
  return std::string();
}

void SessionKeeper::Start(CMainFrame& frame, CMathloomView& view, bool fresh) {
  frame_ = &frame;
  view_ = &view;
  fresh_ = fresh;
  path_ = Path();
  // A repeated Start must not add the item twice. The lambdas hold this, so the keeper has to
  // outlive their use by the menu.
  if (!started_) {
    started_ = true;
    frame.PageContextMenu().Add(
        {"退出时保留会话(&K)", [this] { SetKeeping(!keep_); }, [this] { return keep_; }});
  }
  if (fresh_ || path_.empty()) return;
  const files::WholeFile file = files::ReadWholeFile(path_, session::kMostBytes);
  // With no file yet, ours_ stays true, so Close can create one if the user checks the item.
  if (file.error == ENOENT) return;
  if (file.error != 0 && file.error != EFBIG) {
    ours_ = false;  // a folder, a device: not the program's to replace
    return;
  }
  // A default ReadResult is kDamaged, so a file over the limit is set aside like an unreadable
  // one.
  const session::ReadResult read =
      file.error == EFBIG ? session::ReadResult{} : session::ReadSession(file.bytes);
  switch (read.status) {
    case session::ReadStatus::kNewer:
      ours_ = false;
      return;
    case session::ReadStatus::kDamaged:
      std::rename(path_.c_str(), (path_ + ".bad").c_str());
      return;
    case session::ReadStatus::kRead:
      keep_ = true;
      Apply(read.session);
      return;
  }
}

void SessionKeeper::SetKeeping(bool keep) {
  keep_ = keep;
  // Unchecking leaves the file in place in a fresh run or when ours_ is false.
  if (!keep && !fresh_ && ours_ && !path_.empty()) unlink(path_.c_str());
}

void SessionKeeper::Close() {
  if (!keep_ || fresh_ || !ours_ || path_.empty() || !view_) return;
  if (!MakeFolders(path_)) return;
  files::WriteWholeFile(path_, session::WriteSession(Gather()));
}

session::Session SessionKeeper::Gather() const {
  session::Session kept;
  kept.page = view_->ShownPage();
  kept.pictures = frame_->PictureWindow().IsOpen() ? 1 : 0;
  kept.folder = mfc::FileDialogFolder().str();
  CDialog* calculator = view_->Page(kCalculatorPage);
  for (int i = 0; i < 3; ++i) {
    // With no button checked, angle stays -1 and Apply skips it.
    if (calculator->IsDlgButtonChecked(kAngleButtons[i]) == BST_CHECKED) kept.angle = i;
  }
  CWnd* history = calculator->GetDlgItem(IDC_CALC_HISTORY);
  const int entries = static_cast<int>(history->SendMessage(LB_GETCOUNT));
  for (int i = 0; i < entries; ++i) {
    const LRESULT length = history->SendMessage(LB_GETTEXTLEN, static_cast<WPARAM>(i));
    if (length <= 0) continue;
    // LB_GETTEXT also writes a terminating null: "2*3" needs 4 bytes, and the resize below cuts it
    // back to 3.
    std::string entry(static_cast<size_t>(length) + 1, '\0');
    history->SendMessage(LB_GETTEXT, static_cast<WPARAM>(i),
                         reinterpret_cast<LPARAM>(entry.data()));
    entry.resize(static_cast<size_t>(length));
    kept.history.push_back(entry);
  }
  auto* matrices = static_cast<CMatrixPage*>(view_->Page(kMatrixPage));
  for (const CMatrixPage::StoredMatrix& m : matrices->StoredMatrices())
    kept.matrices.push_back({m.rows, m.cols, m.name, m.text});
  for (int i = 0; i < session::kFormulaCount; ++i) {
    CString text;
    view_->Page(kFormulaFields[i].page)->GetDlgItemText(kFormulaFields[i].control, text);
    kept.formulas[i] = text.str();
    kept.hasFormula[i] = !text.IsEmpty();
  }
  return kept;
}

void SessionKeeper::Apply(const session::Session& kept) {
  CDialog* calculator = view_->Page(kCalculatorPage);
  CWnd* history = calculator->GetDlgItem(IDC_CALC_HISTORY);
  for (const std::string& entry : kept.history)
    history->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.c_str()));
  // A simulated click notifies the page as a user's click would, where setting the check mark
  // alone would not.
  if (kept.angle >= 0) calculator->GetDlgItem(kAngleButtons[kept.angle])->SendMessage(BM_CLICK);
  std::vector<CMatrixPage::StoredMatrix> matrices;
  for (const session::StoredMatrix& m : kept.matrices)
    matrices.push_back({m.rows, m.cols, m.name, m.text});
  static_cast<CMatrixPage*>(view_->Page(kMatrixPage))->RestoreMatrices(matrices);
  for (int i = 0; i < session::kFormulaCount; ++i) {
    if (kept.hasFormula[i])
      view_->Page(kFormulaFields[i].page)
          ->SetDlgItemText(kFormulaFields[i].control, kept.formulas[i].c_str());
  }
  if (!kept.folder.empty()) mfc::SetFileDialogFolder(kept.folder.c_str());
  if (kept.page >= 0) frame_->ShowPageOfCommand(CMathloomView::PageCommand(kept.page));
  // Both 0 and -1 leave the picture window as it is.
  if (kept.pictures == 1) frame_->PictureWindow().Open();
}
