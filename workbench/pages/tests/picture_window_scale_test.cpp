// SPDX-License-Identifier: GPL-3.0-or-later
// The picture window on a screen scaled by QT_SCALE_FACTOR (2 here, set
// before the program starts): the image is painted with twice the device
// pixels of its size in the window's units, and the picture still fills it,
// the integral's shaded area running from the left of the window to its
// right.
#include <cstdlib>

#include "workbench/pages/picture_window.h"
#include "workbench/pages/tests/calculus_page_fixture.h"
#include "workbench/pages/tests/picture_probe.h"

namespace {

// Before the application exists, which the first test's fixture makes.
const bool kScaled = setenv("QT_SCALE_FACTOR", "2", 1) == 0;

constexpr int kCalculusPage = 3;

bool AreaTint(unsigned rgb) {
  const unsigned red = rgb >> 16 & 0xFF, blue = rgb & 0xFF;
  return blue > red + 30 && blue > 150;
}

class PictureWindowScaleTest : public FieldPageTest {};

TEST_F(PictureWindowScaleTest, AtTwiceTheScaleTheImageHasTwiceThePixelsAndIsFilled) {
  ASSERT_TRUE(kScaled);
  Open(ID_SHOW_CALCULUS, kCalculusPage);
  mfc::testing::PressKey(VK_F2);
  CPictureWindow& pictures = frame_->PictureWindow();
  ASSERT_TRUE(pictures.IsOpen());
  pictures.MoveWindow(10, 10, 700, 500);
  Fill(IDC_INTEGRAL_LOWER, "0");
  Fill(IDC_INTEGRAL_UPPER, "1");
  Fill(IDC_INTEGRAND, "4/(1+x^2)");
  mfc::testing::Click(Item(IDC_INTEGRATE));
  mfc::testing::ProcessUntil([&] { return !pictures.IsWorking(); });
  ASSERT_EQ(pictures.Shown().kind, pictures::Kind::kPlot);

  CRect client;
  pictures.Image().GetClientRect(&client);
  ASSERT_GT(client.Width(), 600);
  const picture_probe::DevicePixels image = picture_probe::GrabDevicePixels(&pictures.Image());
  ASSERT_DOUBLE_EQ(image.ratio, 2.0);
  ASSERT_EQ(image.width, 2 * client.Width());
  ASSERT_EQ(image.height, 2 * client.Height());

  // A row near the bottom of the area: shaded from near the left edge to
  // near the right one, in device pixels.
  const int row = image.height - 2 * 60;
  int first = -1, last = -1;
  for (int x = 0; x < image.width; ++x) {
    if (!AreaTint(image.At(x, row))) continue;
    if (first < 0) first = x;
    last = x;
  }
  ASSERT_GE(first, 0) << "no shaded area on row " << row;
  EXPECT_LT(first, image.width / 5);
  EXPECT_GT(last, image.width * 4 / 5);
  // And tall: the area reaches from that row up into the upper half.
  const int column = image.width / 2;
  int top = row;
  while (top > 0 && AreaTint(image.At(column, top - 1))) --top;
  EXPECT_LT(top, image.height / 2);
}

}  // namespace
