// SPDX-License-Identifier: GPL-3.0-or-later
// The picture window as a user meets it: hidden at start, opened and closed
// with F2 or the pages' menu, showing the picture of the page shown and
// drawing it anew after each successful action, marking it old after a
// refused one, following page switches, scaling with its size, saving PNG and
// SVG files from its menu, and read by a screen reader as a frame with an
// image that says what is drawn.
#include "workbench/pages/picture_window.h"

#include <cstdio>
#include <string>

#include "workbench/pages/tests/calculus_page_fixture.h"
#include "workbench/pages/tests/picture_probe.h"
#include "workbench/pictures/picture.h"

namespace {

using mfc::testing::Accessible;
using mfc::testing::Click;
using mfc::testing::PressKey;
using mfc::testing::Process;
using mfc::testing::TypeText;

constexpr int kCalculusPage = 3, kMatrixPage = 1, kSeriesPage = 4, kStatisticsPage = 6,
              kGraphPage = 8;

class PictureWindowTest : public FieldPageTest {
 protected:
  CPictureWindow& Pictures() { return frame_->PictureWindow(); }
  std::string Description() { return Accessible(&Pictures().Image()).description.str(); }

  // Waits until the picture is made, for one made off the window thread.
  void WaitForPicture() {
    for (int i = 0; i < 2000 && Pictures().IsWorking(); ++i) Process(5);
  }

  void Integrate(const char* integrand, const char* lower, const char* upper) {
    Fill(IDC_INTEGRAL_LOWER, lower);
    Fill(IDC_INTEGRAL_UPPER, upper);
    Fill(IDC_INTEGRAND, integrand);
    Click(Item(IDC_INTEGRATE));
    WaitForPicture();
  }

  void TypeOver(int id, const char* text) const {
    Item(id)->SetFocus();
    Item(id)->SendMessage(EM_SETSEL, 0, -1);
    TypeText(text);
  }

  mfc::testing::MessageBoxRecorder boxes_;
};

TEST_F(PictureWindowTest, F2AndThePagesMenuOpenAndCloseIt) {
  Open(ID_SHOW_CALCULUS, kCalculusPage);
  EXPECT_FALSE(Pictures().IsOpen());  // a program that never asks for it shows none
  Item(IDC_INTEGRAND)->SetFocus();
  PressKey(VK_F2);
  EXPECT_TRUE(Pictures().IsOpen());
  PressKey(VK_F2);
  EXPECT_FALSE(Pictures().IsOpen());

  mfc::testing::PopupMenuAnswers menus;
  menus.answers.push_back("显示图形(F2)");
  mfc::testing::RightClick(page_, CPoint(3, 3));
  EXPECT_TRUE(Pictures().IsOpen());
  // F2 in the picture window itself closes it too.
  PressKey(VK_F2, 0, &Pictures());
  EXPECT_FALSE(Pictures().IsOpen());

  // On the bus: a frame with its title, holding the image.
  PressKey(VK_F2);
  mfc::testing::AccessibleView frame = Accessible(&Pictures());
  EXPECT_EQ(frame.role, "frame");
  EXPECT_EQ(frame.name, "图形");
  mfc::testing::AccessibleView image = Accessible(&Pictures().Image());
  EXPECT_EQ(image.role, "graphic");
  EXPECT_EQ(image.name, "图形");
  EXPECT_EQ(image.description, "本页计算之后，这里显示它的图形");
}

TEST_F(PictureWindowTest, EachActionDrawsItAnewARefusalMarksItOldAndItFollowsThePage) {
  Open(ID_SHOW_CALCULUS, kCalculusPage);
  PressKey(VK_F2);
  Integrate("4/(1+x^2)", "0", "1");
  const std::string area = Text(IDC_INTEGRAL_RESULT).str();
  EXPECT_EQ(area.substr(0, 7), "3.14159");
  EXPECT_EQ(Description(), "y = 4/(1+x^2) on [0, 1], area " + area + " shaded");
  EXPECT_EQ(Pictures().Shown().kind, pictures::Kind::kPlot);
  EXPECT_FALSE(Pictures().ShowsOld());
  // The area is painted: under the curve, half way along, the area's tint.
  CRect client;
  Pictures().Image().GetClientRect(&client);
  const COLORREF under =
      mfc::testing::PixelAt(&Pictures().Image(), CPoint(client.Width() / 2, client.Height() - 60));
  EXPECT_GT(GetBValue(under), GetRValue(under) + 30) << std::hex << under;
  // Its caption is smoothed text, not the dialog face's bitmap look: the
  // line above the plot holds pixels between ink and background.
  const picture_probe::DevicePixels pixels = picture_probe::GrabDevicePixels(&Pictures().Image());
  int smoothed = 0;
  for (int y = 0; y < static_cast<int>(24 * pixels.ratio); ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const unsigned rgb = pixels.At(x, y);
      const int green = static_cast<int>((rgb >> 8) & 0xff);
      smoothed += green > 40 && green < 200 ? 1 : 0;
    }
  }
  EXPECT_GT(smoothed, 0);

  // A refused action: the message box, and the last picture kept, marked old.
  Fill(IDC_INTEGRAL_PRECISION, "0");
  Click(Item(IDC_INTEGRATE));
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_TRUE(Pictures().ShowsOld());
  EXPECT_EQ(Description(), "old picture: y = 4/(1+x^2) on [0, 1], area " + area + " shaded");

  // The derivative's action draws its own picture, not old.
  Fill(IDC_DERIVATIVE_EXPR, "x^2");
  Fill(IDC_DERIVATIVE_POINT, "1");
  Click(Item(IDC_DIFFERENTIATE));
  WaitForPicture();
  EXPECT_FALSE(Pictures().ShowsOld());
  EXPECT_EQ(Description().substr(0, 19), "y = x^2 around x = ");

  // Another page: its own picture, or none.
  ShowPage(ID_SHOW_MATRIX, kMatrixPage);
  EXPECT_EQ(Description(), "本页没有图形");
  ShowPage(ID_SHOW_STATISTICS, kStatisticsPage);
  EXPECT_EQ(Description(), "本页计算之后，这里显示它的图形");
  ShowPage(ID_SHOW_CALCULUS, kCalculusPage);
  EXPECT_EQ(Description().substr(0, 19), "y = x^2 around x = ");
}

TEST_F(PictureWindowTest, PagesActWhileItIsClosedAndItShowsTheirLastPictureWhenOpened) {
  Open(ID_SHOW_SERIES, kSeriesPage);
  Fill(IDC_SERIES_SUM_START, "1");
  Fill(IDC_SERIES_SUM_END, "10");
  Fill(IDC_SERIES_SUM_STEP, "1");
  Fill(IDC_SERIES_SUM_TERM, "x");
  Click(Item(IDC_SERIES_SUM));
  EXPECT_EQ(Text(IDC_SERIES_SUM_RESULT), "55");
  EXPECT_FALSE(Pictures().IsOpen());
  PressKey(VK_F2);
  WaitForPicture();
  EXPECT_EQ(Description(),
            "terms and partial sums of x for x from 1 to 10 step 1, 10 terms, sum 55 marked");
}

TEST_F(PictureWindowTest, APictureThatTakesLongIsMadeOffTheWindowThreadAndShownWhenDone) {
  Open(ID_SHOW_SERIES, kSeriesPage);
  Fill(IDC_SERIES_SUM_START, "1");
  Fill(IDC_SERIES_SUM_END, "30000000");
  Fill(IDC_SERIES_SUM_STEP, "1");
  Fill(IDC_SERIES_SUM_TERM, "1/x^2");
  Click(Item(IDC_SERIES_SUM));  // a long sum, done before the window opens
  PressKey(VK_F2);
  // The window says it is drawing, and the program answers meanwhile.
  EXPECT_TRUE(Pictures().IsWorking());
  EXPECT_EQ(Description(), "正在作图……");
  WaitForPicture();
  EXPECT_FALSE(Pictures().IsWorking());
  EXPECT_EQ(Description().substr(0, 45), "terms and partial sums of 1/x^2 for x from 1 ");
}

TEST_F(PictureWindowTest, WithTheWindowOpenALongSeriesIsDrawnFromThePagesOwnPass) {
  Open(ID_SHOW_SERIES, kSeriesPage);
  PressKey(VK_F2);
  Fill(IDC_SERIES_SUM_START, "1");
  Fill(IDC_SERIES_SUM_END, "30000000");
  Fill(IDC_SERIES_SUM_STEP, "1");
  Fill(IDC_SERIES_SUM_TERM, "1/x^2");
  Click(Item(IDC_SERIES_SUM));
  // The picture came with the sum: no pass of its own is left to make, which
  // for this many terms would take the window's worker far longer than 50 ms.
  EXPECT_FALSE(Pictures().IsWorking());
  EXPECT_EQ(Text(IDC_SERIES_SUM_RESULT).str().substr(0, 6), "1.6449");
  EXPECT_EQ(Description(),
            "terms and partial sums of 1/x^2 for x from 1 to 3e+007 step 1, 30000000 terms (least "
            "and greatest of each column drawn), sum 1.64493 marked");
  // The product's own picture, from its own pass.
  Fill(IDC_SERIES_PRODUCT_START, "1");
  Fill(IDC_SERIES_PRODUCT_END, "5");
  Fill(IDC_SERIES_PRODUCT_STEP, "1");
  Fill(IDC_SERIES_PRODUCT_TERM, "x");
  Click(Item(IDC_SERIES_PRODUCT));
  EXPECT_FALSE(Pictures().IsWorking());
  EXPECT_EQ(
      Description(),
      "terms and partial products of x for x from 1 to 5 step 1, 5 terms, product 120 marked");
}

TEST_F(PictureWindowTest, TheGraphWithItsRouteAndTree) {
  Open(ID_SHOW_GRAPH, kGraphPage);
  PressKey(VK_F2);
  // The node fields are read as they change: typed over, never left empty.
  Fill(IDC_GRAPH_MATRIX, "0 1 4 1 0 2 4 2 0");
  TypeOver(IDC_GRAPH_NODES, "3");
  // To node 2 by its up-down's arrow, twice.
  CWnd* spin = Item(IDC_GRAPH_TO_SPIN);
  CRect arrows;
  spin->GetClientRect(&arrows);
  for (int i = 0; i < 2; ++i) Click(spin, CPoint(arrows.Width() / 2, 2));
  Click(Item(IDC_GRAPH_SHORTEST_PATH));
  WaitForPicture();
  EXPECT_EQ(Text(IDC_GRAPH_PATH), "0→1→2");
  Click(Item(IDC_GRAPH_SPANNING_TREE));
  WaitForPicture();
  ASSERT_EQ(Pictures().Shown().kind, pictures::Kind::kGraph) << Description();
  EXPECT_EQ(Description(),
            "graph of 3 nodes and 3 edges with their weights, route 0→1→2 in red, spanning tree "
            "of 2 edges in green");
  EXPECT_TRUE(boxes_.shown.empty());

  // Another graph: the page still shows the old route beside it, but the
  // picture marks only what was found on this graph, the new tree.
  Fill(IDC_GRAPH_MATRIX, "0 5 1 5 0 1 1 1 0");
  Click(Item(IDC_GRAPH_SPANNING_TREE));
  WaitForPicture();
  EXPECT_EQ(Text(IDC_GRAPH_PATH), "0→1→2");
  ASSERT_EQ(Pictures().Shown().kind, pictures::Kind::kGraph) << Description();
  EXPECT_FALSE(Pictures().Shown().graph.has_route);
  EXPECT_EQ(Description(),
            "graph of 3 nodes and 3 edges with their weights, spanning tree of 2 edges in green");
  // The route found on it now is marked again, with the tree found on it.
  Click(Item(IDC_GRAPH_SHORTEST_PATH));
  WaitForPicture();
  EXPECT_EQ(Text(IDC_GRAPH_PATH), "0→2");
  EXPECT_EQ(Description(),
            "graph of 3 nodes and 3 edges with their weights, route 0→2 in red, spanning tree of "
            "2 edges in green");
  // Another matrix typed and an action that finds neither: the route and the
  // tree of the graph before are not marked on it.
  Fill(IDC_GRAPH_MATRIX, "0 1 4 1 0 2 4 2 0");
  Click(Item(IDC_GRAPH_CRITICAL_PATH));
  WaitForPicture();
  EXPECT_FALSE(Pictures().Shown().graph.has_route);
  EXPECT_FALSE(Pictures().Shown().graph.has_tree);
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(PictureWindowTest, ScalesWithItsSize) {
  Open(ID_SHOW_CALCULUS, kCalculusPage);
  PressKey(VK_F2);
  Pictures().MoveWindow(10, 10, 900, 700);
  Process();
  CRect window, image;
  Pictures().GetClientRect(&window);
  Pictures().Image().GetClientRect(&image);
  EXPECT_EQ(image.Width(), window.Width());
  EXPECT_EQ(image.Height(), window.Height());
  EXPECT_GT(image.Width(), 800);
}

TEST_F(PictureWindowTest, ItsMenuSavesThePictureAsPngAndSvg) {
  Open(ID_SHOW_STATISTICS, kStatisticsPage);
  PressKey(VK_F2);
  Fill(IDC_STAT_DATA, "1 2 2 3 3 3 4 4 5");
  Click(Item(IDC_STAT_COMPUTE));
  WaitForPicture();
  ASSERT_EQ(Pictures().Shown().kind, pictures::Kind::kPlot);

  const std::string folder = ::testing::TempDir();
  const std::string png = folder + "/histogram.png", svg = folder + "/histogram.svg";
  mfc::testing::FileDialogAnswers files;
  files.answers = {png.c_str(), svg.c_str()};
  mfc::testing::PopupMenuAnswers menus;
  menus.answers = {"保存为 PNG 图片(&P)...", "保存为 SVG 图片(&S)..."};
  mfc::testing::RightClick(&Pictures().Image(), CPoint(40, 40));
  PressKey(VK_APPS, 0, &Pictures());
  ASSERT_EQ(menus.tracked.size(), 2u);
  ASSERT_EQ(files.requests.size(), 2u);
  EXPECT_FALSE(files.requests[0].open);
  EXPECT_EQ(files.requests[1].defaultExtension, "svg");

  CRect image;
  Pictures().Image().GetClientRect(&image);
  const picture_probe::ImageSize size = picture_probe::PngSize(png);
  EXPECT_EQ(size.width, image.Width());
  EXPECT_EQ(size.height, image.Height());
  EXPECT_EQ(picture_probe::SvgProblem(svg), "");
  EXPECT_TRUE(boxes_.shown.empty());
  std::remove(png.c_str());
  std::remove(svg.c_str());

  // A page without a picture offers nothing to save.
  ShowPage(ID_SHOW_MATRIX, kMatrixPage);
  mfc::testing::RightClick(&Pictures().Image(), CPoint(40, 40));
  ASSERT_EQ(menus.tracked.size(), 3u);
  for (const mfc::MenuItem& item : menus.tracked.back()) EXPECT_TRUE(item.flags & MF_GRAYED);
}

}  // namespace
