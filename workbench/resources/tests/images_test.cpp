// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the pictures that make_images painted for the resource script: the sizes and depths the
// program relies on, the tool bar's button-face grey, keys whose two states differ, and icon and
// cursor files that Qt reads with the right entries and hot spot.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace {

QString ImagePath(const QString& name) {
  return QString::fromUtf8(MATHLOOM_RESOURCE_IMAGE_DIR) + "/" + name;
}

QImage Load(const QString& name) {
  QImage image(ImagePath(name));
  EXPECT_FALSE(image.isNull()) << name.toStdString();
  return image;
}

QByteArray Bytes(const QString& name) {
  QFile file(ImagePath(name));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
  return file.readAll();
}

quint16 Word(const QByteArray& bytes, int offset) {
  return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

class ImagesTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    static int argc = 1;
    static char name[] = "images_test";
    static char* argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);  // loads the icon format plug-in
  }
};

TEST_F(ImagesTest, PagePicturesFillThePageAtEightBits) {
  for (const char* name : {"page_background.bmp", "cover.bmp"}) {
    QImage picture = Load(name);
    EXPECT_EQ(picture.size(), QSize(590, 378)) << name;
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8) << name;
  }
}

TEST_F(ImagesTest, ToolbarStripsHoldFortyEightPixelButtonsOnButtonFace) {
  const struct {
    const char* name;
    int buttons;
  } strips[] = {{"toolbar_page1.bmp", 10}, {"toolbar_page2.bmp", 5}};
  for (const auto& strip : strips) {
    QImage picture = Load(strip.name);
    EXPECT_EQ(picture.size(), QSize(48 * strip.buttons, 48)) << strip.name;
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8) << strip.name;
    for (int button = 0; button < strip.buttons; ++button) {
      // The corners around each tile are exactly the grey that the loader maps to the system's
      // button colour.
      EXPECT_EQ(picture.pixel(button * 48, 0), qRgb(192, 192, 192)) << strip.name << button;
      EXPECT_EQ(picture.pixel(button * 48 + 47, 47), qRgb(192, 192, 192)) << strip.name << button;
      EXPECT_NE(picture.pixel(button * 48 + 24, 24), qRgb(192, 192, 192)) << strip.name << button;
    }
  }
}

TEST_F(ImagesTest, EveryKeyHasDistinctUpAndDownPicturesOfItsSize) {
  const char* narrow[] = {"sin", "cos", "tan", "cot"};
  const char* wide[] = {
      "0",          "1",           "2",     "3",         "4",    "5",      "6",      "7",
      "8",          "9",           "00",    "point",     "plus", "minus",  "times",  "divide",
      "left_paren", "right_paren", "power", "square",    "cube", "arcsin", "arccos", "arctan",
      "arccot",     "log",         "lg",    "ln",        "gcd",  "lcm",    "ci",     "sqrt",
      "ceil",       "floor",       "abs",   "backspace", "clear"};
  QList<std::pair<QString, QSize>> keys;
  for (const char* stem : narrow) keys.append({stem, QSize(56, 21)});
  for (const char* stem : wide) keys.append({stem, QSize(75, 21)});
  keys.append({"equals", QSize(75, 71)});
  ASSERT_EQ(keys.size(), 42);
  for (const auto& [stem, size] : keys) {
    QImage up = Load("key_" + stem + "_up.bmp");
    QImage down = Load("key_" + stem + "_down.bmp");
    EXPECT_EQ(up.size(), size) << stem.toStdString();
    EXPECT_EQ(down.size(), size) << stem.toStdString();
    EXPECT_EQ(up.format(), QImage::Format_Indexed8) << stem.toStdString();
    EXPECT_EQ(down.format(), QImage::Format_Indexed8) << stem.toStdString();
    int differing = 0;
    for (int y = 0; y < size.height(); ++y) {
      for (int x = 0; x < size.width(); ++x) differing += up.pixel(x, y) != down.pixel(x, y);
    }
    // Pressing changes the whole face, not a few pixels.
    EXPECT_GT(differing, size.width() * size.height() / 2) << stem.toStdString();
  }
}

TEST_F(ImagesTest, IconsHoldTheirSizesAndDepths) {
  const struct {
    const char* name;
    QList<std::pair<int, int>> entries;  // size, bits per pixel
  } icons[] = {
      {"mathloom.ico", {{32, 1}, {32, 4}, {32, 8}, {16, 1}, {16, 4}, {16, 8}}},
      {"mathloom_document.ico", {{32, 4}, {16, 4}}},
  };
  for (const auto& icon : icons) {
    QByteArray bytes = Bytes(icon.name);
    ASSERT_GE(bytes.size(), 6) << icon.name;
    EXPECT_EQ(Word(bytes, 2), 1) << icon.name;
    ASSERT_EQ(Word(bytes, 4), icon.entries.size()) << icon.name;
    for (int i = 0; i < icon.entries.size(); ++i) {
      int entry = 6 + 16 * i;
      EXPECT_EQ(static_cast<uchar>(bytes[entry]), icon.entries[i].first) << icon.name << i;
      EXPECT_EQ(Word(bytes, entry + 6), icon.entries[i].second) << icon.name << i;
    }
    QImageReader reader(ImagePath(icon.name));
    EXPECT_EQ(reader.imageCount(), icon.entries.size()) << icon.name;
    QImage first = reader.read();
    EXPECT_EQ(first.size(), QSize(32, 32)) << icon.name;
  }
}

TEST_F(ImagesTest, HandCursorPointsWithItsFingerTipAtTheHotSpot) {
  QByteArray bytes = Bytes("hand.cur");
  ASSERT_GE(bytes.size(), 22);
  EXPECT_EQ(Word(bytes, 2), 2);  // a cursor
  EXPECT_EQ(Word(bytes, 4), 1);  // one image
  EXPECT_EQ(static_cast<uchar>(bytes[6]), 32);
  EXPECT_EQ(Word(bytes, 6 + 4), 5);  // hot spot x
  EXPECT_EQ(Word(bytes, 6 + 6), 0);  // hot spot y
  QImage cursor(ImagePath("hand.cur"));
  ASSERT_EQ(cursor.size(), QSize(32, 32));
  EXPECT_EQ(qAlpha(cursor.pixel(5, 0)), 255);  // the tip itself is drawn
  EXPECT_EQ(qAlpha(cursor.pixel(0, 0)), 0);    // the corner is transparent
  EXPECT_EQ(qAlpha(cursor.pixel(31, 31)), 0);
}

}  // namespace
