// SPDX-License-Identifier: GPL-3.0-or-later
// mathloom-screenshots DIR: starts Mathloom on Qt's offscreen platform, shows
// each of the thirteen pages through its tool bar command and paints the main
// window, frame included, into DIR/page-NN-<name>.png (the integral and series
// pages with values computed, the matrix, determinant, linear-system and
// statistics pages with input typed and computed once shown, page_contents.h);
// then the pages in use (a constants row chosen with the mouse, a truth table
// with both normal forms and one of 26 variables at its end, the pointer on a
// cover link, drawn with its cursor, a graph with its shortest route and
// spanning tree), the progress window of a long integral and the About box.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <cstdio>
#include <iterator>

#include "platform/mfc/native/text.h"
#include "platform/mfc/native/window.h"
#include "platform/mfc/testing/mfc_testing.h"
#include "workbench/app/main_frame.h"
#include "workbench/app/mathloom_app.h"
#include "workbench/app/mathloom_view.h"
#include "workbench/app/screenshots/page_contents.h"
#include "workbench/app/screenshots/window_frame.h"
#include "workbench/resources/resource.h"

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

// The pages shown with input of their own, filled before their picture.
const struct {
  UINT command;
  PageContents fill;
} kContents[] = {
    {ID_SHOW_MATRIX, FillMatrixPage},
    {ID_SHOW_DETERMINANT, FillDeterminantPage},
    {ID_SHOW_LINEAR_SYSTEM, FillLinearSystemPage},
    {ID_SHOW_STATISTICS, FillStatisticsPage},
    {ID_SHOW_POLYNOMIAL, FillPolynomialPage},
};

void FillShownPage(CMainFrame* frame, UINT command) {
  auto* view = static_cast<CMathloomView*>(frame->GetActiveView());
  for (const auto& contents : kContents) {
    if (contents.command != command) continue;
    contents.fill(view->Page(view->ShownPage()));
  }
}

// The pointer as the user sees it: the cursor the control shows, its hot spot
// at the point (client coordinates of the control).
struct Pointer {
  CWnd* control = nullptr;
  CPoint at;
};

QImage FramedShot(CWnd* window, CaptionButtons buttons, Pointer pointer = {}) {
  QWidget* widget = window->m_hWnd->widget();
  mfc::testing::Process();
  QImage client = widget->grab().toImage();
  if (pointer.control) {
    QWidget* under = pointer.control->m_hWnd->widget();
    QCursor cursor = under->cursor();
    QPoint tip = under->mapTo(widget, QPoint(pointer.at.x, pointer.at.y));
    QPainter painter(&client);
    painter.drawPixmap(tip - cursor.hotSpot(), cursor.pixmap());
  }
  return FramedWindow(client, widget->windowTitle(), widget->windowIcon(), buttons);
}

bool Save(const QImage& image, const QString& path) {
  bool saved = image.save(path, "PNG");
  std::printf("%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
  return saved;
}

// A five-node road map typed in as a user types it, the route from node 0 to
// node 4 chosen with the up-down arrows, and its minimum spanning tree.
void FillGraphPage(CDialog* page) {
  const char* rows[] = {"0 2 0 6 0", "2 0 3 8 5", "0 3 0 0 7", "6 8 0 0 9", "0 5 7 9 0"};
  page->GetDlgItem(IDC_GRAPH_MATRIX)->SetFocus();
  for (const char* row : rows) {
    mfc::testing::TypeText(row);
    mfc::testing::PressKey(VK_RETURN);
  }
  page->GetDlgItem(IDC_GRAPH_NODES)->SetFocus();
  page->GetDlgItem(IDC_GRAPH_NODES)->SendMessage(EM_SETSEL, 0, -1);
  mfc::testing::TypeText("5");
  CWnd* to_spin = page->GetDlgItem(IDC_GRAPH_TO_SPIN);
  for (int i = 0; i < 4; ++i) mfc::testing::Click(to_spin, CPoint(5, 2));
  mfc::testing::PressKey(VK_RETURN);
  mfc::testing::Click(page->GetDlgItem(IDC_GRAPH_SPANNING_TREE));
}

void Type(CDialog* page, int id, const char* text) {
  page->SetDlgItemText(id, text);
}

void Press(CDialog* page, int button) {
  page->SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                    reinterpret_cast<LPARAM>(page->GetDlgItem(button)->m_hWnd));
}

// The integral and series pages are shown with values typed and computed.
void FillCalculusPage(CDialog* page) {
  Type(page, IDC_INTEGRAL_LOWER, "0");
  Type(page, IDC_INTEGRAL_UPPER, "1");
  Type(page, IDC_INTEGRAND, "4/(1+x^2)");
  Type(page, IDC_INTEGRAL_PRECISION, "1e-9");
  Press(page, IDC_INTEGRATE);
  Type(page, IDC_DERIVATIVE_EXPR, "sin(x)*x^2");
  Type(page, IDC_DERIVATIVE_POINT, "1.5");
  Press(page, IDC_DIFFERENTIATE);
}

void FillSeriesPage(CDialog* page) {
  Type(page, IDC_SERIES_SUM_START, "1");
  Type(page, IDC_SERIES_SUM_END, "1000");
  Type(page, IDC_SERIES_SUM_TERM, "-1/x^2");  // a negative sum shows its sign
  Press(page, IDC_SERIES_SUM);
  Type(page, IDC_SERIES_PRODUCT_START, "1");
  Type(page, IDC_SERIES_PRODUCT_END, "12");
  Type(page, IDC_SERIES_PRODUCT_TERM, "x");
  Press(page, IDC_SERIES_PRODUCT);
}

// A long integral (2^27 evaluations), painted once its progress window has
// been up for a while, then cancelled.
bool ShootProgressWindow(CDialog* calculus_page, const QString& path) {
  bool ok = false;
  mfc::SetModalDialogHook([&](CDialog& progress) {
    mfc::testing::Process(1200);
    ok = Save(FramedShot(&progress, {false, false, true}), path);
    progress.SendMessage(WM_COMMAND, IDCANCEL);
  });
  Type(calculus_page, IDC_INTEGRAL_DEPTH, "28");
  Type(calculus_page, IDC_INTEGRAL_PRECISION, "1e-300");
  Press(calculus_page, IDC_INTEGRATE);
  mfc::SetModalDialogHook(nullptr);
  Type(calculus_page, IDC_INTEGRAL_DEPTH, "10");
  Type(calculus_page, IDC_INTEGRAL_PRECISION, "1e-009");
  return ok;
}

// The user-expression page with a list typed in through its name dialog (the
// last dialog painted too), a row clicked and its values computed.
bool ShootFilledExpressionList(CMainFrame* frame, CMathloomView* view, const QString& dir) {
  struct Named {
    const char* name;
    const char* expression;
  };
  const Named kExpressions[] = {
      {"三角形面积", "sqrt(s*(s-a)*(s-b)*(s-c))"},
      {"复利", "ci(p,r,n)"},
      {"圆面积", "3.14159265*r^2"},
      {"勾股定理", "sqrt(a^2+b^2)"},
  };
  frame->SendMessage(WM_COMMAND, ID_SHOW_CUSTOM_EXPR);
  CDialog* page = view->Page(CMathloomView::kCustomExpressionsPage);
  bool ok = true;
  for (const Named& named : kExpressions) {
    bool last = &named == std::end(kExpressions) - 1;
    mfc::SetModalDialogHook([&](CDialog& dialog) {
      dialog.GetDlgItem(IDC_EXPRNAME_NAME)
          ->SetWindowText(mfc::native::ToGbk(QString::fromUtf8(named.name)).c_str());
      dialog.GetDlgItem(IDC_EXPRNAME_EXPRESSION)->SetWindowText(named.expression);
      if (last)
        ok = Save(FramedShot(&dialog, {false, false, true}), dir + "/expression-name.png") && ok;
      mfc::testing::Click(dialog.GetDlgItem(IDOK));
    });
    mfc::testing::Click(page->GetDlgItem(IDC_CUSTOM_ADD));
  }
  mfc::SetModalDialogHook(nullptr);
  CWnd* list = page->GetDlgItem(IDC_CUSTOM_LIST);
  mfc::testing::Click(list, mfc::testing::RowCenter(list, 0));
  page->GetDlgItem(IDC_CUSTOM_PARAMETERS)
      ->SetWindowText(mfc::native::ToGbk(QString::fromUtf8("3，4")).c_str());
  mfc::testing::Click(page->GetDlgItem(IDC_CUSTOM_COMPUTE));
  return Save(FramedShot(frame, {true, false, true}), dir + "/custom-expressions-filled.png") && ok;
}

// The picture window beside the pages that drew it: the integral with its
// area, the graph with its route and tree, the statistics' histogram.
bool ShootPictures(CMainFrame* frame, CMathloomView* view, const QString& dir) {
  CPictureWindow& pictures = frame->PictureWindow();
  pictures.Open();
  auto shoot = [&](const char* name) {
    for (int i = 0; i < 2000 && pictures.IsWorking(); ++i) mfc::testing::Process(5);
    return Save(FramedShot(&pictures, {true, true, true}), dir + "/" + name);
  };
  frame->SendMessage(WM_COMMAND, ID_SHOW_GRAPH);
  bool ok = shoot("picture-graph-route-and-tree.png");
  frame->SendMessage(WM_COMMAND, ID_TOOLBAR_PREV);
  frame->SendMessage(WM_COMMAND, ID_SHOW_CALCULUS);
  Press(view->Page(3), IDC_INTEGRATE);
  ok = shoot("picture-integral.png") && ok;
  frame->SendMessage(WM_COMMAND, ID_SHOW_STATISTICS);
  ok = shoot("picture-histogram.png") && ok;
  pictures.Close();
  return ok;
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
  auto* view = static_cast<CMathloomView*>(frame->GetActiveView());
  FillCalculusPage(view->Page(3));
  FillSeriesPage(view->Page(4));
  bool ok = ShootProgressWindow(view->Page(3), dir + "/progress.png");
  bool on_second_page = false;
  int number = 0;
  for (const Shot& shot : kShots) {
    if (shot.secondToolbarPage != on_second_page) {
      frame->SendMessage(WM_COMMAND, on_second_page ? ID_TOOLBAR_PREV : ID_TOOLBAR_NEXT);
      on_second_page = shot.secondToolbarPage;
    }
    frame->SendMessage(WM_COMMAND, shot.command);
    FillShownPage(frame, shot.command);
    QString path =
        QString("%1/page-%2-%3.png").arg(dir).arg(++number, 2, 10, QChar('0')).arg(shot.name);
    ok = Save(FramedShot(frame, {true, false, true}), path) && ok;
  }
  // The pages in use, as a user drives them: a constants row chosen with the
  // mouse, and the pointer on the cover's mail link, red under the hand.
  frame->SendMessage(WM_COMMAND, ID_SHOW_CONSTANTS);
  CWnd* constants = view->Page(9)->GetDlgItem(IDC_CONST_LIST);
  mfc::testing::Click(constants, mfc::testing::RowCenter(constants, 7));
  ok = Save(FramedShot(frame, {true, false, true}), dir + "/constants-row-chosen.png") && ok;
  // The logic page at work: a formula's truth table and both normal forms.
  frame->SendMessage(WM_COMMAND, ID_SHOW_LOGIC);
  CDialog* logic = view->Page(12);
  logic->GetDlgItem(IDC_LOGIC_FORMULA1)->SetWindowText("A>B");
  logic->GetDlgItem(IDC_LOGIC_FORMULA2)->SetWindowText("~AvB");
  for (int button : {IDC_LOGIC_TRUTH_TABLE, IDC_LOGIC_CONJUNCTIVE, IDC_LOGIC_DISJUNCTIVE})
    mfc::testing::Click(logic->GetDlgItem(button));
  ok = Save(FramedShot(frame, {true, false, true}), dir + "/logic-table-and-forms.png") && ok;
  // A table of all 26 letters, 2^26 + 1 lines, at its end (End in the list)
  // with its scroll bar moved to the formula's column.
  logic->GetDlgItem(IDC_LOGIC_FORMULA1)
      ->SetWindowText("A^B^C^D^E^F^G^H^I^J^K^L^M^N^O^P^Q^R^S^T^U^V^W^X^Y^Z");
  mfc::testing::Click(logic->GetDlgItem(IDC_LOGIC_TRUTH_TABLE));
  CWnd* table = logic->GetDlgItem(IDC_LOGIC_TABLE);
  table->SetFocus();
  mfc::testing::PressKey(VK_END);
  if (auto* area = dynamic_cast<QAbstractScrollArea*>(table->m_hWnd->widget()))
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
  ok = Save(FramedShot(frame, {true, false, true}), dir + "/logic-26-variables-end.png") && ok;
  frame->SendMessage(WM_COMMAND, ID_TOOLBAR_PREV);
  frame->SendMessage(WM_COMMAND, ID_SHOW_COVER);
  CWnd* mail_link = view->Page(11)->GetDlgItem(IDC_MAIL_LINK);
  const CPoint on_link(30, 4);
  mfc::testing::MouseMove(mail_link, on_link);
  ok = Save(FramedShot(frame, {true, false, true}, {mail_link, on_link}),
            dir + "/cover-link-hover.png") &&
       ok;
  mfc::testing::MouseMove(mail_link, CPoint(-40, -40));
  frame->SendMessage(WM_COMMAND, ID_TOOLBAR_NEXT);
  frame->SendMessage(WM_COMMAND, ID_SHOW_GRAPH);
  FillGraphPage(view->Page(8));
  ok = Save(FramedShot(frame, {true, false, true}), dir + "/graph-route-and-tree.png") && ok;
  ok = ShootFilledExpressionList(frame, view, dir) && ok;
  ok = ShootPictures(frame, view, dir) && ok;
  // Qt's own save dialog, in Chinese, painted once it is up, then cancelled.
  QTimer::singleShot(300, [&] {
    if (QWidget* dialog = QApplication::activeModalWidget()) {
      ok = dialog->grab().toImage().save(dir + "/save-dialog.png") && ok;
      dialog->close();
    }
  });
  {
    // The program's texts are GBK; this file's literals are UTF-8.
    const std::string name = mfc::native::ToGbk(QStringLiteral("表达式"));
    const std::string filter = mfc::native::ToGbk(QStringLiteral("表达式文件 (*.txt)|*.txt||"));
    mfc::SetFileDialogFolder(mfc::native::ToGbk(dir).c_str());
    CFileDialog save(FALSE, "txt", name.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                     filter.c_str(), frame);
    save.DoModal();
    mfc::SetFileDialogFolder("");
  }
  // The About box is modal: it is painted from inside its own loop, then closed.
  mfc::SetModalDialogHook([&](CDialog& about) {
    ok = Save(FramedShot(&about, {false, false, true}), dir + "/about.png") && ok;
    about.EndDialog(IDOK);
  });
  frame->SendMessage(WM_COMMAND, ID_APP_ABOUT);
  mfc::SetModalDialogHook(nullptr);
  frame->DestroyWindow();
  return ok ? 0 : 1;
}
