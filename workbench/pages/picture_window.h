// SPDX-License-Identifier: GPL-3.0-or-later
// CPictureWindow (图形): a window of its own, owned by the main frame, that
// shows the picture of the page shown: the integral's area, the derivative's
// tangent, a series' terms and partial values, the statistics' histogram, the
// graph with its route and tree. Every successful action of that page draws
// it anew, a refused one leaves it marked as old; switching pages shows the
// other page's picture or says it has none. F2 opens and closes it. It
// scales with its size, its context menu saves the picture as PNG or SVG,
// and a screen reader finds an image whose description says what is drawn.
// Pictures are made off the window thread when they take longer than 50 ms;
// a series' picture, while the window is open, is gathered by the page's own
// loop instead, so the series runs once.
#ifndef WORKBENCH_PAGES_PICTURE_WINDOW_H
#define WORKBENCH_PAGES_PICTURE_WINDOW_H

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "platform/mfc/mfc.h"
#include "workbench/pages/page_events.h"
#include "workbench/pictures/page_pictures.h"
#include "workbench/pictures/picture.h"

class CPictureWindow;

// The image the window shows, drawn by the window.
class CPictureImage : public CStatic {
 public:
  explicit CPictureImage(CPictureWindow& owner) : m_owner(owner) {}
  void DrawItem(LPDRAWITEMSTRUCT item) override;

 private:
  CPictureWindow& m_owner;
};

class CPictureWindow : public CWnd, public PageListener {
 public:
  static constexpr UINT kImageId = 100;
  // The worker's picture is ready (wParam: the request it answers).
  static constexpr UINT kPictureReady = WM_APP + 25;

  CPictureWindow();
  ~CPictureWindow() override;

  // Makes the window, hidden, owned by the frame; shown_page answers the
  // page the view shows now. Listens to the pages from then on.
  BOOL CreateOwned(CWnd* owner, std::function<CDialog*()> shown_page);
  void Toggle();
  void Open();
  void Close();
  bool IsOpen() const;

  // What the window shows now, for the tests and the screenshots.
  const pictures::Picture& Shown() const { return m_shown; }
  bool ShowsOld() const { return m_shownOld; }
  bool IsWorking() const { return m_working; }
  CWnd& Image() { return m_image; }
  // Writes what is shown to the file (a GBK path), at the image's size; the
  // kind by the suffix. FALSE (with a message box) when it could not.
  BOOL SavePicture(const CString& path);

  // Right click, the Menu key or Shift+F10: the menu that saves the picture.
  BOOL PreTranslateMessage(MSG* msg) override;

  // PageListener
  void PageShown(CDialog& page) override;
  void PageActed(CDialog& page, int action, bool refused) override;
  SeriesObserver* SeriesStarting(CDialog& page, int action, std::string_view term, double start,
                                 double end, double step, char operation) override;

  void Paint(CDC& dc, const RECT& area);

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT cs);
  afx_msg void OnSize(UINT type, int cx, int cy);
  afx_msg void OnClose();
  afx_msg void OnDestroy();
  afx_msg LRESULT OnPictureReady(WPARAM wParam, LPARAM lParam);

  DECLARE_MESSAGE_MAP()

 private:
  using Maker = std::function<pictures::Picture(const std::atomic<bool>& stop)>;
  // A page's picture: how to make it from the fields as the last successful
  // action left them, the picture once made, and whether an action was
  // refused since.
  struct PagePicture {
    Maker make;
    bool made = false;
    pictures::Picture picture;
    bool old = false;
  };

  // How to make the page's picture after that action; empty for none.
  Maker MakerFor(CDialog& page, int action) const;
  // Shows the picture of the page shown, making it first when it is due.
  void ShowCurrent();
  void ShowPicture(const pictures::Picture& picture, bool old);
  void StartMaking(CDialog* page, PagePicture& entry);
  void StopWorker();
  void ShowMenu(POINT screen);
  void SaveWithDialog(bool svg);

  // The graph page's last route and tree, each with the graph (node count
  // and matrix text) it was found on: drawn only on that graph, never on one
  // the user has typed since.
  struct GraphResult {
    std::string text;
    int nodes = 0;
    std::string matrix;
  };
  struct GraphResults {
    GraphResult route, tree;
  };
  void KeepGraphResults(CDialog& page, int action);

  CPictureImage m_image{*this};
  std::map<CDialog*, GraphResults> m_graphResults;
  std::function<CDialog*()> m_shownPage;
  std::map<CDialog*, PagePicture> m_pictures;
  pictures::Picture m_shown;
  bool m_shownOld = false;
  // The picture of the series that runs now, gathered by its own loop while
  // the window is open; taken by that action's PageActed.
  std::unique_ptr<pictures::SeriesPictureMaker> m_seriesMaker;
  CDialog* m_seriesPage = nullptr;
  int m_seriesAction = 0;
  bool m_working = false;

  // The one worker: the request it works on, its result when done.
  std::thread m_worker;
  std::atomic<bool> m_stop{false};
  std::mutex m_lock;
  std::condition_variable m_done;
  unsigned m_request = 0;
  bool m_ready = false;
  pictures::Picture m_result;
  CDialog* m_resultPage = nullptr;
};

#endif  // WORKBENCH_PAGES_PICTURE_WINDOW_H
