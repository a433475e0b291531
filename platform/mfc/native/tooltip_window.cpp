// SPDX-License-Identifier: GPL-3.0-or-later
// The tooltip control: tools registered by window or by a rectangle of a
// window; the owner relays its mouse messages, and after the initial delay the
// tip of the tool under the pointer pops up below it, wrapped at the maximum
// width, and pops down again after the automatic pop-down delay. A screen
// reader reads a window tool's tip as the window's description.
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cstring>

#include "platform/mfc/native/accessibility.h"
#include "platform/mfc/native/fonts.h"
#include "platform/mfc/native/gdi_objects.h"
#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window_classes.h"
#include "platform/mfc/native/window_operations.h"

namespace mfc::native {
namespace {

// Turns the owner's relayed messages into a tip shown and hidden by two timers. DefaultProc passes
// them to Relay, which remembers the tool under the pointer in pending_ and starts showTimer_;
// when that fires, Pop makes it shown_ and starts popTimer_, and PopDown ends either stage. Both
// are indexes into tools_, so DeleteTool has to shift them whenever it removes an entry.
// liveTooltips lets TooltipTextAt search the controls without having a handle to one.
constexpr int kDefaultInitial = 500;

struct Tool {
  UINT flags;
  HWND window;
  UINT_PTR id;
  RECT rect;
  QString text;
  LPARAM lParam;
};

class TooltipWindow;
// Every tooltip control alive, so a screen reader can learn the tip of a tool.
std::vector<TooltipWindow*> liveTooltips;

class TooltipWindow : public QWidget, public Window {
 public:
  explicit TooltipWindow(QWidget* parent)
      : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint), Window(this, "tooltips_class32") {
    // The list holds plain pointers and owns nothing; the destructor takes this one out again, so
    // a search never meets a destroyed control.
    liveTooltips.push_back(this);
    // A tip that took the activation would pull the keyboard away from the window being used.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    showTimer_.setSingleShot(true);
    popTimer_.setSingleShot(true);
    QObject::connect(&showTimer_, &QTimer::timeout, [this] { Pop(); });
    QObject::connect(&popTimer_, &QTimer::timeout, [this] { PopDown(); });
  }

  ~TooltipWindow() override {
    liveTooltips.erase(std::remove(liveTooltips.begin(), liveTooltips.end(), this),
                       liveTooltips.end());
  }

  // Looks at the registered tools alone, so it answers even while the control is inactive or no
  // tip is up.
  QString TextAt(HWND window, QPoint client) const {
    int tool = ToolAt(window, client);
    return tool < 0 ? QString() : tools_[tool].text;
  }

  LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case TTM_ADDTOOL: {
        const TOOLINFO* info = reinterpret_cast<const TOOLINFO*>(lParam);
        // Adding a tool that is already registered replaces it. The new entry goes to the end,
        // which matters where tools overlap, as ToolAt takes the first match.
        DeleteTool(info->hwnd, info->uId, info->uFlags);
        tools_.push_back({info->uFlags, info->hwnd, info->uId, info->rect,
                          FromGbk(info->lpszText ? info->lpszText : ""), info->lParam});
        if (info->uFlags & TTF_IDISHWND)
          SetTip(reinterpret_cast<HWND>(info->uId), tools_.back().text);
        return TRUE;
      }
      case TTM_DELTOOL: {
        const TOOLINFO* info = reinterpret_cast<const TOOLINFO*>(lParam);
        DeleteTool(info->hwnd, info->uId, info->uFlags);
        return 0;
      }
      case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(tools_.size());
      case TTM_SETDELAYTIME: {
        // The delay is the signed low word, so 0xFFFF reads as -1, which restores the default.
        int ms = static_cast<int>(static_cast<short>(LOWORD(static_cast<WPARAM>(lParam))));
        if (wParam == TTDT_AUTOPOP) autoPop_ = ms < 0 ? -1 : ms;
        if (wParam == TTDT_INITIAL) initial_ = ms < 0 ? kDefaultInitial : ms;
        if (wParam == TTDT_AUTOMATIC) {
          initial_ = ms < 0 ? kDefaultInitial : ms;
          // Automatic derives both delays from one number: 300 gives 300 ms before the tip and
          // 3000 ms until it closes. A negative one leaves autoPop_ at -1, which AutoPop() works
          // out from initial_.
          autoPop_ = ms < 0 ? -1 : ms * 10;
        }
        return 0;
      }
      case TTM_GETDELAYTIME:
        return wParam == TTDT_AUTOPOP ? AutoPop() : initial_;
      case TTM_SETMAXTIPWIDTH: {
        int previous = maxWidth_;
        maxWidth_ = static_cast<int>(static_cast<LONG>(lParam));
        return previous;
      }
      case TTM_GETMAXTIPWIDTH:
        return maxWidth_;
      case TTM_ACTIVATE:
        active_ = wParam != 0;
        if (!active_) PopDown();
        return 0;
      case TTM_RELAYEVENT:
        Relay(*reinterpret_cast<const MSG*>(lParam));
        return 0;
      case TTM_POP:
        PopDown();
        return 0;
      case TTM_GETCURRENTTOOL: {
        if (shown_ < 0) return FALSE;
        // A null lParam just asks whether a tip is up.
        if (lParam) Describe(tools_[shown_], reinterpret_cast<TOOLINFO*>(lParam));
        return TRUE;
      }
      case TTM_HITTEST: {
        auto* hit = reinterpret_cast<TTHITTESTINFO*>(lParam);
        int found = ToolAt(hit->hwnd, QPoint(hit->pt.x, hit->pt.y));
        if (found < 0) return FALSE;
        Describe(tools_[found], &hit->ti);
        return TRUE;
      }
      case TTM_GETTOOLINFO:
      case TTM_GETTEXT: {
        TOOLINFO* info = reinterpret_cast<TOOLINFO*>(lParam);
        for (const Tool& tool : tools_) {
          // Both window and id have to match here, for window tools as well.
          if (tool.window == info->hwnd && tool.id == info->uId) {
            Describe(tool, info);
            return TRUE;
          }
        }
        return FALSE;
      }
      default:
        return Window::DefaultProc(message, wParam, lParam);
    }
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), gdi::SystemColor(COLOR_INFOBK));
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.setPen(gdi::SystemColor(COLOR_INFOTEXT));
    p.setFont(font());
    p.drawText(rect().adjusted(kPadding, kPadding, -kPadding, -kPadding), TextFlags(), shownText_);
  }

 private:
  static constexpr int kPadding = 3;

  // While unset, ten times the initial delay at the time of asking: 500 gives 5000 ms.
  int AutoPop() const { return autoPop_ < 0 ? initial_ * 10 : autoPop_; }
  int TextFlags() const {
    return Qt::AlignLeft | Qt::AlignTop | (maxWidth_ > 0 ? Qt::TextWordWrap : 0);
  }

  void Describe(const Tool& tool, TOOLINFO* info) const {
    info->uFlags = tool.flags;
    info->hwnd = tool.window;
    info->uId = tool.id;
    info->rect = tool.rect;
    info->lParam = tool.lParam;
    // The text is filled in only if the caller supplies a buffer; it is converted back to GBK and
    // copied with its terminating null.
    if (info->lpszText) {
      std::string gbk = ToGbk(tool.text);
      std::memcpy(info->lpszText, gbk.c_str(), gbk.size() + 1);
    }
  }

  // Removes the first match, if there is one. A window tool is known by its id alone, which is the
  // window's handle; a rectangle tool by its window and id together.
  void DeleteTool(HWND window, UINT_PTR id, UINT flags) {
    for (size_t i = 0; i < tools_.size(); ++i) {
      bool same = (flags & TTF_IDISHWND) ? (tools_[i].flags & TTF_IDISHWND) && tools_[i].id == id
                                         : tools_[i].window == window && tools_[i].id == id;
      if (!same) continue;
      // Takes the description away from the window too, so a screen reader stops reading a tip
      // that is gone.
      if (tools_[i].flags & TTF_IDISHWND) SetTip(reinterpret_cast<HWND>(tools_[i].id), QString());
      // Must precede the erase and the shifting below: PopDown sets shown_ to -1, so it no longer
      // refers to the removed entry.
      if (static_cast<int>(i) == shown_) PopDown();
      tools_.erase(tools_.begin() + static_cast<std::ptrdiff_t>(i));
      // Later tools move down by one: with tool 1 removed, a shown or pending 2 becomes 1. If the
      // pending tool itself goes, pending_ becomes -1 and a timer still running finds nothing to
      // show.
      if (shown_ > static_cast<int>(i)) --shown_;
      if (pending_ == static_cast<int>(i))
        pending_ = -1;
      else if (pending_ > static_cast<int>(i))
        --pending_;
      return;
    }
  }

  // The tool a mouse message over window at the client point belongs to.
  int ToolAt(HWND window, QPoint client) const {
    // The first match in order of registration wins. A rectangle includes its left and top edges
    // but not its right and bottom ones.
    for (size_t i = 0; i < tools_.size(); ++i) {
      const Tool& tool = tools_[i];
      if (tool.flags & TTF_IDISHWND) {
        if (reinterpret_cast<HWND>(tool.id) == window) return static_cast<int>(i);
      } else if (tool.window == window && client.x() >= tool.rect.left &&
                 client.x() < tool.rect.right && client.y() >= tool.rect.top &&
                 client.y() < tool.rect.bottom) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  void Relay(const MSG& msg) {
    if (!active_) return;
    switch (msg.message) {
      case WM_MOUSEMOVE: {
        // Client coordinates are signed: left of or above the window they are negative, and 0xFFFB
        // has to read as -5, not 65531.
        QPoint client(static_cast<short>(LOWORD(static_cast<WPARAM>(msg.lParam))),
                      static_cast<short>(HIWORD(static_cast<WPARAM>(msg.lParam))));
        int tool = ToolAt(msg.hwnd, client);
        // Moving within one tool neither restarts the delay nor reopens a tip that has timed out
        // or been clicked away. Leaving for an empty place sets pending_ to -1, so coming back
        // counts as a new arrival.
        if (tool == pending_) return;
        pending_ = tool;
        suppressed_ = false;
        PopDown();
        if (tool >= 0) showTimer_.start(initial_);
        return;
      }
      case WM_LBUTTONDOWN:
      case WM_RBUTTONDOWN:
      case WM_LBUTTONUP:
      case WM_RBUTTONUP:
      case WM_KEYDOWN:
        // A click closes the tip; it comes back once the pointer reaches another tool.
        PopDown();
        suppressed_ = true;
        return;
      default:
        return;
    }
  }

  void Pop() {
    if (pending_ < 0 || suppressed_) return;
    shown_ = pending_;
    // Painting uses this copy, so it does not depend on tools_ while the tip is up.
    shownText_ = tools_[shown_].text;
    QFontMetrics metrics(font());
    QRect bounds =
        maxWidth_ > 0 ? metrics.boundingRect(QRect(0, 0, maxWidth_, 10000), TextFlags(), shownText_)
                      : metrics.boundingRect(QRect(0, 0, 10000, 10000), TextFlags(), shownText_);
    // Room for the padding that paintEvent takes off again, plus one spare pixel of width: a text
    // of 100 by 15 gives a tip of 107 by 21.
    resize(bounds.width() + 2 * kPadding + 1, bounds.height() + 2 * kPadding);
    // Below the pointer, kept on the screen the pointer is on: a tip that
    // would run off its right or bottom edge is moved back (above the
    // pointer when it does not fit below).
    const QPoint pointer = QCursor::pos();
    QPoint at = pointer + QPoint(0, 20);
    if (QScreen* screen = QGuiApplication::screenAt(pointer)) {
      const QRect area = screen->availableGeometry();
      // right() is the last pixel inside, hence the + 1. On an area 1920 wide from 0, a tip 200
      // wide at x 1800 would end at 2000 and moves to 1720.
      if (at.x() + width() > area.right() + 1) at.setX(area.right() + 1 - width());
      if (at.y() + height() > area.bottom() + 1) at.setY(pointer.y() - height() - 2);
      // Done last, so a tip larger than the screen keeps its beginning in view.
      at.setX(std::max(at.x(), area.left()));
      at.setY(std::max(at.y(), area.top()));
    }
    move(at);
    show();
    raise();
    update();
    popTimer_.start(AutoPop());
  }

  // Also cancels a tip still waiting to appear. pending_ is left alone, so Relay still knows which
  // tool the pointer is on.
  void PopDown() {
    showTimer_.stop();
    popTimer_.stop();
    shown_ = -1;
    hide();
  }

  std::vector<Tool> tools_;
  QTimer showTimer_;
  QTimer popTimer_;
  int initial_ = kDefaultInitial;
  int autoPop_ = -1;
  // Zero or less means no wrapping; the text then breaks only at its own line breaks.
  int maxWidth_ = -1;
  bool active_ = true;
  bool suppressed_ = false;
  int pending_ = -1;
  int shown_ = -1;
  QString shownText_;
};

}  // namespace

Window* NewTooltip(QWidget* owner) {
  return new TooltipWindow(owner);
}

// The first control with a text that is not empty answers; a tool with an empty tip does not stop
// the search.
QString TooltipTextAt(HWND window, QPoint client) {
  for (const TooltipWindow* tooltip : liveTooltips) {
    QString text = tooltip->TextAt(window, client);
    if (!text.isEmpty()) return text;
  }
  return QString();
}

}  // namespace mfc::native
