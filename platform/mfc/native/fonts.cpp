// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/mfc/native/fonts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <cmath>

namespace mfc::native {
namespace {

// The Chinese names must match exactly, while the two Latin spellings ignore case, so "simsun"
// counts as well.
bool IsSongTi(const QString& face) {
  return face == QString::fromUtf8("宋体") ||
         face.compare(QLatin1String("SimSun"), Qt::CaseInsensitive) == 0 ||
         face == QString::fromUtf8("新宋体") ||
         face.compare(QLatin1String("NSimSun"), Qt::CaseInsensitive) == 0;
}

// The average character width of a face as the platform reports it for the
// width CreateFont asks for: the lowercase letters and the space weighted by
// how often they occur in English text. Qt's averageCharWidth reads the
// face's own table, which newer faces fill with the mean over every glyph
// they carry (Greek, Cyrillic, symbols): that is far wider than the Latin
// text the program shows, and a face narrowed by it draws digits and spaces
// a quarter narrower than asked.
double WeightedAverageWidth(const QFont& font) {
  static constexpr int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6,  35, 20, 56,
                                       56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2,  166};
  QFont unkerned(font);
  unkerned.setKerning(false);
  const QFontMetricsF metrics(unkerned);
  double sum = 0;
  for (int i = 0; i < 27; ++i) {
    const QChar letter = i < 26 ? QChar(u'a' + i) : QChar(u' ');
    sum += kWeights[i] * metrics.horizontalAdvance(letter);
  }
  return sum / 1000.0;
}

// The faces the dialogs are drawn in: 宋体, and the platform's own dialog
// faces, which a Chinese system draws in 宋体 too.
bool IsDialogFace(const QString& face) {
  return IsSongTi(face) || face.isEmpty() || face == QLatin1String("MS Sans Serif") ||
         face == QLatin1String("MS Shell Dlg") || face == QLatin1String("System");
}

// The largest size, in the screen's own pixels, at which the dialog face is
// drawn as a bitmap face: its 9 points on a screen of 96 dots per inch. On a
// scaled screen its strokes are more than a pixel wide and it is smoothed.
constexpr double kBitmapFacePixels = 12;

double ScreenPixelRatio() {
  return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

}  // namespace

QString MapFace(const QString& face) {
  if (IsDialogFace(face)) return QStringLiteral("AR PL UMing CN");
  if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Liberation Sans");
  if (face.compare(QLatin1String("Bookman Old Style"), Qt::CaseInsensitive) == 0) {
    return QStringLiteral("URW Bookman");
  }
  if (face.compare(QLatin1String("Times New Roman"), Qt::CaseInsensitive) == 0) {
    return QStringLiteral("Liberation Serif");
  }
  if (face.compare(QLatin1String("Courier New"), Qt::CaseInsensitive) == 0) {
    return QStringLiteral("Liberation Mono");
  }
  return face;
}

QFont TemplateFont(int point_size, const QString& face, int weight, bool italic) {
  QFont font(MapFace(face));
  font.setPixelSize(std::max(1, (point_size * 96 + 36) / 72));
  if (weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
  font.setItalic(italic);
  font.setStyleStrategy(QFont::PreferDefault);
  // The small dialog face is drawn as the platform draws it, like a bitmap
  // face: its outlines hinted onto the pixel grid and not smoothed, so that
  // its thin stems are black. Smoothed, the light face's Latin digits at 12
  // pixels never reach more than half ink, and a read-only field looks
  // disabled.
  if (IsDialogFace(face) && font.pixelSize() * ScreenPixelRatio() <= kBitmapFacePixels) {
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::NoAntialias);
  }
  return font;
}

QFont DefaultGuiFont() {
  return TemplateFont(9, QString::fromUtf8("宋体"), 400, false);
}

QFont ApplicationFont() {
  QFont font = DefaultGuiFont();
  font.setHintingPreference(QFont::PreferDefaultHinting);
  font.setStyleStrategy(QFont::PreferDefault);
  return font;
}

QFont LogicalFont(int height, int width, int weight, bool italic, bool underline, bool strike_out,
                  const QString& face) {
  QFont font(MapFace(face));
  if (height == 0) height = -12;
  int pixels = std::abs(height);
  font.setPixelSize(pixels);
  if (height > 0) {
    // The cell height includes the internal leading; shrink the em to fit it.
    QFontMetrics metrics(font);
    if (metrics.height() > 0) {
      pixels = std::max(1, static_cast<int>(std::lround(pixels * static_cast<double>(height) /
                                                        metrics.height())));
      font.setPixelSize(pixels);
    }
  }
  font.setWeight(static_cast<QFont::Weight>(std::clamp(weight == 0 ? 400 : weight, 1, 1000)));
  font.setItalic(italic);
  font.setUnderline(underline);
  font.setStrikeOut(strike_out);
  // Said outright, so that a control's font does not take the bitmap look
  // of the dialog face it sits in.
  font.setHintingPreference(QFont::PreferDefaultHinting);
  font.setStyleStrategy(QFont::PreferDefault);
  if (width > 0) {
    const double natural = WeightedAverageWidth(font);
    if (natural > 0) {
      font.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * width / natural)), 1, 4000));
    }
  }
  return font;
}

QSize DialogBaseUnits(const QFont& font, const QString& face) {
  // pixelSize() is -1 for a font sized in points, hence the fallback to 12.
  int pixels = font.pixelSize() > 0 ? font.pixelSize() : 12;
  if (IsSongTi(face) || face.isEmpty()) return QSize(pixels / 2, pixels);
  QFontMetrics metrics(font);
  const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  // The 52 letters divided by 26 give twice the average width, so adding 1 before halving rounds
  // it: an advance of 390 gives 15, then 8.
  int average = (metrics.horizontalAdvance(alphabet) / 26 + 1) / 2;
  return QSize(average, metrics.height());
}

}  // namespace mfc::native
