// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures written as files: SVG or PNG by the suffix, whole files, and a
// clear refusal of any other name.
#include "workbench/pictures/picture_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "workbench/pictures/page_pictures.h"

namespace pictures {
namespace {

// Checks file writing from the outside: a picture is written to the test's temporary folder, read
// back whole as bytes and searched for what marks each format. WritePictureFile answers with an
// empty string on success and an error text otherwise, so the tests compare its result with "".
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(PictureFiles, TheSuffixChoosesTheKind) {
  EXPECT_EQ(FileKindOf("a.svg"), FileKind::kSvg);
  EXPECT_EQ(FileKindOf("b.PNG"), FileKind::kPng);
  EXPECT_EQ(FileKindOf("c.jpg"), FileKind::kUnknown);
  // The name alone, without a dot, is no suffix.
  EXPECT_EQ(FileKindOf("svg"), FileKind::kUnknown);
}

TEST(PictureFiles, WritesSvgAndPngOfThePicture) {
  const Picture p = IntegralPicture("4/(1+x^2)", 0, 1, "3.14159265358972");
  const std::string folder = ::testing::TempDir();
  const std::string svg = folder + "/integral.svg", png = folder + "/integral.png";
  ASSERT_EQ(WritePictureFile(p, svg), "");
  ASSERT_EQ(WritePictureFile(p, png, 400, 300), "");
  const std::string svg_bytes = ReadAll(svg);
  EXPECT_NE(svg_bytes.find("<svg"), std::string::npos);
  // No size was passed for the SVG, so this pins the default width.
  EXPECT_NE(svg_bytes.find("width=\"800\""), std::string::npos);
  EXPECT_NE(svg_bytes.rfind("</svg>"), std::string::npos);
  const std::string png_bytes = ReadAll(png);
  // Stops the test before substr reads past a short file. Bytes 16 to 23 hold width and height,
  // high byte first: 0x0190 is 400 and 0x012c is 300.
  ASSERT_GT(png_bytes.size(), 24u);
  EXPECT_EQ(png_bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // The width and height of the PNG's header.
  EXPECT_EQ(png_bytes.substr(16, 8), std::string("\0\0\x01\x90\0\0\x01\x2c", 8));
  EXPECT_EQ(WritePictureFile(p, folder + "/integral.gif"),
            "the picture's file name must end in .svg or .png");
  EXPECT_NE(WritePictureFile(p, folder + "/no/such/folder/x.svg"), "");
  std::remove(svg.c_str());
  std::remove(png.c_str());
}

}  // namespace
}  // namespace pictures
