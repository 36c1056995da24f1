// The floor of the walking screen's repaint: a bare QPainter drawing what the canvas draws
// there - the same fills, picture, button bevels and texts in the same fonts, into an image of
// the same size - with all that can be prepared made once beforehand and no game code in the
// timed loop. The canvas's timing is held against this one in the same run.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionButton>

#include <cmath>
#include <filesystem>
#include <vector>

#include "app/fonts.h"
#include "app/form_painter.h"
#include "core/game.h"
#include "offscreen_app.h"
#include "testing/fake_platform.h"
#include "walking.h"

namespace np {
namespace {

// One solid rectangle, kept in logical pixels and multiplied by the scale only when it is drawn.
struct Fill {
  QRectF rect;
  QColor colour;
};
// An image already made at device size, so it is drawn unscaled after the fills and before the
// painter is scaled.
struct Picture {
  QPoint at;  // device pixels
  QImage image;
};
// A caption laid out before timing; `at` is the top-left of its box in logical pixels, moved down
// when the caption is centred vertically.
struct Text {
  QPointF at;
  QFont font;
  QColor colour;
  QStaticText text;
};

// What the screen shows, in the painter's order: fills, then pictures and bevels, then texts
// over them, element by element.
struct Scene {
  std::vector<Fill> fills;
  std::vector<Picture> pictures;
  std::vector<Text> texts;
};

QColor Colour(Rgb c) { return QColor(c.r, c.g, c.b); }

// Turns an element's twip offset and size into logical pixels, placed relative to its parent's
// top-left corner `origin`.
QRectF RectAt(const Element& e, QPointF origin) {
  return QRectF(origin + QPointF(e.left, e.top) / kTwipsPerPixel,
                QSizeF(e.width, e.height) / kTwipsPerPixel);
}

// Scales a logical point and rounds each coordinate to a whole device pixel, half away from zero:
// (10.25, 3) at scale 2 gives (20.5, 6), which becomes (21, 6).
QPoint Device(QPointF p, int scale) {
  return QPoint(static_cast<int>(std::lround(p.x() * scale)),
                static_cast<int>(std::lround(p.y() * scale)));
}

// Draws the style's raised bevel into a transparent image, then fills the element's back colour
// inside the frame width plus one pixel, so only the bevel's edge shows the style.
QImage Bevel(const Element& e, QSize size) {
  const QStyle& style = *QApplication::style();
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QStyleOptionButton option;
  option.rect = image.rect();
  option.state = QStyle::State_Enabled | QStyle::State_Raised;
  option.palette = style.standardPalette();
  option.palette.setColor(QPalette::Button, Colour(e.backColor));
  option.palette.setColor(QPalette::Window, Colour(e.backColor));
  QPainter p(&image);
  style.drawControl(QStyle::CE_PushButtonBevel, &option, &p, nullptr);
  const int inset = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, nullptr) + 1;
  p.fillRect(option.rect.adjusted(inset, inset, -inset, -inset), Colour(e.backColor));
  return image;
}

void AddText(Scene& scene, const Element& e, const QRectF& r, Qt::Alignment align, bool middle,
             int scale) {
  // A box with no caption adds no text at all.
  if (e.caption.empty()) return;
  QString caption = QString::fromStdString(e.caption);
  // Qt's line separator makes QStaticText break the line where the game's CR is.
  caption.replace(QChar(u'\r'), QChar::LineSeparator);
  Text t{r.topLeft(), FormFont(e, Language::Japanese), Colour(e.foreColor), QStaticText(caption)};
  t.text.setTextFormat(Qt::PlainText);
  t.text.setTextWidth(r.width());
  QTextOption option(align);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  t.text.setTextOption(option);
  // Layout and glyphs are prepared here for the scale the painter will use, so the timed loop only
  // draws them.
  t.text.prepare(QTransform::fromScale(scale, scale), t.font);
  // Centres vertically on the leftover height: a box 40 high with text 16 high moves the text down
  // 12.
  if (middle) t.at.ry() += (r.height() - t.text.size().height()) / 2;
  scene.texts.push_back(t);
}

// Walks one box and its children recursively; `windows` holds its visible windowed children, and
// `covered` is true only when one of them fully contains a rectangle.
void Collect(Scene& scene, const Element& box, const QRectF& r, int scale) {
  std::vector<QRectF> windows;
  for (const Element* c : box.children)
    if (c->visible && c->IsWindowed()) windows.push_back(RectAt(*c, r.topLeft()));
  auto covered = [&](const QRectF& rect) {
    for (const QRectF& w : windows)
      if (w.contains(rect)) return true;
    return false;
  };
  const QRectF picture(r.topLeft(), QSizeF(box.picture.width, box.picture.height));
  // The picture is used only when it spans the whole box; otherwise the box is filled, unless a
  // windowed child hides it completely.
  if (!box.picture.empty() && picture.contains(r)) {
    QString path = QString::fromStdString(box.picture.path);
    // At scales above 1 the ".bmp" in the path is swapped for the "@2x.png" image.
    QImage image(scale > 1 ? path.replace(QStringLiteral(".bmp"), QStringLiteral("@2x.png"))
                           : path);
    scene.pictures.push_back(
        {Device(r.topLeft(), scale), image.convertToFormat(QImage::Format_RGB32)});
  } else if (!covered(r)) {
    scene.fills.push_back({r, Colour(box.backColor)});
  }
  // Plain children come first and windowed ones after, so windowed elements land over them;
  // children are walked in reverse, so earlier children are drawn later and end up on top.
  for (bool windowed : {false, true}) {
    for (auto it = box.children.rbegin(); it != box.children.rend(); ++it) {
      const Element& c = **it;
      if (!c.visible || c.kind == Kind::Timer || c.IsWindowed() != windowed) continue;
      const QRectF cr = RectAt(c, r.topLeft());
      // Children outside the box are skipped, as are plain children fully under a windowed
      // sibling.
      if (!cr.intersects(r) || (!windowed && covered(cr))) continue;
      switch (c.kind) {
        case Kind::PictureBox: Collect(scene, c, cr, scale); break;
        case Kind::Shape: scene.fills.push_back({cr, Colour(c.backColor)}); break;
        case Kind::Label:
          if (!c.transparent) scene.fills.push_back({cr, Colour(c.backColor)});
          // Left-aligned captions start 2 pixels in; only opaque centred labels are centred
          // vertically.
          AddText(scene, c, c.alignment == Align::Left ? cr.adjusted(2, 0, 0, 0) : cr,
                  c.alignment == Align::Center  ? Qt::AlignHCenter
                  : c.alignment == Align::Right ? Qt::AlignRight
                                                : Qt::AlignLeft,
                  !c.transparent && c.alignment == Align::Center, scale);
          break;
        case Kind::Button: {
          // The bevel size comes from the two rounded device corners, so neighbouring buttons meet
          // without gaps or overlaps.
          const QPoint a = Device(cr.topLeft(), scale), b = Device(cr.bottomRight(), scale);
          scene.pictures.push_back({a, Bevel(c, QSize(b.x() - a.x(), b.y() - a.y()))});
          AddText(scene, c, cr, Qt::AlignHCenter, true, scale);
          break;
        }
        default: break;
      }
    }
  }
}

void BM_CanvasFloorWalking(benchmark::State& state) {
  bench::EnsureApplication();
  test::FakePlatform platform(std::filesystem::path(N_PETL_BENCH_BASE));
  Game g(platform);
  if (!bench::StartWalking(g, state)) return;
  const int scale = static_cast<int>(state.range(0));
  Scene scene;
  // The whole scene is built once, before timing, starting from Pic1 over the full client area.
  Collect(scene, *g.f.Pic1, QRectF(0, 0, kClientWidth, kClientHeight), scale);
  QImage target(static_cast<int>(std::lround(kClientWidth * scale)),
                static_cast<int>(std::lround(kClientHeight * scale)),
                QImage::Format_ARGB32_Premultiplied);
  // Fills are scaled by hand and pictures drawn at device points; only then is the painter scaled
  // for the texts, which were prepared for that transform.
  for (auto _ : state) {
    QPainter p(&target);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const Fill& f : scene.fills)
      p.fillRect(QRectF(f.rect.topLeft() * scale, f.rect.size() * scale), f.colour);
    for (const Picture& picture : scene.pictures) p.drawImage(picture.at, picture.image);
    p.scale(scale, scale);
    for (const Text& t : scene.texts) {
      p.setFont(t.font);
      p.setPen(t.colour);
      p.drawStaticText(t.at, t.text);
    }
    p.end();
    benchmark::DoNotOptimize(target.constBits());
  }
  // The scene's counts go out with the timing, so the canvas's run can be compared element for
  // element.
  state.counters["texts"] = static_cast<double>(scene.texts.size());
  state.counters["fills"] = static_cast<double>(scene.fills.size());
  state.counters["images"] = static_cast<double>(scene.pictures.size());
}
BENCHMARK(BM_CanvasFloorWalking)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace np
