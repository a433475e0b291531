// SPDX-License-Identifier: GPL-3.0-or-later
#include "workbench/pages/picture_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/crt/number_read.h"
#include "platform/mfc/file_names.h"
#include "workbench/pages/calculus_page.h"
#include "workbench/pages/graph_page.h"
#include "workbench/pages/page_conventions.h"
#include "workbench/pages/series_page.h"
#include "workbench/pages/statistics_page.h"
#include "workbench/pictures/page_pictures.h"
#include "workbench/pictures/picture_files.h"
#include "workbench/pictures/qt_painter.h"
#include "workbench/resources/resource.h"

namespace {

constexpr const char* kTitle = "图形";
constexpr const char* kNoPicture = "本页没有图形";
constexpr const char* kNotYet = "本页计算之后，这里显示它的图形";
constexpr const char* kWorking = "正在作图……";
// The ids start at 1 because TrackPopupMenu with TPM_RETURNCMD answers 0 when the menu is
// dismissed, and 0 must match neither command.
constexpr UINT kSavePng = 1, kSaveSvg = 2;
// A picture that is not ready in this time is made on, and shown when done.
constexpr auto kWaitOnWindowThread = std::chrono::milliseconds(50);

std::string FieldText(CDialog& page, int id) {
  CString text;
  page.GetDlgItemText(id, text);
  return text.str();
}

// A number field as the page's exchange reads it (0 when it does not parse,
// which a successful action never leaves).
double FieldNumber(CDialog& page, int id) {
  double value = 0;
  crt::ParseNumberField(FieldText(page, id), &value);
  return value;
}

// The limits passed leave out only the lowest 32-bit value, so a number within them narrows from
// 64 bits to int without loss.
int FieldInteger(CDialog& page, int id) {
  std::int64_t value = 0;
  crt::ParseIntegerField(FieldText(page, id), -2147483647, 2147483647, &value);
  return static_cast<int>(value);
}

// A null page gives false, because dynamic_cast of a null pointer is null; ShowCurrent relies on
// this when no page is shown. A page type added here also needs a branch in MakerFor, or its
// picture stays at the kNotYet note.
bool HasPictures(CDialog* page) {
  return dynamic_cast<CCalculusPage*>(page) || dynamic_cast<CSeriesPage*>(page) ||
         dynamic_cast<CStatisticsPage*>(page) || dynamic_cast<CGraphPage*>(page);
}

bool IsMenuRequest(const MSG& msg) {
  if (msg.message == WM_RBUTTONUP) return true;
  if (msg.message != WM_KEYDOWN) return false;
  // GetKeyState is negative while the key is held down.
  return msg.wParam == VK_APPS || (msg.wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0);
}

}  // namespace

// Reached because the image is created with SS_OWNERDRAW. The picture itself stays in the owning
// window, so the image has no state to keep in step.
void CPictureImage::DrawItem(LPDRAWITEMSTRUCT item) {
  if (item && item->pDC) m_owner.Paint(*item->pDC, item->rcItem);
}

BEGIN_MESSAGE_MAP(CPictureWindow, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_MESSAGE(CPictureWindow::kPictureReady, OnPictureReady)
END_MESSAGE_MAP()

CPictureWindow::CPictureWindow() = default;

// The worker uses this object's lock, flags and condition variable, so it is joined before any
// member goes; destroying a joinable std::thread would also end the program. OnDestroy repeats
// these steps for a window that goes before its object, and both steps do nothing the second time.
CPictureWindow::~CPictureWindow() {
  StopWorker();
  // Another listener may have been set since; only this window's own registration is taken back.
  if (CurrentPageListener() == this) SetPageListener(nullptr);
  if (m_hWnd) DestroyWindow();
}

BOOL CPictureWindow::CreateOwned(CWnd* owner, std::function<CDialog*()> shown_page) {
  m_shownPage = std::move(shown_page);
  CRect place(0, 0, 640, 480);
  if (owner) {
    CRect frame;
    owner->GetWindowRect(&frame);
    // The window opens to the right of the frame: with a frame whose right edge is 800 and top is
    // 100, it covers 808 to 1448 across and 100 to 580 down.
    place.OffsetRect(frame.right + 8, frame.top);
  }
  if (!CreateEx(0, "AfxFrame", kTitle, WS_OVERLAPPEDWINDOW, place, owner, 0)) return FALSE;
  // Listening starts only once the window exists, so a failed creation leaves no listener behind.
  SetPageListener(this);
  return TRUE;
}

// Runs inside CreateEx; returning -1 makes the creation fail, and CreateOwned then returns FALSE.
int CPictureWindow::OnCreate(LPCREATESTRUCT) {
  CRect client;
  GetClientRect(&client);
  if (!m_image.Create("Static", "", WS_CHILD | WS_VISIBLE | SS_OWNERDRAW, client, this, kImageId))
    return -1;
  mfc::SetAccessibleName(m_image, kTitle);
  ShowPicture(pictures::NotePicture(kTitle, kNotYet), false);
  return 0;
}

void CPictureWindow::OnSize(UINT, int cx, int cy) {
  if (m_image.m_hWnd) m_image.MoveWindow(0, 0, cx, cy);
}

// Hides the window where the default handling of WM_CLOSE would destroy it, so it can be opened
// again with its pictures still stored.
void CPictureWindow::OnClose() {
  Close();
}

void CPictureWindow::OnDestroy() {
  StopWorker();
  if (CurrentPageListener() == this) SetPageListener(nullptr);
  CWnd::OnDestroy();
}

bool CPictureWindow::IsOpen() const {
  return m_hWnd && IsWindowVisible();
}

void CPictureWindow::Toggle() {
  if (IsOpen())
    Close();
  else
    Open();
}

void CPictureWindow::Open() {
  if (!m_hWnd) return;
  // The keyboard stays on the page, where the user goes on typing (a window
  // manager may activate the new window all the same).
  CWnd* focus = CWnd::GetFocus();
  ShowWindow(SW_SHOWNOACTIVATE);
  // Focus is given back only when it was outside this window; it was read before ShowWindow, which
  // may already have moved it.
  if (focus && focus != this && !IsChild(focus)) {
    focus->SetForegroundWindow();
    focus->SetFocus();
  }
  // Actions taken while the window was closed only stored how to make their picture, so whatever
  // is due is made now.
  ShowCurrent();
}

void CPictureWindow::Close() {
  if (!m_hWnd) return;
  ShowWindow(SW_HIDE);
}

void CPictureWindow::PageShown(CDialog&) {
  if (IsOpen()) ShowCurrent();
}

// Called before a series runs. The page gets a plain pointer while this window keeps ownership, so
// the maker has to live until PageActed takes it; closing the window during the run only hides it
// and leaves the maker alive.
SeriesObserver* CPictureWindow::SeriesStarting(CDialog& page, int action, std::string_view term,
                                               double start, double end, double step,
                                               char operation) {
  m_seriesMaker.reset();
  // A closed window wants nothing: the series runs as fast as without it, and
  // the picture is made when the window opens.
  if (!IsOpen()) return nullptr;
  m_seriesMaker = std::make_unique<pictures::SeriesPictureMaker>(term, start, end, step, operation);
  m_seriesPage = &page;
  m_seriesAction = action;
  return m_seriesMaker.get();
}

// Brings the page's entry up to date after an action: a refusal only changes the old mark, a
// gathered series is stored ready made, and any other action with a picture stores a maker to be
// run when the page is shown.
void CPictureWindow::PageActed(CDialog& page, int action, bool refused) {
  PagePicture& entry = m_pictures[&page];
  std::unique_ptr<pictures::SeriesPictureMaker> series = std::move(m_seriesMaker);
  // A cancelled series reports no action, so its maker can still be here when a different action
  // ends; the page and action recorded at its start tell the two apart.
  if (series && (m_seriesPage != &page || m_seriesAction != action)) series.reset();
  if (refused) {
    // Only a page that already has a picture to make or show can have an old one; after a refused
    // first action the window goes on showing the kNotYet note.
    entry.old = entry.make != nullptr;
  } else if (series) {
    // Gathered by the page's own pass: nothing is left to compute, and an
    // older picture still being made must not come after it.
    StopWorker();
    entry.picture = series->Finish();
    // ShowCurrent takes an empty maker to mean that there is no picture yet, so a finished one
    // still needs a maker, here one that hands back the copy.
    entry.make = [picture = entry.picture](const std::atomic<bool>&) { return picture; };
    entry.made = true;
    entry.old = false;
  } else if (KeepGraphResults(page, action); Maker make = MakerFor(page, action)) {
    entry.make = std::move(make);
    entry.made = false;
    entry.old = false;
  }
  if (IsOpen() && m_shownPage && m_shownPage() == &page) ShowCurrent();
}

// Stores the result text together with the graph it was found on. The matrix is kept as typed
// text, so a changed space already counts as another graph.
void CPictureWindow::KeepGraphResults(CDialog& page, int action) {
  if (!dynamic_cast<CGraphPage*>(&page)) return;
  GraphResults& kept = m_graphResults[&page];
  const int nodes = FieldInteger(page, IDC_GRAPH_NODES);
  std::string matrix = FieldText(page, IDC_GRAPH_MATRIX);
  if (action == IDC_GRAPH_SHORTEST_PATH)
    kept.route = {FieldText(page, IDC_GRAPH_PATH), nodes, matrix};
  if (action == IDC_GRAPH_SPANNING_TREE)
    kept.tree = {FieldText(page, IDC_GRAPH_TREE), nodes, std::move(matrix)};
}

// Reads every field now, on the window thread, and captures the values in the maker. The worker
// therefore never touches a control, and later typing does not change a picture still to be made.
CPictureWindow::Maker CPictureWindow::MakerFor(CDialog& page, int action) const {
  using pictures::Picture;
  if (dynamic_cast<CCalculusPage*>(&page)) {
    if (action == IDC_INTEGRATE) {
      return [integrand = FieldText(page, IDC_INTEGRAND),
              lower = FieldNumber(page, IDC_INTEGRAL_LOWER),
              upper = FieldNumber(page, IDC_INTEGRAL_UPPER),
              result = FieldText(page, IDC_INTEGRAL_RESULT)](const std::atomic<bool>&) {
        return pictures::IntegralPicture(integrand, lower, upper, result);
      };
    }
    if (action == IDC_DIFFERENTIATE) {
      return [expression = FieldText(page, IDC_DERIVATIVE_EXPR),
              point = FieldNumber(page, IDC_DERIVATIVE_POINT),
              result = FieldText(page, IDC_DERIVATIVE_RESULT)](const std::atomic<bool>&) {
        return pictures::DerivativePicture(expression, point, result);
      };
    }
  }
  if (dynamic_cast<CSeriesPage*>(&page)) {
    const bool sum = action == IDC_SERIES_SUM;
    if (!sum && action != IDC_SERIES_PRODUCT) return {};
    // One branch serves both series: for the product action sum is false, so the product's four
    // fields are read and the terms are joined with '*'.
    return [term = FieldText(page, sum ? IDC_SERIES_SUM_TERM : IDC_SERIES_PRODUCT_TERM),
            start = FieldNumber(page, sum ? IDC_SERIES_SUM_START : IDC_SERIES_PRODUCT_START),
            end = FieldNumber(page, sum ? IDC_SERIES_SUM_END : IDC_SERIES_PRODUCT_END),
            step = FieldNumber(page, sum ? IDC_SERIES_SUM_STEP : IDC_SERIES_PRODUCT_STEP),
            sum](const std::atomic<bool>& stop) {
      return pictures::SeriesPicture(term, start, end, step, sum ? '+' : '*', &stop);
    };
  }
  if (dynamic_cast<CStatisticsPage*>(&page) && action == IDC_STAT_COMPUTE) {
    return [data = FieldText(page, IDC_STAT_DATA)](const std::atomic<bool>&) {
      return pictures::StatisticsPicture(data);
    };
  }
  if (dynamic_cast<CGraphPage*>(&page)) {
    const int nodes = FieldInteger(page, IDC_GRAPH_NODES);
    const std::string matrix = FieldText(page, IDC_GRAPH_MATRIX);
    // The result fields keep what was found on an older graph until their
    // own action runs again: only what belongs to this graph is marked.
    auto found = m_graphResults.find(&page);
    // For example, a route found on 4 nodes is dropped when the spanning tree is then run on 5:
    // the route's count no longer matches and its text becomes empty, while the new tree is drawn.
    auto on_this_graph = [&](const GraphResult& result) {
      return result.nodes == nodes && result.matrix == matrix ? result.text : std::string();
    };
    pictures::GraphInput input = pictures::GraphPageInput(
        nodes, matrix, found == m_graphResults.end() ? "" : on_this_graph(found->second.route),
        found == m_graphResults.end() ? "" : on_this_graph(found->second.tree));
    return [input = std::move(input)](const std::atomic<bool>&) {
      return pictures::GraphPicture(input);
    };
  }
  return {};
}

// Chooses between a note, a stored picture and a new making. Showing a stored one does not stop a
// worker busy for another page; its result is still filed under that page.
void CPictureWindow::ShowCurrent() {
  CDialog* page = m_shownPage ? m_shownPage() : nullptr;
  if (!HasPictures(page)) {
    ShowPicture(pictures::NotePicture(kTitle, kNoPicture), false);
    return;
  }
  auto found = m_pictures.find(page);
  if (found == m_pictures.end() || !found->second.make) {
    ShowPicture(pictures::NotePicture(kTitle, kNotYet), false);
    return;
  }
  PagePicture& entry = found->second;
  if (entry.made) {
    ShowPicture(entry.picture, entry.old);
    return;
  }
  StartMaking(page, entry);
}

// Runs the entry's maker on a new thread and waits briefly, so a quick picture appears at once
// without the kWorking note flashing up first. The maker is copied into the thread, so the entry
// may get another one meanwhile.
void CPictureWindow::StartMaking(CDialog* page, PagePicture& entry) {
  StopWorker();
  // No worker exists after StopWorker, so the number can be raised here without the lock; the new
  // thread carries its own copy to compare with.
  const unsigned request = ++m_request;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    m_ready = false;
  }
  // Cleared only after the old worker was joined, which would otherwise miss its request to stop.
  m_stop = false;
  m_working = true;
  m_worker = std::thread([this, make = entry.make, request, page, self = m_hWnd] {
    // The picture is made without holding the lock, so the window thread can withdraw the request
    // meanwhile.
    pictures::Picture picture = make(m_stop);
    {
      std::lock_guard<std::mutex> hold(m_lock);
      // StopWorker has raised the number, so this result is dropped before it can replace a newer
      // one.
      if (request != m_request) return;
      m_result = std::move(picture);
      m_resultPage = page;
      m_ready = true;
    }
    m_done.notify_all();
    ::PostMessage(self, kPictureReady, request, 0);
  });
  std::unique_lock<std::mutex> wait(m_lock);
  if (m_done.wait_for(wait, kWaitOnWindowThread, [this] { return m_ready; })) {
    // OnPictureReady takes the same lock, and a std::mutex must not be locked twice by one thread.
    // The message the worker posts as well finds m_ready cleared later and does nothing.
    wait.unlock();
    OnPictureReady(request, 0);
    return;
  }
  wait.unlock();
  ShowPicture(pictures::NotePicture(kTitle, kWorking), false);
}

// Takes the result over on the window thread, either directly from StartMaking or by the posted
// message; whichever comes first clears m_ready.
LRESULT CPictureWindow::OnPictureReady(WPARAM wParam, LPARAM) {
  pictures::Picture picture;
  CDialog* page = nullptr;
  {
    std::lock_guard<std::mutex> hold(m_lock);
    if (!m_ready || wParam != m_request) return 0;  // answered already, or a newer request runs
    picture = std::move(m_result);
    page = m_resultPage;
    m_ready = false;
  }
  // The worker has only its notification and its message left to send, so this wait is short, and
  // the lock is already released.
  if (m_worker.joinable()) m_worker.join();
  m_working = false;
  PagePicture& entry = m_pictures[page];
  entry.picture = std::move(picture);
  entry.made = true;
  // The picture is stored even when another page is shown by now. The old mark is left alone, so a
  // picture made after a refusal appears marked.
  if (m_shownPage && m_shownPage() == page) ShowPicture(entry.picture, entry.old);
  return 0;
}

// Withdraws the request, then asks the maker to stop and waits for it. Of the makers from MakerFor
// only the series one looks at the flag; the others run to their end before the join returns.
void CPictureWindow::StopWorker() {
  if (!m_worker.joinable()) return;
  {
    // The lock covers only the withdrawal: held across the join, it would block a worker that
    // needs it to finish, and neither would go on.
    std::lock_guard<std::mutex> hold(m_lock);
    ++m_request;  // whatever it finds is no longer wanted
    m_ready = false;
  }
  m_stop = true;
  m_worker.join();
  m_working = false;
}

// Keeps a copy for painting and saving, so later changes to a page's entry do not reach the screen
// until the next call. The old mark goes into the description too, as a screen reader cannot see
// it.
void CPictureWindow::ShowPicture(const pictures::Picture& picture, bool old) {
  m_shown = picture;
  m_shownOld = old;
  if (!m_image.m_hWnd) return;
  const std::string description = (old ? "old picture: " : "") + picture.description;
  mfc::SetAccessibleDescription(m_image, description.c_str());
  m_image.Invalidate();
}

void CPictureWindow::Paint(CDC& dc, const RECT& area) {
  pictures::PaintPicture(dc.painter(), m_shown, area.right - area.left, area.bottom - area.top,
                         m_shownOld);
}

BOOL CPictureWindow::PreTranslateMessage(MSG* msg) {
  CWnd* target = CWnd::FromHandle(msg->hwnd);
  const bool mine = target == this || target == &m_image || (target && IsChild(target));
  // F2 closes the window from inside it, as it does from the pages.
  if (mine && msg->message == WM_KEYDOWN && msg->wParam == VK_F2) {
    Close();
    return TRUE;
  }
  if (mine && IsMenuRequest(*msg)) {
    POINT at = msg->pt;
    // For a key the message's point is merely where the mouse happens to be, so the menu opens 16
    // pixels inside the window's top left corner instead.
    if (msg->message != WM_RBUTTONUP) {
      CRect rect;
      GetWindowRect(&rect);
      at = POINT{rect.left + 16, rect.top + 16};
    }
    ShowMenu(at);
    return TRUE;
  }
  return CWnd::PreTranslateMessage(msg);
}

void CPictureWindow::ShowMenu(POINT screen) {
  CMenu menu;
  menu.CreatePopupMenu();
  const UINT enabled = m_shown.kind == pictures::Kind::kNone ? MF_GRAYED : 0;
  menu.AppendMenu(MF_STRING | enabled, kSavePng, "保存为 PNG 图片(&P)...");
  menu.AppendMenu(MF_STRING | enabled, kSaveSvg, "保存为 SVG 图片(&S)...");
  const UINT chosen = static_cast<UINT>(
      menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, screen.x, screen.y, this));
  if (chosen == kSavePng) SaveWithDialog(false);
  if (chosen == kSaveSvg) SaveWithDialog(true);
}

void CPictureWindow::SaveWithDialog(bool svg) {
  CFileDialog dialog(FALSE, svg ? "svg" : "png", svg ? "图形.svg" : "图形.png",
                     OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     svg ? "SVG 图片 (*.svg)|*.svg||" : "PNG 图片 (*.png)|*.png||", this);
  // Anything but IDOK means the user gave up, and no file is written.
  if (ChooseFile(dialog) != IDOK) return;
  SavePicture(dialog.GetPathName());
}

BOOL CPictureWindow::SavePicture(const CString& path) {
  CRect client;
  m_image.GetClientRect(&client);
  const std::string error =
      pictures::WritePictureFile(m_shown, mfc::FileSystemName(path), std::max(1, client.Width()),
                                 std::max(1, client.Height()), m_shownOld);
  if (error.empty()) return TRUE;
  // The reason is plain ASCII, which reads the same in the program's code page.
  MessageBox(("图形无法保存：" + error).c_str());
  return FALSE;
}
