// mathloom-screenshots DIR: starts Mathloom on Qt's offscreen platform, shows
// each of the thirteen pages through its tool bar command and paints the main
// window, frame included, into DIR/page-NN-<name>.png; then the About box.
#include <QDir>
#include <QTimer>
#include <cstdio>

#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/testing/mfc_testing.h"
#include "resource.h"
#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_app.h"
#include "workbench/app/screenshots/window_frame.h"

namespace {

struct Shot {
  UINT command;
  bool secondToolbarPage;
  const char* name;
};

const Shot kShots[] = {
    {ID_SHOW_COVER, false, "cover"},
    {ID_SHOW_CALCULATOR, false, "calculator"},
    {ID_SHOW_MATRIX, false, "matrix"},
    {ID_SHOW_DETERMINANT, false, "determinant"},
    {ID_SHOW_CALCULUS, false, "calculus"},
    {ID_SHOW_SERIES, false, "series"},
    {ID_SHOW_LINEAR_SYSTEM, false, "linear-system"},
    {ID_SHOW_STATISTICS, false, "statistics"},
    {ID_SHOW_CUSTOM_EXPR, false, "custom-expressions"},
    {ID_SHOW_GRAPH, true, "graph"},
    {ID_SHOW_CONSTANTS, true, "constants"},
    {ID_SHOW_POLYNOMIAL, true, "polynomial"},
    {ID_SHOW_LOGIC, true, "logic"},
};

QImage FramedShot(CWnd* window, CaptionButtons buttons) {
  QWidget* widget = window->m_hWnd->widget();
  mfc::testing::Process();
  return FramedWindow(widget->grab().toImage(), widget->windowTitle(), widget->windowIcon(),
                      buttons);
}

bool Save(const QImage& image, const QString& path) {
  bool saved = image.save(path, "PNG");
  std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  mfc::testing::EnsureApplication();
  QDir().mkpath(dir);
  CMathloomApp app;
  if (!app.InitInstance()) return 1;
  auto* frame = static_cast<CMainFrame*>(app.m_pMainWnd);
  mfc::testing::ShowAndActivate(frame);
  bool ok = true;
  bool onSecondPage = false;
  int number = 0;
  for (const Shot& shot : kShots) {
    if (shot.secondToolbarPage != onSecondPage) {
      frame->SendMessage(WM_COMMAND, onSecondPage ? ID_TOOLBAR_PREV : ID_TOOLBAR_NEXT);
      onSecondPage = shot.secondToolbarPage;
    }
    frame->SendMessage(WM_COMMAND, shot.command);
    QString path =
        QString("%1/page-%2-%3.png").arg(dir).arg(++number, 2, 10, QChar('0')).arg(shot.name);
    ok = Save(FramedShot(frame, {true, false, true}), path) && ok;
  }
  // The About box is modal: it is painted from inside its own loop, then closed.
  CDialog::SetModalHook([&](CDialog& about) {
    ok = Save(FramedShot(&about, {false, false, true}), dir + "/about.png") && ok;
    about.EndDialog(IDOK);
  });
  frame->SendMessage(WM_COMMAND, ID_APP_ABOUT);
  CDialog::SetModalHook(nullptr);
  frame->DestroyWindow();
  return ok ? 0 : 1;
}
