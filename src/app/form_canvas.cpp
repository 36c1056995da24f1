#include "app/form_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace np {

FormCanvas::FormCanvas(const Form& form, QWidget* parent) : QWidget(parent), form_(form) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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
  const double fit = std::min(width() / kClientWidth, height() / kClientHeight);
  // A canvas sized at a whole scale (the client area's width rounds down to whole pixels)
  // shows the form at exactly that scale, so bitmaps stay sharp.
  const double whole = std::round(fit);
  if (whole >= 1 && width() >= std::floor(kClientWidth * whole) &&
      height() >= std::floor(kClientHeight * whole))
    return whole;
  return fit;
}

QPointF FormCanvas::Offset() const {
  const double s = Scale();
  return QPointF(std::max(0.0, std::floor((width() - kClientWidth * s) / 2)),
                 std::max(0.0, std::floor((height() - kClientHeight * s) / 2)));
}

std::optional<QPointF> FormCanvas::ToTwips(QPointF widgetPoint) const {
  const double s = Scale();
  const QPointF p = (widgetPoint - Offset()) * (kTwipsPerPixel / s);
  if (p.x() < 0 || p.y() < 0 || p.x() >= kClientWidthTwips || p.y() >= kClientHeightTwips)
    return std::nullopt;
  return p;
}

QPointF FormCanvas::ToWidget(double x, double y) const {
  return Offset() + QPointF(x, y) * (Scale() / kTwipsPerPixel);
}

void FormCanvas::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::black);
  const double s = Scale();
  p.translate(Offset());
  p.scale(s, s);
  p.setRenderHint(QPainter::TextAntialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform, s != std::round(s));
  painter_.Paint(p, form_, *style(), this, pressed_);
  if (paintOver) paintOver(p);
}

void FormCanvas::OverrideTextColour(const Element* e, QColor colour) {
  painter_.OverrideTextColour(e, colour);
  update();
}

Element* FormCanvas::ElementAt(QPointF widgetPoint) const {
  const auto twips = ToTwips(widgetPoint);
  return twips ? HitTest(form_, twips->x(), twips->y()) : nullptr;
}

void FormCanvas::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressed_ = ElementAt(event->position());
  update();
}

void FormCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  Element* pressed = pressed_;
  pressed_ = nullptr;
  update();
  if (pressed && pressed == ElementAt(event->position()) && onClick) onClick(*pressed);
}

void FormCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (Element* e = ElementAt(event->position()); e && onMove) onMove(*e);
}

}  // namespace np
