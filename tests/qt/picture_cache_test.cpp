// The picture cache: a picture is decoded once at the size it is drawn, larger than the cap or
// not, and what the cache holds stays within its cap in bytes.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/form_painter.h"
#include "app/picture_cache.h"

namespace np {
namespace {

QString WritePicture(const QTemporaryDir& dir, const QString& name, QSize size, QRgb colour) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  const QString path = dir.filePath(name);
  image.save(path, "BMP");
  return path;
}

TEST(PictureCacheTest, PictureLargerThanTheCapIsDecodedOnceCutToWhatShows) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // 2400 x 1800 pixels: 17 MB decoded, over the painter's cap; centred in the 266 x 200 box
  // that shows it, as the game centres a picture.
  const QString path = WritePicture(dir, "huge.bmp", {2400, 1800}, qRgb(0, 0, 255));
  Form f;
  f.PicTitle->visible = false;
  f.Pic1->visible = true;
  f.PicM->visible = true;
  SetPicture(*f.PicM, Picture{"huge.bmp", path.toStdString(), 2400, 1800});
  f.PicM->left = (f.Pic2->width - f.PicM->width) / 2;
  f.PicM->top = (f.Pic2->height - f.PicM->height) / 2;

  FormPainter painter;
  QImage image(static_cast<int>(kClientWidth) * 2, static_cast<int>(kClientHeight) * 2,
               QImage::Format_RGB32);
  auto paint = [&] {
    image.fill(Qt::white);
    QPainter p(&image);
    p.scale(2, 2);
    painter.Paint(p, f, *QApplication::style(), nullptr);
  };
  paint();
  // The second paint finds the picture decoded: the file is gone.
  ASSERT_TRUE(QFile::remove(path));
  paint();
  EXPECT_EQ(image.pixel(100, 100), qRgb(0, 0, 255));
  EXPECT_EQ(image.pixel(531, 399), qRgb(0, 0, 255));
  // Only what shows is kept: the box's 266 x 200 pixels at scale 2 (and a pixel of rounding).
  EXPECT_LE(painter.pictures().Bytes(), 534 * 402 * 4);
}

TEST(PictureCacheTest, HoldsNoMoreThanItsCapBesidesThePicturesOfTheLatestPaint) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  constexpr qsizetype kCap = 1024 * 1024;
  constexpr QSize kSize(300, 300);  // 360 000 bytes decoded
  PictureCache cache(kCap);
  for (int i = 0; i < 12; ++i) {
    const QString path = WritePicture(dir, QString("p%1.bmp").arg(i), kSize, qRgb(i, 0, 0));
    cache.BeginPaint();
    const QImage image = cache.Get(path, kSize, QRect(QPoint(), kSize), kSize);
    ASSERT_EQ(image.pixel(0, 0), qRgb(i, 0, 0));
    EXPECT_LE(cache.Bytes(), kCap);
  }
  EXPECT_LE(cache.PeakBytes(), kCap);

  // A paint that draws more than the cap keeps all it draws, until the next paint needs room.
  const QString big = WritePicture(dir, "big.bmp", {600, 600}, qRgb(9, 9, 9));
  cache.BeginPaint();
  cache.Get(big, {600, 600}, QRect(0, 0, 600, 600), {600, 600});
  EXPECT_GT(cache.Bytes(), kCap);
  cache.BeginPaint();
  cache.Get(dir.filePath("p0.bmp"), kSize, QRect(QPoint(), kSize), kSize);
  EXPECT_LE(cache.Bytes(), kCap);
}

}  // namespace
}  // namespace np
