// The form painter on its own: stacking, clipping, pictures and line breaks, painted at
// scale 1 into an image.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QGlyphRun>
#include <QRawFont>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

#include "app/form_painter.h"

namespace np {
namespace {

constexpr QRgb kOlive = 0xff808000;

class PainterTest : public ::testing::Test {
 protected:
  PainterTest() {
    // The play screen, as a stage shows it.
    f.PicTitle->visible = false;
    f.Pic1->visible = true;
  }

  QImage Paint() {
    QImage image(static_cast<int>(kClientWidth), static_cast<int>(kClientHeight),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    painter.Paint(p, f, *QApplication::style(), nullptr);
    return image;
  }

  // The pixel at a point of the client area in twips.
  static QRgb At(const QImage& image, double x, double y) {
    return image.pixel(static_cast<int>(std::floor(x / kTwipsPerPixel)),
                       static_cast<int>(std::floor(y / kTwipsPerPixel)));
  }

  // Rows of a label's box that hold any pixel other than the background behind the label.
  static int InkRows(const QImage& image, const Element& e, QRgb background) {
    const int x0 = static_cast<int>(AbsoluteLeft(e) / kTwipsPerPixel);
    const int y0 = static_cast<int>(AbsoluteTop(e) / kTwipsPerPixel);
    int rows = 0;
    for (int y = y0; y < y0 + static_cast<int>(e.height / kTwipsPerPixel); ++y) {
      bool any = false;
      for (int x = x0; x < x0 + static_cast<int>(e.width / kTwipsPerPixel); ++x)
        any = any || image.pixel(x, y) != background;
      rows += any ? 1 : 0;
    }
    return rows;
  }

  Form f;
  FormPainter painter;
};

TEST_F(PainterTest, ButtonsLieAboveLabelsAndGaugesAboveStatusBlocks) {
  const QImage image = Paint();
  // Command1(0) covers Panel(3); Panel(0) is in the open. Near a corner, away from captions.
  EXPECT_EQ(At(image, 120 + 60, 5160 + 60), kOlive);
  EXPECT_NE(At(image, 4800 + 60, 5160 + 60), kOlive);
  EXPECT_EQ(At(image, 4800 + 120, 5160 + 180), qRgb(192, 192, 192));
  // Shape2 lies over the opaque Label2, which shows around it.
  EXPECT_EQ(At(image, 1000, 4250), qRgb(0, 192, 192));
  EXPECT_EQ(At(image, 1000, 4500), qRgb(64, 64, 64));
}

TEST_F(PainterTest, HiddenScreenIsNotPaintedAndTheFormBelowStaysCovered) {
  f.Pic1->visible = false;
  f.PicTitle->visible = false;
  const QImage bare = Paint();
  EXPECT_EQ(At(bare, 1000, 4500), qRgb(192, 192, 192));  // Form1's own background
  EXPECT_EQ(At(bare, 1000, 7), qRgb(0, 0, 0));            // Line1 along the top
  f.PicTitle->visible = true;
  const QImage title = Paint();
  EXPECT_EQ(At(title, 1000, 4500), qRgb(0, 0, 0));
  EXPECT_EQ(At(title, 5000, 2000), qRgb(0, 0, 0));
}

TEST_F(PainterTest, PictureLiesUnscaledAtTheTopLeftAndChildrenAreClippedToTheirContainer) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("green.bmp");
  QImage green(20, 10, QImage::Format_RGB32);
  green.fill(qRgb(0, 255, 0));
  ASSERT_TRUE(green.save(path, "BMP"));
  f.PicM->visible = true;
  f.PicM->backColor = {255, 0, 0};
  SetPicture(*f.PicM, Picture{"green.bmp", path.toStdString(), 20, 10});
  // Larger than its picture, so its own background shows around it,
  f.PicM->width = 1200;
  f.PicM->height = 600;
  f.PicM->left = 3600;   // and reaching out of Pic2 (4000 wide)

  const QImage image = Paint();
  const double x = 3600, y = 240;
  EXPECT_EQ(At(image, x + 19 * 15, y + 9 * 15), qRgb(0, 255, 0));
  EXPECT_EQ(At(image, x + 20 * 15, y + 9 * 15), qRgb(255, 0, 0));
  EXPECT_EQ(At(image, x + 19 * 15, y + 10 * 15), qRgb(255, 0, 0));
  EXPECT_EQ(At(image, 3990, y + 30), qRgb(255, 0, 0));
  EXPECT_NE(At(image, 4010, y + 30), qRgb(255, 0, 0));
}

TEST_F(PainterTest, CarriageReturnStartsANewLine) {
  Element& label = *f.Label8;  // three lines high
  label.left = 2400;           // clear of the status block beside it
  label.caption = "888";
  const int oneLine = InkRows(Paint(), label, qRgb(0, 0, 0));
  label.caption = "8\r8\r8";
  const int threeLines = InkRows(Paint(), label, qRgb(0, 0, 0));
  ASSERT_GT(oneLine, 0);
  EXPECT_GE(threeLines, 3 * oneLine);
}

TEST_F(PainterTest, LongCaptionWrapsWithinTheLabelWidth) {
  Element& label = *f.Label3;  // 2175 x 735: three lines of the default font
  label.caption = "スターダストはゆっくりと歩き出した。";
  const int wrapped = InkRows(Paint(), label, qRgb(64, 64, 64));
  label.caption = "スター";
  const int single = InkRows(Paint(), label, qRgb(64, 64, 64));
  ASSERT_GT(single, 0);
  EXPECT_GT(wrapped, single + single / 2);
}

// The families a caption's glyphs are drawn from.
QStringList FamiliesDrawn(const CaptionLayout& layout) {
  QStringList families;
  for (const QGlyphRun& run : layout.runs) families << run.rawFont().familyName();
  families.removeDuplicates();
  families.sort();  // the runs come in no fixed order
  return families;
}

TEST_F(PainterTest, EnglishEditionDrawsLatinLettersWithLatinFacesAndKeepsTheTitleLetters) {
  f.Command2->caption = "New Game";
  f.Label11->caption = "Stardust》";
  const QStringList japanese[] = {FamiliesDrawn(painter.Caption(*f.Command2)),
                                  FamiliesDrawn(painter.Caption(*f.Label12[0]))};
  EXPECT_TRUE(painter.SetLanguage(Language::English));
  EXPECT_EQ(FamiliesDrawn(painter.Caption(*f.Command2)), QStringList{"DejaVu Serif"});
  EXPECT_NE(FamiliesDrawn(painter.Caption(*f.Command2)), japanese[0]);
  // Letters the Latin face lacks still come from the game's own face.
  EXPECT_EQ(FamiliesDrawn(painter.Caption(*f.Label11)),
            (QStringList{"DejaVu Sans", "IPAPGothic"}));
  EXPECT_EQ(FamiliesDrawn(painter.Caption(*f.Label12[0])), japanese[1]);
}

// A picture box shows the @2x rendering beside its .bmp whenever the screen has more pixels
// than the .bmp for it (a larger window or a HiDPI screen), and the .bmp otherwise.
struct SharpCase {
  const char* name;
  double scale;
  qreal devicePixelRatio;
  QSize sharpSize;  // of the @2x file; empty for none
  QRgb shown;
};

class SharpPictureTest : public PainterTest, public ::testing::WithParamInterface<SharpCase> {};

TEST_P(SharpPictureTest, DrawsTheFileForTheScale) {
  const SharpCase c = GetParam();
  constexpr QRgb kBmp = 0xff00ff00, kSharp = 0xffff0000;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QImage bmp(20, 10, QImage::Format_RGB32);
  bmp.fill(kBmp);
  ASSERT_TRUE(bmp.save(dir.filePath("pic.bmp"), "BMP"));
  if (!c.sharpSize.isEmpty()) {
    QImage sharp(c.sharpSize, QImage::Format_RGB32);
    sharp.fill(kSharp);
    ASSERT_TRUE(sharp.save(dir.filePath("pic@2x.png"), "PNG"));
  }
  f.PicM->visible = true;
  SetPicture(*f.PicM, Picture{"pic.bmp", dir.filePath("pic.bmp").toStdString(), 20, 10});

  const qreal device = c.scale * c.devicePixelRatio;
  QImage image(QSize(static_cast<int>(kClientWidth * device), static_cast<int>(kClientHeight * device)),
               QImage::Format_RGB32);
  image.setDevicePixelRatio(c.devicePixelRatio);
  image.fill(Qt::white);
  {
    QPainter p(&image);
    p.scale(c.scale, c.scale);
    painter.Paint(p, f, *QApplication::style(), nullptr);
  }
  // The picture's middle and its last pixel, in device pixels.
  const double x = AbsoluteLeft(*f.PicM) / kTwipsPerPixel * device;
  const double y = AbsoluteTop(*f.PicM) / kTwipsPerPixel * device;
  EXPECT_EQ(image.pixel(static_cast<int>(x + 10 * device), static_cast<int>(y + 5 * device)), c.shown);
  EXPECT_EQ(image.pixel(static_cast<int>(x + 20 * device) - 1, static_cast<int>(y + 10 * device) - 1),
            c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Scales, SharpPictureTest,
    ::testing::Values(SharpCase{"Scale1", 1, 1, {40, 20}, 0xff00ff00},
                      SharpCase{"Scale2", 2, 1, {40, 20}, 0xffff0000},
                      SharpCase{"Scale1_5", 1.5, 1, {40, 20}, 0xffff0000},
                      SharpCase{"Scale3", 3, 1, {40, 20}, 0xffff0000},
                      SharpCase{"HiDpiScreenAtScale1", 1, 2, {40, 20}, 0xffff0000},
                      SharpCase{"Scale2WithoutSharpFile", 2, 1, {}, 0xff00ff00},
                      SharpCase{"Scale2SharpFileOfAnotherSize", 2, 1, {30, 20}, 0xff00ff00}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace np
