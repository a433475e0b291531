// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog face on a screen scaled by QT_SCALE_FACTOR (2 here, set before
// the program starts): its 9 points are 24 of the screen's pixels there, and
// it is smoothed, not drawn with the one-pixel strokes of the bitmap look it
// has at 12 pixels.
#include <cstdlib>

#include "workbench/pages/tests/page_fixture.h"
#include "workbench/pages/tests/picture_probe.h"

namespace {

// Before the application exists, which the first test's fixture makes.
const bool kScaled = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

constexpr int kGraphPage = 8;

class ScaledFontsTest : public PageTest {};

TEST_F(ScaledFontsTest, AtTwiceTheScaleTheSmallFieldsDigitsAreSmoothed) {
  ASSERT_TRUE(kScaled);
  CWnd* edit = ShowPage(ID_SHOW_GRAPH, kGraphPage)->GetDlgItem(IDC_GRAPH_NODES);
  view_->SetFocus();  // no caret in the picture
  edit->SetWindowText("8");
  const picture_probe::DevicePixels pixels = picture_probe::GrabDevicePixels(edit);
  ASSERT_EQ(pixels.ratio, 2.0);
  // Inside the frame, the pixels between the digit's ink and the white
  // background: its smoothed edges.
  int ink = 0, smoothed = 0;
  for (int y = 6; y < pixels.height - 6; ++y) {
    for (int x = 6; x < pixels.width - 6; ++x) {
      const int green = static_cast<int>((pixels.At(x, y) >> 8) & 0xFF);
      ink += green <= 40 ? 1 : 0;
      smoothed += green > 40 && green < 200 ? 1 : 0;
    }
  }
  EXPECT_GT(ink, 0);
  EXPECT_GT(smoothed, 0);
}

}  // namespace
