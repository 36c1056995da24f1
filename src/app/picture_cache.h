// Decoded pictures, each kept at the size and cut it is drawn at: a picture is read from its
// file and scaled once, and every repaint after that copies its pixels.
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <list>

namespace np {

// The file a picture box draws at a device scale: the @2x rendering beside NAME.bmp
// (NAME@2x.png, twice the width and height) when the scale is above 1, else the .bmp.
QString SharpPicturePath(const QString& bmpPath);

class PictureCache {
 public:
  // Pictures that were not drawn in the latest paint are let go, least recently drawn first,
  // once the cache holds more than `capBytes`.
  explicit PictureCache(qsizetype capBytes);

  // Starts a paint: the pictures drawn from here on are kept until the next paint starts.
  void BeginPaint() { ++paint_; }

  // The part `cut` (in the .bmp's pixels) of the picture whose .bmp is `bmpPath` and
  // `pictureSize` pixels large, scaled to `size` device pixels: from the @2x rendering when
  // `size` needs more pixels than the .bmp has and there is one of twice the .bmp's size. A
  // null image when neither file can be read.
  QImage Get(const QString& bmpPath, QSize pictureSize, QRect cut, QSize size);

  qsizetype Bytes() const { return bytes_; }
  // The most the cache has held at once.
  qsizetype PeakBytes() const { return peak_; }

 private:
  struct Entry {
    QString path;
    QRect cut;
    QSize size;
    QImage image;
    quint64 paint = 0;
  };

  static QImage Decode(const QString& bmpPath, QSize pictureSize, QRect cut, QSize size);
  void MakeRoom();

  qsizetype cap_;
  qsizetype bytes_ = 0;
  qsizetype peak_ = 0;
  quint64 paint_ = 0;
  std::list<Entry> entries_;  // most recently drawn first
};

}  // namespace np
