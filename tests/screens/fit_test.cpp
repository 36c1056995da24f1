// Every caption of every screen lies inside its element at whole and in-between scales: the
// laid-out glyphs fit the element's box, and the pixels the caption paints lie within it.
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/form_canvas.h"
#include "screens.h"
#include "shell/entry.h"

namespace np {
namespace {

struct FitCase {
  std::size_t screen;
  Language language;
  double scale;
};

QImage Render(FormCanvas& canvas) {
  QImage image(canvas.size(), QImage::Format_RGB32);
  canvas.render(&image);
  return image;
}

// The bounds of the pixels in which two images differ; null when they are the same. The byte
// above the colour of a 32-bit RGB image is not a colour and may hold anything.
QRect Difference(const QImage& a, const QImage& b) {
  QRect changed;
  for (int y = 0; y < a.height(); ++y) {
    const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x)
      if (qRgb(qRed(ra[x]), qGreen(ra[x]), qBlue(ra[x])) !=
          qRgb(qRed(rb[x]), qGreen(rb[x]), qBlue(rb[x])))
        changed |= QRect(x, y, 1, 1);
  }
  return changed;
}

bool ShowsCaption(const Element& e) {
  return (e.kind == Kind::Label || e.kind == Kind::Button) && !e.caption.empty() && Shown(e) &&
         AbsoluteTop(e) < kClientHeightTwips;
}

class FitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTest, EveryCaptionLiesInsideItsElement) {
  const FitCase c = GetParam();
  screens::ScreenPlatform platform(N_PETL_PROGRAM_DIR);
  Game g(platform);
  Form_Load(g);
  ASSERT_FALSE(g.ended) << "the program folder lacks the game's data";
  screens::Reach(g, screens::All()[c.screen], c.language);
  FormCanvas canvas(g.f);
  canvas.SetLanguage(c.language);
  canvas.resize(static_cast<int>(std::lround(kClientWidth * c.scale)),
                static_cast<int>(std::lround(kClientHeight * c.scale)));
  ASSERT_DOUBLE_EQ(canvas.Scale(), c.scale);
  // The first paint at a new scale may smooth large glyphs differently from the next ones, as
  // the font engine's caches fill: compare warm paints only.
  Render(canvas);
  const QImage full = Render(canvas);

  int checked = 0;
  for (Element* e : g.f.All()) {
    if (!ShowsCaption(*e)) continue;
    SCOPED_TRACE(e->name + " \"" + e->caption + "\"");
    ++checked;
    const CaptionLayout& layout = canvas.painter().Caption(*e);
    const QRectF box(0, 0, e->width / kTwipsPerPixel, e->height / kTwipsPerPixel);
    EXPECT_FALSE(layout.overflows);
    EXPECT_TRUE(layout.ink.isNull() || box.contains(layout.ink))
        << "glyphs " << layout.ink.x() << "," << layout.ink.y() << " " << layout.ink.width() << "x"
        << layout.ink.height() << " in " << box.width() << "x" << box.height();

    const std::string caption = e->caption;
    e->caption.clear();
    const QRect painted = Difference(full, Render(canvas));
    e->caption = caption;
    // A pixel of smoothing may reach past the box's edge.
    const QRect element =
        QRectF(canvas.ToWidget(AbsoluteLeft(*e), AbsoluteTop(*e)),
               canvas.ToWidget(AbsoluteLeft(*e) + e->width, AbsoluteTop(*e) + e->height))
            .toAlignedRect()
            .adjusted(-1, -1, 1, 1);
    EXPECT_TRUE(painted.isNull() || element.contains(painted))
        << "pixels " << painted.x() << "," << painted.y() << " " << painted.width() << "x"
        << painted.height() << " in " << element.x() << "," << element.y() << " " << element.width()
        << "x" << element.height();
  }
  EXPECT_GT(checked, 0);
}

std::vector<FitCase> Cases() {
  std::vector<FitCase> cases;
  for (std::size_t s = 0; s < screens::All().size(); ++s)
    for (Language language : screens::kLanguages)
      for (double scale : {1.0, 1.5, 2.0, 3.0}) cases.push_back({s, language, scale});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Screens, FitTest, ::testing::ValuesIn(Cases()), [](const auto& info) {
  const int tenths = static_cast<int>(std::lround(info.param.scale * 10));
  return screens::Named(screens::All()[info.param.screen], info.param.language) + "_x" +
         std::to_string(tenths / 10) + "_" + std::to_string(tenths % 10);
});

}  // namespace
}  // namespace np
