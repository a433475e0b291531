// SPDX-License-Identifier: GPL-3.0-or-later
// The real seams: Qt's message box and file dialogs, the system clipboard and
// the desktop's handler for links. Only mail and web addresses and local files
// are handed to the desktop, never a command line.
#include "platform/mfc/seams.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QTreeView>
#include <QUrl>

#include "platform/mfc/afx_globals.h"
#include "platform/mfc/native/clipboard.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"

namespace mfc {
namespace {

using native::FromGbk;
using native::ToGbk;

// Carries out message boxes, file choices, clipboard access and opening of links with Qt,
// converting between the program's GBK texts and QString on the way. Callers go through the
// accessors near the end, which return the installed seam or else a real one built on first use.
// ShellExecute and the clipboard routing of the edit controls use the same accessors, so an
// installed seam serves them as well.
QWidget* OwnerWidget(HWND owner) {
  // The owner may be a child control; window() climbs to the top-level window that the dialog
  // belongs to.
  return owner ? owner->widget()->window() : nullptr;
}

class RealMessageBoxes : public MessageBoxSeam {
 public:
  int Show(HWND owner, const CString& text, const CString& caption, UINT type) override {
    QMessageBox box(OwnerWidget(owner));
    // A box of the platform has a fixed size: no minimise or maximise
    // button is offered to the window manager.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // An empty caption stays empty: Qt would name the window by the program.
    box.setWindowTitle(caption.IsEmpty() ? QStringLiteral(" ") : FromGbk(caption.str()));
    box.setText(FromEditText(text));
    FitCaptionAndCentreText(box, caption.IsEmpty() ? QString() : FromGbk(caption.str()));
    switch (type & MB_ICONMASK) {
      case MB_ICONHAND:
        box.setIcon(QMessageBox::Critical);
        break;
      case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
      case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
      case MB_ICONASTERISK:
        box.setIcon(QMessageBox::Information);
        break;
      default:
        break;
    }
    struct Choice {
      const char* utf8;
      QMessageBox::ButtonRole role;
      int result;
    };
    std::vector<Choice> choices;
    switch (type & MB_TYPEMASK) {
      case MB_OKCANCEL:
        choices = {{"确定", QMessageBox::AcceptRole, IDOK},
                   {"取消", QMessageBox::RejectRole, IDCANCEL}};
        break;
      case MB_YESNO:
        choices = {{"是(&Y)", QMessageBox::YesRole, IDYES}, {"否(&N)", QMessageBox::NoRole, IDNO}};
        break;
      case MB_YESNOCANCEL:
        choices = {{"是(&Y)", QMessageBox::YesRole, IDYES},
                   {"否(&N)", QMessageBox::NoRole, IDNO},
                   {"取消", QMessageBox::RejectRole, IDCANCEL}};
        break;
      default:
        choices = {{"确定", QMessageBox::AcceptRole, IDOK}};
        break;
    }
    std::vector<std::pair<QAbstractButton*, int>> buttons;
    for (const Choice& c : choices) {
      buttons.emplace_back(box.addButton(QString::fromUtf8(c.utf8), c.role), c.result);
    }
    box.exec();
    for (auto& [button, result] : buttons) {
      if (box.clickedButton() == button) return result;
    }
    return (type & MB_TYPEMASK) == MB_YESNO ? IDNO : IDCANCEL;
  }

 private:
  static QString FromEditText(const CString& text) { return native::FromEditText(text.str()); }

  // The box is at least as wide as its caption and the title bar's buttons
  // (the window manager cuts a caption that does not fit), and its text
  // stands in the middle of it.
  static void FitCaptionAndCentreText(QMessageBox& box, const QString& caption) {
    // The window manager's icon and three buttons, with room between them.
    constexpr int kTitleBarButtons = 4;
    const QFontMetrics title_font(QApplication::font("QMdiSubWindowTitleBar"));
    const int button = title_font.height() + 8;
    const int wanted =
        title_font.horizontalAdvance(caption) * 3 / 2 + (kTitleBarButtons + 1) * button;
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
      label->setAlignment(Qt::AlignCenter);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
      grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                    grid->rowCount(), 0, 1, grid->columnCount());
    }
  }
};

class RealFileDialogs : public FileDialogSeam {
 public:
  // The dialog opens wide enough for the Chinese column titles and the file
  // sizes and dates beside the names, which Qt's default size cuts.
  static void ShowReadableColumns(QFileDialog& dialog) {
    QSize size = dialog.sizeHint().expandedTo(QSize(760, 460));
    if (QScreen* screen = QGuiApplication::primaryScreen())
      size = size.boundedTo(screen->availableGeometry().size());
    dialog.resize(size);
    if (auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
      QHeaderView* header = details->header();
      for (int column = 1; column < header->count(); ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
  }

  // A type as Qt shows it: its description with its patterns in brackets.
  // The program's descriptions mostly name their patterns already ("SVG 图片
  // (*.svg)"), as the platform's dialog shows the description alone; those
  // are kept as they are, so the pattern is not named twice.
  static QString NameFilter(const QString& description, QString patterns) {
    const QString named =
        QLatin1Char('(') + patterns.replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    if (description.trimmed().endsWith(named)) return description.trimmed();
    return description + QLatin1Char(' ') + named;
  }

  BOOL Choose(HWND owner, const FileDialogRequest& request, CString* path) override {
    QString filter = FromGbk(request.filter.str());
    QStringList parts = filter.split(QChar('|'), Qt::SkipEmptyParts);
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) filters << NameFilter(parts[i], parts[i + 1]);
    QFileDialog dialog(OwnerWidget(owner));
    dialog.setAcceptMode(request.open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(request.open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & OFN_OVERWRITEPROMPT));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (!filters.isEmpty()) dialog.setNameFilters(filters);
    if (!request.defaultExtension.IsEmpty())
      dialog.setDefaultSuffix(FromGbk(request.defaultExtension.str()));
    if (!request.folder.IsEmpty()) dialog.setDirectory(FromGbk(request.folder.str()));
    ShowReadableColumns(dialog);
    if (!request.fileName.IsEmpty()) dialog.selectFile(FromGbk(request.fileName.str()));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return FALSE;
    const QString chosen = dialog.selectedFiles().first();
    // The program spells paths in its code page; a character that the code page
    // lacks would turn into "?" and name another file.
    if (FromGbk(ToGbk(chosen)) != chosen) {
      SetCommDlgExtendedError(FNERR_INVALIDFILENAME);
      return FALSE;
    }
    *path = CString(ToGbk(chosen));
    return TRUE;
  }
};

class RealClipboard : public ClipboardSeam {
 public:
  void SetText(const CString& text) override { native::SetSystemClipboardText(text.str()); }
  CString GetText() override { return CString(native::SystemClipboardText()); }
};

// The edit controls copy and paste through the clipboard seam.
const bool kClipboardRouted =
    (native::RouteClipboard({
         [](const std::string& gbk) { Clipboard().SetText(CString(gbk)); },
         [] { return Clipboard().GetText().str(); },
     }),
     true);

class RealShell : public ShellSeam {
 public:
  BOOL Open(const CString& verb, const CString& target) override {
    // An empty verb counts as "open", and case does not matter; other verbs such as "print" are
    // refused.
    if (!verb.IsEmpty() && verb.CompareNoCase("open") != 0) return FALSE;
    QString text = FromGbk(target.str());
    QUrl url(text);
    const QString scheme = url.scheme().toLower();
    if (scheme != "mailto" && scheme != "http" && scheme != "https") {
      // A scheme of one letter is a drive letter, as in "C:\a.txt", and a plain path such as
      // "a.txt" has none; both go on as local files. "ftp" has three letters and is refused here.
      if (scheme.size() > 1) return FALSE;  // no other protocol handlers
      url = QUrl::fromLocalFile(text);
    }
    return QDesktopServices::openUrl(url) ? TRUE : FALSE;
  }
};

// Null selects the real seam. The pointers are borrowed and are not deleted here.
MessageBoxSeam* messageBoxSeam = nullptr;
FileDialogSeam* fileDialogSeam = nullptr;
ClipboardSeam* clipboardSeam = nullptr;
ShellSeam* shellSeam = nullptr;

}  // namespace

void SetMessageBoxSeam(MessageBoxSeam* seam) {
  messageBoxSeam = seam;
}
namespace {
CString& LastFolder() {
  static CString folder;
  return folder;
}
}  // namespace

void SetFileDialogFolder(const CString& folder) {
  LastFolder() = folder;
}

const CString& FileDialogFolder() {
  return LastFolder();
}

void SetFileDialogSeam(FileDialogSeam* seam) {
  fileDialogSeam = seam;
}
void SetClipboardSeam(ClipboardSeam* seam) {
  clipboardSeam = seam;
}
void SetShellSeam(ShellSeam* seam) {
  shellSeam = seam;
}

MessageBoxSeam& MessageBoxes() {
  static RealMessageBoxes real;
  return messageBoxSeam ? *messageBoxSeam : real;
}
FileDialogSeam& FileDialogs() {
  static RealFileDialogs real;
  return fileDialogSeam ? *fileDialogSeam : real;
}
// The seam is chosen anew at each call. The edit controls' routed functions call this too, so a
// seam installed after start-up reaches them.
ClipboardSeam& Clipboard() {
  static RealClipboard real;
  return clipboardSeam ? *clipboardSeam : real;
}
ShellSeam& Shell() {
  static RealShell real;
  return shellSeam ? *shellSeam : real;
}

namespace {
// Dialogs are modal on the window thread, so one value serves.
DWORD fileDialogError = 0;
}  // namespace

void SetCommDlgExtendedError(DWORD error) {
  fileDialogError = error;
}

}  // namespace mfc

DWORD CommDlgExtendedError() {
  return mfc::fileDialogError;
}

// Verb and file alone take part; the owner, parameters, directory and show command are ignored. A
// null verb becomes empty, which Open takes as "open".
HINSTANCE ShellExecute(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, int) {
  // ShellExecute answers a value above 32 on success, 2 (file not found) otherwise.
  BOOL opened = mfc::Shell().Open(CString(verb ? verb : ""), CString(file ? file : ""));
  return reinterpret_cast<HINSTANCE>(static_cast<std::uintptr_t>(opened ? 42 : 2));
}
