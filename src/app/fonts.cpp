#include "app/fonts.h"

#include <QApplication>
#include <algorithm>
#include <cmath>

namespace np {

namespace {
constexpr const char* kGothic = "IPAPGothic";
constexpr const char* kBrush = "KouzanBrushFont";
constexpr double kTwipsPerPoint = 20.0;
}  // namespace

QString FontFamily(const std::string& gameName) {
  if (gameName == "麗流隷書") return QString::fromLatin1(kBrush);
  // "ＭＳ Ｐゴシック" and the default user-interface font.
  return QString::fromLatin1(kGothic);
}

QFont TwipsFont(const Element& e) {
  QFont font(FontFamily(e.fontName));
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(e.fontSize * kTwipsPerPoint))));
  font.setBold(e.fontBold);
  font.setItalic(e.fontItalic);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

void UseGameFonts() {
  QFont font(QString::fromLatin1(kGothic));
  font.setPointSize(9);
  QApplication::setFont(font);
}

}  // namespace np
