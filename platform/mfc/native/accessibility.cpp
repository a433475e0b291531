// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <algorithm>
#include <vector>

#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

// The widget property that holds the identifier of the caption a dialog named
// for a control (SetCaption).
constexpr char kCaptionId[] = "mfcCaptionId";
// The widget property that holds the name a dialog gave a control (SetName).
constexpr char kGivenName[] = "mfcGivenName";
// The widget property set on a label that acts as a link (ExposeAsLink).
constexpr char kLink[] = "mfcLink";

// Describes the framework's self-drawn windows to Qt's accessibility layer. Qt calls MakeInterface
// for an object, RoleOf picks a role from class name and style, and a window without a role is
// left to Qt. Control names take another path: CaptionOf finds the sibling that labels a control,
// NameOf falls back from it to other sources, and NameControl stores the result on the widget.
// Because names are stored, a caption's new text has to be reported through AnnounceTextChange.
// Widget properties hold the caption id, given name and link mark that both paths read.
bool IsClass(const Window* window, const char* name) {
  return window->className() == name;
}

// The low style bits hold a type number and not separate flags, so they have to be masked and
// compared for equality; testing a single bit would mix up types.
DWORD ButtonType(const Window* window) {
  return window->Style() & BS_TYPEMASK;
}

// Only the text types count. Statics that show an icon, bitmap or frame fall to the default, so
// they neither name a control nor read out a text.
bool IsTextStatic(const Window* window) {
  if (!IsClass(window, "Static")) return false;
  switch (window->Style() & SS_TYPEMASK) {
    case SS_LEFT:
    case SS_CENTER:
    case SS_RIGHT:
    case SS_SIMPLE:
    case SS_LEFTNOWORDWRAP:
      return true;
    default:
      return false;
  }
}

bool IsLink(const Window* window) {
  // A label that was never marked has no such property, and the invalid value converts to false.
  return IsTextStatic(window) && window->widget()->property(kLink).toBool();
}

bool IsGroupBox(const Window* window) {
  return IsClass(window, "Button") && ButtonType(window) == BS_GROUPBOX;
}

bool IsCheckOrRadio(const Window* window) {
  if (!IsClass(window, "Button")) return false;
  switch (ButtonType(window)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
      return true;
    default:
      return false;
  }
}

// Looks at the style alone, so call it only for a window already known to be a button; in another
// class the same bits mean something else.
bool IsRadio(const Window* window) {
  return ButtonType(window) == BS_RADIOBUTTON || ButtonType(window) == BS_AUTORADIOBUTTON;
}

// The controls a caption names: the ones a person types into or picks from.
bool TakesCaption(const Window* window) {
  for (const char* name : {"Edit", "RichEdit20A", "ListBox", "ComboBox", "SysListView32"}) {
    if (IsClass(window, name)) return true;
  }
  return false;
}

// A caption's text as it reads: "&&" is an ampersand, a single "&" only marks
// the mnemonic, and a mnemonic in parentheses after the text ("计算(&P)") is
// left out whole.
QString ReadableText(const Window* window) {
  QString text = window->text();
  if (IsClass(window, "Static") && (window->Style() & SS_NOPREFIX)) return text;
  QString readable;
  for (int i = 0; i < text.size(); ++i) {
    // In "Save(&S)" the match is at index 4; the index moves on to 7 and the loop steps past the
    // bracket, leaving "Save". The test for a second ampersand keeps "(&&)" from being dropped,
    // and it reads as "(&)".
    if (text.mid(i, 2) == QLatin1String("(&") && i + 3 < text.size() &&
        text[i + 2] != QLatin1Char('&') && text[i + 3] == QLatin1Char(')')) {
      i += 3;
      continue;
    }
    // Steps over the marker and copies the character after it: "&File" gives "File" and "A&&B"
    // gives "A&B". An ampersand at the very end has nothing to mark and is kept.
    if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
    readable += text[i];
  }
  return readable;
}

void Announce(QWidget* widget, QAccessible::Event kind) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(widget, kind);
  QAccessible::updateAccessibility(&event);
}

// A window of the framework drawn by the framework itself: its role, name,
// state, the controls it labels and what pressing it does.
class WindowAccessible : public QAccessibleWidget {
 public:
  // Holds a plain pointer to the window, whose widget is the object Qt keeps this interface for,
  // so the interface must not be used after the window is gone.
  WindowAccessible(Window* window, QAccessible::Role role)
      : QAccessibleWidget(window->widget(), role), window_(window) {}

  // A label becomes a link after its interface may have been made.
  QAccessible::Role role() const override {
    return IsLink(window_) ? QAccessible::Link : QAccessibleWidget::role();
  }

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
    if (widget()->isWindow()) return widget()->windowTitle();
    if (IsTextStatic(window_) || IsGroupBox(window_) || IsCheckOrRadio(window_))
      return ReadableText(window_);
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (IsCheckOrRadio(window_)) {
      state.checkable = true;
      // The check state is asked from the control itself and not cached, so it is current on each
      // query. A three-state box in its middle state reports mixed and not checked.
      const LRESULT check = window_->DefaultProc(BM_GETCHECK, 0, 0);
      state.checked = check == BST_CHECKED;
      state.checkStateMixed = check == BST_INDETERMINATE;
    }
    // Without a sizing border the window keeps the size the program gives it.
    if (widget()->isWindow() && !(window_->Style() & WS_THICKFRAME)) state.sizeable = false;
    if (IsLink(window_)) state.linked = true;
    return state;
  }

  QList<std::pair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    if (!(match & QAccessible::Labelled) || !window_->Parent()) return related;
    // Works out the label's side of the relation by asking CaptionOf for the siblings that take a
    // caption. Both directions thus follow one rule, and a change to CaptionOf changes the
    // relations as well.
    for (Window* sibling : window_->Parent()->childWindows()) {
      if (!TakesCaption(sibling) || CaptionOf(sibling) != window_) continue;
      if (QAccessibleInterface* control = QAccessible::queryAccessibleInterface(sibling->widget()))
        related.append({control, QAccessible::Labelled});
    }
    return related;
  }

  // The children in template order; Qt keeps them in stacking order, which
  // puts the first control of a template on top and so last.
  QAccessibleInterface* child(int index) const override {
    std::vector<QAccessibleInterface*> children = ChildrenInTemplateOrder();
    return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    std::vector<QAccessibleInterface*> children = ChildrenInTemplateOrder();
    auto found = std::find(children.begin(), children.end(), child);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
  }

  QStringList actionNames() const override {
    if (IsCheckOrRadio(window_)) return {pressAction(), toggleAction()};
    if (IsLink(window_)) return {pressAction()};
    return QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (IsCheckOrRadio(window_) && (action == pressAction() || action == toggleAction())) {
      // Press and toggle both become one BM_CLICK instead of setting the mark directly, so the
      // control's own click handling decides what the next state is.
      window_->DefaultProc(BM_CLICK, 0, 0);
      return;
    }
    if (IsLink(window_) && action == pressAction()) {
      ClickInTheMiddle();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 protected:
  Window* window_;

 private:
  // The button press and release a click in the middle of the window sends it.
  void ClickInTheMiddle() {
    const QPoint middle = widget()->rect().center();
    // Packs the point as a mouse message does, x in the low word and y in the high word. For a
    // label of 100 by 20 pixels the point is (49, 9), as QRect's centre is taken between pixel 0
    // and the last one.
    const LPARAM at = MAKELPARAM(static_cast<WORD>(middle.x()), static_cast<WORD>(middle.y()));
    Send(window_, WM_LBUTTONDOWN, MK_LBUTTON, at);
    Send(window_, WM_LBUTTONUP, 0, at);
  }

  std::vector<QAccessibleInterface*> ChildrenInTemplateOrder() const {
    std::vector<QAccessibleInterface*> children;
    // The calls must name QAccessibleWidget. A plain child(i) would reach the override above,
    // which calls this function again without end.
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i)
      children.push_back(QAccessibleWidget::child(i));
    const std::vector<Window*>& order = window_->childWindows();
    // The cast crosses from the Qt object to the framework's Window. A child that is no Window
    // gives null, which is not in the list, and so gets the list's size as its position, higher
    // than that of a listed window.
    auto position = [&](QAccessibleInterface* child) {
      auto* window = child ? dynamic_cast<Window*>(child->object()) : nullptr;
      auto found = std::find(order.begin(), order.end(), window);
      return found - order.begin();  // windows of no template come last
    };
    // A stable sort keeps Qt's order among children with the same position, which are the ones not
    // in the template list.
    std::stable_sort(children.begin(), children.end(),
                     [&](auto* a, auto* b) { return position(a) < position(b); });
    return children;
  }
};

// One button of a tool bar: named by the tip its tooltip shows, pressed as a
// click presses it.
class ToolbarButtonAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  // Remembers only the bar and a position; rectangle, command and check state are fetched anew for
  // each query. The bar is held in a QPointer, which turns null when the widget is destroyed.
  ToolbarButtonAccessible(Window* toolbar, int index)
      : toolbar_(toolbar->widget()), index_(index) {}

  // A client may keep this interface while the bar changes. If a bar of five buttons shrinks to
  // three, the one for index 4 becomes invalid, and the methods that read Buttons()[index_] test
  // this first.
  bool isValid() const override { return toolbar_ && index_ < static_cast<int>(Buttons().size()); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    QAccessibleInterface* bar = parent();
    return bar ? bar->window() : nullptr;
  }
  QAccessibleInterface* parent() const override {
    return toolbar_ ? QAccessible::queryAccessibleInterface(toolbar_.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }

  QString text(QAccessible::Text kind) const override {
    if (kind != QAccessible::Name || !isValid()) return QString();
    // Asks for the tip at the middle of the button, as if the pointer rested there, so the spoken
    // name follows the tip.
    return TooltipTextAt(Toolbar(), Buttons()[index_].rect.center());
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!isValid()) return QRect();
    QRect area = Buttons()[index_].rect;
    return QRect(toolbar_->mapToGlobal(area.topLeft()), area.size());
  }
  QAccessible::Role role() const override { return QAccessible::PushButton; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!toolbar_ || !toolbar_->isVisible()) state.invisible = true;
    if (!toolbar_ || !toolbar_->isEnabled()) state.disabled = true;
    if (isValid()) {
      const ToolbarCommandButton button = Buttons()[index_];
      state.checkable = button.checkable;
      state.checked = button.checked;
    }
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction() && isValid())
      PressToolbarCommand(Toolbar(), Buttons()[index_].command);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // Yields null once the widget is gone, since a dynamic_cast of null is null; Buttons tests the
  // pointer before it asks the bar.
  HWND Toolbar() const { return dynamic_cast<Window*>(toolbar_.data()); }
  std::vector<ToolbarCommandButton> Buttons() const {
    return toolbar_ ? ToolbarCommandButtons(Toolbar()) : std::vector<ToolbarCommandButton>();
  }

  QPointer<QWidget> toolbar_;
  int index_;
};

// A tool bar paints its buttons; they become children of their own here.
class ToolbarAccessible : public WindowAccessible {
 public:
  explicit ToolbarAccessible(Window* toolbar) : WindowAccessible(toolbar, QAccessible::ToolBar) {}
  ~ToolbarAccessible() override {
    // The button interfaces have no QObject whose end would remove them, so the bar unregisters
    // them by identifier, which also deletes them. The pointers in buttons_ must not be deleted
    // separately.
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override {
    return static_cast<int>(ToolbarCommandButtons(window_).size());
  }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    // Makes the interfaces on first demand and fills the gap before them too: asking an untouched
    // bar for child 2 makes 0, 1 and 2. A button's place in buttons_ therefore equals its index,
    // and repeated requests return the same pointer.
    while (static_cast<int>(buttons_.size()) <= index) {
      auto* button = new ToolbarButtonAccessible(window_, static_cast<int>(buttons_.size()));
      ids_.push_back(QAccessible::registerAccessibleInterface(button));
      buttons_.push_back(button);
    }
    return buttons_[index];
  }
  // Searches only the interfaces already handed out, as a caller cannot hold a button that child()
  // has not made.
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (size_t i = 0; i < buttons_.size(); ++i) {
      if (buttons_[i] == child) return static_cast<int>(i);
    }
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    QPoint point = widget()->mapFromGlobal(QPoint(x, y));
    std::vector<ToolbarCommandButton> commands = ToolbarCommandButtons(window_);
    for (size_t i = 0; i < commands.size(); ++i) {
      if (commands[i].rect.contains(point)) return child(static_cast<int>(i));
    }
    return nullptr;
  }

 private:
  // Mutable because Qt asks for children through const methods, while child() fills both lists as
  // it goes. They grow together, one identifier for one button.
  mutable std::vector<ToolbarButtonAccessible*> buttons_;
  mutable std::vector<QAccessible::Id> ids_;
};

// The role a window of the framework plays; NoRole leaves it to Qt.
QAccessible::Role RoleOf(const Window* window) {
  // The button tests go from special to general: a group box is settled first, then check boxes
  // and radio buttons. A push button matches none of them and ends at NoRole, which leaves it to
  // Qt.
  if (IsClass(window, "Static"))
    return IsTextStatic(window) ? QAccessible::StaticText : QAccessible::Graphic;
  if (IsGroupBox(window)) return QAccessible::Grouping;
  if (IsCheckOrRadio(window))
    return IsRadio(window) ? QAccessible::RadioButton : QAccessible::CheckBox;
  if (IsClass(window, "AfxFrame")) return QAccessible::Window;
  if (IsClass(window, "#32770"))
    return window->widget()->isWindow() ? QAccessible::Dialog : QAccessible::Pane;
  if (IsClass(window, "AfxFrameOrView")) return QAccessible::Pane;
  if (IsClass(window, "ToolbarWindow32")) return QAccessible::ToolBar;
  if (IsClass(window, "msctls_updown32")) return QAccessible::SpinBox;
  return QAccessible::NoRole;
}

QAccessibleInterface* MakeInterface(const QString&, QObject* object) {
  // The static_cast below is valid only for a widget, so the type is tested before it. The later
  // comparison with window->widget() accepts only the widget that stands for the window. The
  // interface returned belongs to Qt.
  if (!object || !object->isWidgetType()) return nullptr;
  auto* window = dynamic_cast<Window*>(static_cast<QWidget*>(object));
  if (!window || window->widget() != object) return nullptr;
  const QAccessible::Role role = RoleOf(window);
  if (role == QAccessible::NoRole) return nullptr;
  if (role == QAccessible::ToolBar) return new ToolbarAccessible(window);
  return new WindowAccessible(window, role);
}

// The caption's text, else the name the dialog gave, else the tip of the
// control (its description).
QString NameOf(const Window* control) {
  if (const Window* caption = CaptionOf(control)) return ReadableText(caption);
  const QVariant given = control->widget()->property(kGivenName);
  // Tests whether a name was given, not whether it has text: a name set to an empty string stays
  // empty and does not fall back to the tip.
  return given.isValid() ? given.toString() : control->widget()->accessibleDescription();
}

void NameControl(Window* control) {
  const QString name = NameOf(control);
  // Writes only when the name differs, so that renaming all controls again does not announce names
  // that stayed the same.
  if (control->widget()->accessibleName() != name) control->widget()->setAccessibleName(name);
}

}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(&MakeInterface);
}

// Looks for the label in falling order: the window named by SetCaption, the text just before the
// control in template order, then the smallest group box around it. A name from SetName ends the
// search after the first step. The answer is null for a top-level window or when nothing fits.
Window* CaptionOf(const Window* control) {
  const Window* parent = control->Parent();
  if (!parent || control->widget()->isWindow()) return nullptr;
  const std::vector<Window*>& siblings = parent->childWindows();
  const QVariant named = control->widget()->property(kCaptionId);
  if (named.isValid()) {
    for (Window* sibling : siblings) {
      // The identifier alone is not enough, as several windows of a dialog may share one; the
      // match must also be a text or a push button. If none fits, the search goes on below as if
      // no caption had been named.
      if (sibling->Id() == named.toUInt() && (IsTextStatic(sibling) || IsPushButton(sibling)))
        return sibling;
    }
  }
  // A name the dialog gave stands for whatever stands beside the control.
  if (control->widget()->property(kGivenName).isValid()) return nullptr;
  auto self = std::find(siblings.begin(), siblings.end(), control);
  if (self == siblings.end()) return nullptr;
  // Only the direct predecessor counts, so the order of the controls in the template matters. An
  // empty text is passed over and the group boxes get their turn.
  if (self != siblings.begin() && IsTextStatic(*(self - 1)) && !(*(self - 1))->text().isEmpty())
    return *(self - 1);
  const QRect area = control->widget()->geometry();
  Window* box = nullptr;
  for (Window* sibling : siblings) {
    if (!IsGroupBox(sibling) || !sibling->widget()->geometry().contains(area)) continue;
    const QSize size = sibling->widget()->size();
    // With nested boxes the inner one wins: 200 by 100 is 20000 pixels against 120000 for one of
    // 400 by 300. When areas are equal, the earlier box stays.
    if (!box || size.width() * size.height() < box->widget()->width() * box->widget()->height())
      box = sibling;
  }
  return box;
}

void SetCaption(Window* control, UINT caption_id) {
  // The property has to be set before NameControl runs, because CaptionOf reads it to find the new
  // caption.
  control->widget()->setProperty(kCaptionId, caption_id);
  NameControl(control);
}

// A caption chosen through SetCaption still goes before this name as long as its window is found;
// the texts and boxes beside the control no longer count.
void SetName(Window* control, const QString& name) {
  control->widget()->setProperty(kGivenName, name);
  NameControl(control);
}

void SetTip(Window* control, const QString& tip) {
  if (control->widget()->accessibleDescription() == tip) return;
  control->widget()->setAccessibleDescription(tip);
  // The tip is the last source NameOf tries, so a control with neither caption nor given name
  // takes it as its name. Other windows get only the description.
  if (TakesCaption(control)) NameControl(control);
}

void SetDescription(Window* window, const QString& description) {
  QWidget* widget = window->widget();
  if (widget->accessibleDescription() == description) return;
  widget->setAccessibleDescription(description);
  QAccessibleEvent changed(widget, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

void ExposeAsLink(Window* label) {
  // Role, state and actions all read this mark when asked, so it also works on an interface made
  // earlier. It has an effect only on a static that shows text.
  label->widget()->setProperty(kLink, true);
}

// Call it once all the dialog's children exist: a control's caption depends on the siblings before
// and around it, and one added later could change the result.
void NameControlsByTheirLabels(Window* dialog) {
  for (Window* control : dialog->childWindows()) {
    if (TakesCaption(control)) NameControl(control);
  }
}

void AnnounceTextChange(Window* window) {
  Announce(window->widget(), QAccessible::NameChanged);
  // A button's new caption (停止 while it runs what fills the field) leaves
  // the field it names as it was named.
  if (!window->Parent() || !(IsGroupBox(window) || IsTextStatic(window))) return;
  // Renames just the fields that this window labels at present, found by asking CaptionOf for each
  // sibling that takes a caption.
  for (Window* sibling : window->Parent()->childWindows()) {
    if (TakesCaption(sibling) && CaptionOf(sibling) == window) NameControl(sibling);
  }
}

}  // namespace mfc::native
