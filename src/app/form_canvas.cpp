/*
 * Shows the form through a scale and offset that map widget pixels to form pixels and twips both
 * ways. Paints are limited to the rectangles of changed areas, the pressed button and the
 * recoloured label, each widened by WidgetRect. Mouse presses, releases and moves become elements
 * through HitTest on the form model. The painter does the drawing, and paintOver draws its extras
 * last.
 */
#include "app/form_canvas.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace np {

FormCanvas::FormCanvas(const Form& form, QWidget* parent)
    : QWidget(parent), form_(form), changes_(form) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Half the client area, about 266 x 200 widget pixels.
  setMinimumSize(static_cast<int>(kClientWidth / 2), static_cast<int>(kClientHeight / 2));
}

void FormCanvas::SetPreferredScale(int scale) {
  preferredScale_ = std::max(1, scale);
  updateGeometry();
}

QSize FormCanvas::sizeHint() const {
  return QSize(static_cast<int>(kClientWidth * preferredScale_),
               static_cast<int>(kClientHeight * preferredScale_));
}

double FormCanvas::Scale() const {
  // Fitting keeps the form's aspect ratio, taking the smaller of the two ratios.
  const double fit = std::min(width() / kClientWidth, height() / kClientHeight);
  // A canvas sized at a whole scale (the client area's width rounds down to whole pixels)
  // shows the form at exactly that scale, so bitmaps stay sharp.
  const double whole = std::round(fit);
  // For example, a 1070 x 805 widget fits at about 2.006. It still holds floor(533.33 × 2) = 1066
  // by 800, so the scale is exactly 2.
  if (whole >= 1 && width() >= std::floor(kClientWidth * whole) &&
      height() >= std::floor(kClientHeight * whole))
    return whole;
  return fit;
}

QPointF FormCanvas::Offset() const {
  const double s = Scale();
  // Half of the spare room, floored, so the form starts on a whole widget pixel. At scale 2 a
  // 1070-wide widget gives (1070 − 1066.67) / 2, which floors to 1.
  return QPointF(std::max(0.0, std::floor((width() - kClientWidth * s) / 2)),
                 std::max(0.0, std::floor((height() - kClientHeight * s) / 2)));
}

std::optional<QPointF> FormCanvas::ToTwips(QPointF widgetPoint) const {
  const double s = Scale();
  // Removes the offset, then converts widget pixels to form pixels (÷ s) and form pixels to twips
  // (× 15).
  const QPointF p = (widgetPoint - Offset()) * (kTwipsPerPixel / s);
  if (p.x() < 0 || p.y() < 0 || p.x() >= kClientWidthTwips || p.y() >= kClientHeightTwips)
    return std::nullopt;
  return p;
}

QPointF FormCanvas::ToWidget(double x, double y) const {
  return Offset() + QPointF(x, y) * (Scale() / kTwipsPerPixel);
}

QRect FormCanvas::WidgetRect(const Area& area) const {
  const QPointF a = ToWidget(area.left, area.top);
  const QPointF b = ToWidget(area.left + area.width, area.top + area.height);
  // At scale 2 with paintOver set, the margin is ceil(2 × 7) = 14 widget pixels.
  const double reach = 1 + (paintOver ? kPaintOverReach : 0);
  const int margin = static_cast<int>(std::ceil(Scale() * reach));
  return QRectF(a, b).normalized().toAlignedRect().adjusted(-margin, -margin, margin, margin);
}

void FormCanvas::ShowChanges() {
  for (const Area& area : changes_.Take()) update(WidgetRect(area));
}

void FormCanvas::SetPressed(Element* e) {
  if (e == pressed_) return;
  for (const Element* shown : {pressed_, e})
    if (shown) update(WidgetRect(AreaOf(*shown)));
  pressed_ = e;
}

void FormCanvas::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const double s = Scale();
  const QPointF offset = Offset();
  // Black bars where the client area does not reach; the form paints the pixels it touches.
  const QRect client = QRectF(offset, QSizeF(kClientWidth * s, kClientHeight * s)).toRect();
  // With WA_OpaquePaintEvent nothing is erased beforehand. The client rectangle is shrunk by a
  // pixel, so its partly covered edge pixels are blackened first.
  for (const QRect& bar : QRegion(rect()).subtracted(client.adjusted(1, 1, -1, -1)))
    p.fillRect(bar, Qt::black);
  p.translate(offset);
  p.scale(s, s);
  p.setRenderHint(QPainter::TextAntialiasing);
  // Fractional scales smooth pictures, and whole scales keep their pixels sharp.
  p.setRenderHint(QPainter::SmoothPixmapTransform, s != std::round(s));
  const QRectF area = QRectF(event->rect()).translated(-offset);
  painter_.Paint(p, form_, *style(), this, pressed_,
                 QRectF(area.topLeft() / s, area.size() / s).adjusted(-1, -1, 1, 1));
  if (paintOver) paintOver(p);
}

void FormCanvas::SetLanguage(Language language) {
  // Every caption may look different, the ones that read the same in both editions too.
  if (painter_.SetLanguage(language)) update();
}

void FormCanvas::OverrideTextColour(const Element* e, QColor colour) {
  if (!painter_.OverrideTextColour(e, colour)) return;
  for (const Element* shown : {overridden_, e})
    if (shown) update(WidgetRect(AreaOf(*shown)));
  overridden_ = e;
}

Element* FormCanvas::ElementAt(QPointF widgetPoint) const {
  const auto twips = ToTwips(widgetPoint);
  return twips ? HitTest(form_, twips->x(), twips->y()) : nullptr;
}

void FormCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  SetPressed(ElementAt(event->position()));
}

void FormCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  Element* pressed = pressed_;
  SetPressed(nullptr);
  // Only a release over the pressed element clicks. pressed_ is cleared first, so the button
  // repaints raised whatever onClick does.
  if (pressed && pressed == ElementAt(event->position()) && onClick) onClick(*pressed);
}

void FormCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (Element* e = ElementAt(event->position()); e && onMove) onMove(*e);
}

}  // namespace np
