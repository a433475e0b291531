#include "platform/mfc/native/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>

namespace mfc::native {
namespace {

// A caption without its mnemonic marks: "添加(&A)" reads "添加(A)", "&&" "&".
QString WithoutMnemonics(QString caption) {
  QString plain;
  for (int i = 0; i < caption.size(); ++i) {
    if (caption[i] == QChar('&') && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

bool IsPicture(const Window& window) {
  const DWORD type = window.dwStyle & SS_TYPEMASK;
  return type == SS_ICON || type == SS_BITMAP;
}

bool IsTextLabel(const Window& window) {
  return window.className() == "Static" && !IsPicture(window);
}

class PaintedWindowAccessible : public QAccessibleWidget {
 public:
  PaintedWindowAccessible(Window* window, QAccessible::Role role)
      : QAccessibleWidget(window->widget(), role), window_(window) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && role() != QAccessible::Graphic) {
      const QString caption = window_->text();
      return (window_->dwStyle & SS_NOPREFIX) && IsTextLabel(*window_) ? caption
                                                                       : WithoutMnemonics(caption);
    }
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (role() == QAccessible::CheckBox || role() == QAccessible::RadioButton) {
      state.checkable = true;
      state.checked = window_->DefaultProc(BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    return state;
  }

  QStringList actionNames() const override {
    if (role() == QAccessible::CheckBox || role() == QAccessible::RadioButton)
      return {QAccessibleActionInterface::toggleAction()};
    return QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (action == QAccessibleActionInterface::toggleAction())
      window_->DefaultProc(BM_CLICK, 0, 0);
    else
      QAccessibleWidget::doAction(action);
  }

 private:
  Window* window_;
};

QAccessible::Role ButtonRole(const Window& window) {
  switch (window.dwStyle & BS_TYPEMASK) {
    case BS_GROUPBOX:
      return QAccessible::Grouping;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return QAccessible::RadioButton;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
      return QAccessible::CheckBox;
    default:
      return QAccessible::NoRole;
  }
}

// The windows painted on a plain QWidget; Qt's own widgets keep Qt's own
// interfaces.
QAccessibleInterface* PaintedWindowFactory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
  Window* window = Window::FromWidget(static_cast<QWidget*>(object));
  if (!window || window->widget() != object) return nullptr;
  if (window->className() == "Static")
    return new PaintedWindowAccessible(
        window, IsPicture(*window) ? QAccessible::Graphic : QAccessible::StaticText);
  if (window->className() == "Button" && ButtonRole(*window) != QAccessible::NoRole)
    return new PaintedWindowAccessible(window, ButtonRole(*window));
  return nullptr;
}

bool TakesItsNameFromALabel(const Window& window) {
  const std::string& kind = window.className();
  return kind == "Edit" || kind == "ComboBox" || kind == "ListBox" || kind == "RichEdit20A" ||
         kind == "SysListView32";
}

}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(PaintedWindowFactory);
}

void NameControlsByTheirLabels(Window* dialog) {
  const Window* previous = nullptr;
  for (Window* control : dialog->childWindows()) {
    if (previous && IsTextLabel(*previous) && TakesItsNameFromALabel(*control))
      control->widget()->setAccessibleName(WithoutMnemonics(previous->text()));
    previous = control;
  }
}

}  // namespace mfc::native
