/*
 * Keeps decoded, cut and scaled pictures in a list ordered by last use, so that a repaint reuses
 * their pixels instead of reading and scaling the file again. Get looks an entry up by path, cut
 * and size, then moves it to the front or adds it there. It stamps the entry with the current
 * paint, and MakeRoom trims from the back. Entries stamped with the current paint are never
 * dropped, so the cache can stay above its cap until the next paint begins.
 */
#include "app/picture_cache.h"

#include <algorithm>

namespace np {

QString SharpPicturePath(const QString& bmpPath) {
  const qsizetype dot = bmpPath.lastIndexOf(QChar(u'.'));
  const qsizetype slash = bmpPath.lastIndexOf(QChar(u'/'));
  const QString stem = dot > slash ? bmpPath.left(dot) : bmpPath;
  return stem + QStringLiteral("@2x.png");
}

PictureCache::PictureCache(qsizetype capBytes) : cap_(capBytes) {}

QImage PictureCache::Get(const QString& bmpPath, QSize pictureSize, QRect cut, QSize size) {
  auto hit = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.size == size && e.cut == cut && e.path == bmpPath;
  });
  if (hit != entries_.end()) {
    // splice moves the hit to the front without copying its image, which keeps the list in
    // most-recently-drawn order for MakeRoom.
    entries_.splice(entries_.begin(), entries_, hit);
  } else {
    entries_.push_front({bmpPath, cut, size, Decode(bmpPath, pictureSize, cut, size)});
    bytes_ += entries_.front().image.sizeInBytes();
  }
  // Stamped with the current paint so MakeRoom spares it; an unreadable file is cached as a null
  // image of zero bytes.
  entries_.front().paint = paint_;
  const QImage image = entries_.front().image;
  MakeRoom();
  // The peak is measured after trimming, so it counts only what the cache went on holding.
  peak_ = std::max(peak_, bytes_);
  return image;
}

QImage PictureCache::Decode(const QString& bmpPath, QSize pictureSize, QRect cut, QSize size) {
  QImage source;
  int factor = 1;
  if (size.width() > cut.width() || size.height() > cut.height()) {
    source = QImage(SharpPicturePath(bmpPath));
    factor = 2;
    // A rendering of another size is not this picture's: keep to the .bmp.
    if (source.size() != pictureSize * 2) source = QImage();
  }
  if (source.isNull()) {
    source = QImage(bmpPath);
    factor = 1;
  }
  if (source.isNull()) return source;
  // factor maps the cut from .bmp pixels into the source: a cut at (10,20) of 30x40 reads (20,40)
  // of 60x80 from the @2x file.
  const QRect from(cut.topLeft() * factor, cut.size() * factor);
  QImage part = from == source.rect() ? source : source.copy(from);
  // A part of 60x80 scaled to 120x160 is 2 by 2, so it is scaled fast; scaled to 90x120 it is not
  // whole, so it is smoothed.
  if (part.size() != size) {
    // A whole multiple keeps its pixels sharp; any other size is smoothed.
    const bool whole = size.width() % part.width() == 0 && size.height() % part.height() == 0 &&
                       size.width() / part.width() == size.height() / part.height();
    part = part.scaled(size, Qt::IgnoreAspectRatio,
                       whole ? Qt::FastTransformation : Qt::SmoothTransformation);
  }
  // Opaque pixels in the format the screen's buffer copies fastest.
  return part.convertToFormat(part.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                     : QImage::Format_RGB32);
}

void PictureCache::MakeRoom() {
  auto it = entries_.end();
  // Walks from the back, the least recently drawn, skipping entries of the current paint; it stops
  // at the front even while still over the cap.
  while (bytes_ > cap_ && it != entries_.begin()) {
    --it;
    if (it->paint == paint_) continue;
    bytes_ -= it->image.sizeInBytes();
    // erase returns the following entry, so the next --it lands on the entry before the one
    // removed.
    it = entries_.erase(it);
  }
}

}  // namespace np
