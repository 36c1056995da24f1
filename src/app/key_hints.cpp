#include "app/key_hints.h"

#include <QFontMetricsF>

#include "app/fonts.h"
#include "app/key_map.h"

namespace np {

namespace {

constexpr int kTagFontPixels = 7;
constexpr double kPadding = 1.5;

}  // namespace

void PaintKeyHints(QPainter& p, const Form& form) {
  QFont font(FontFamily({}));
  font.setPixelSize(kTagFontPixels);
  font.setHintingPreference(QFont::PreferNoHinting);
  const QFontMetricsF metrics(font);
  p.save();
  p.setFont(font);
  p.setRenderHint(QPainter::Antialiasing);
  for (const KeyBinding& b : KeyBindings()) {
    if (b.hint.empty()) continue;
    const Element* e = form.Find(b.element);
    if (!e || !Reachable(form, *e)) continue;
    const QString text = QString::fromUtf8(b.hint.data(), static_cast<qsizetype>(b.hint.size()));
    const double right = (AbsoluteLeft(*e) + e->width) / kTwipsPerPixel;
    const double top = AbsoluteTop(*e) / kTwipsPerPixel;
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * kPadding,
                      metrics.height() + kPadding);
    // Astride the top edge near the right end, clear of the caption the game centres.
    const QRectF tag(QPointF(right - size.width() - 2, top - size.height() / 2), size);
    // A small key cap, seen on dark and light backgrounds alike.
    p.setPen(QPen(QColor(200, 200, 200), 0.5));
    p.setBrush(QColor(40, 40, 40, 230));
    p.drawRoundedRect(tag, 2, 2);
    p.setPen(QColor(255, 255, 255));
    p.drawText(tag, Qt::AlignCenter, text);
  }
  p.restore();
}

}  // namespace np
