#include "app/fonts.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

namespace np {

namespace {
constexpr const char* kGothic = "IPAPGothic";
constexpr const char* kBrush = "KouzanBrushFont";
// The English edition's Latin faces; what they lack (kana, kanji, the title's star) still comes
// from the Japanese face after them, so the title letters look the same in both editions.
constexpr const char* kLatinGothic = "DejaVu Sans";
constexpr const char* kLatinBrush = "DejaVu Serif";
constexpr double kTwipsPerPoint = 20.0;
}  // namespace

QString FontFamily(const std::string& gameName) {
  if (gameName == "麗流隷書") return QString::fromLatin1(kBrush);
  // "ＭＳ Ｐゴシック" and the default user-interface font.
  return QString::fromLatin1(kGothic);
}

QFont FormFont(const Element& e, Language language) {
  QFont font(FontFamily(e.fontName));
  if (language == Language::English) {
    const bool brush = e.fontName == "麗流隷書";
    font.setFamilies(QStringList{QString::fromLatin1(brush ? kLatinBrush : kLatinGothic),
                                 font.families().value(0, font.family())});
  }
  // The game's sizes are multiples of 3/4 pt, whole form pixels.
  const double pixels = e.fontSize * kTwipsPerPoint / kTwipsPerPixel;
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
  font.setBold(e.fontBold);
  font.setItalic(e.fontItalic);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QFont ReadingFont() {
  QFont font(QString::fromLatin1(kGothic));
  font.setPointSize(11);
  return font;
}

}  // namespace np
