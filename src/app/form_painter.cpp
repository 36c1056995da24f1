#include "app/form_painter.h"

#include <cmath>

namespace np {

namespace {

// Room kept between a left-aligned caption and its box's left edge, so that a log line does
// not touch the picture beside it.
constexpr double kIndent = 2;

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QRectF RectAt(const Element& e, QPointF origin) {
  return QRectF(origin.x() + e.left / kTwipsPerPixel, origin.y() + e.top / kTwipsPerPixel,
                e.width / kTwipsPerPixel, e.height / kTwipsPerPixel);
}

// What an element's paint may touch: a line's stroke reaches half a pixel beyond its ends.
QRectF Reach(const Element& e, const QRectF& r) {
  if (e.kind != Kind::Line) return r;
  return QRectF(r.topLeft(), r.bottomRight()).normalized().adjusted(-0.5, -0.5, 0.5, 0.5);
}

CaptionStyle StyleOf(const Element& e) {
  if (e.kind == Kind::Button) return {Qt::AlignHCenter, Placement::Middle, 0};
  switch (e.alignment) {
    case Align::Center:
      // A label with a background of its own and centred text is a tile, like a button.
      return {Qt::AlignHCenter, e.transparent ? Placement::Top : Placement::Middle, 0};
    case Align::Right: return {Qt::AlignRight, Placement::Top, 0};
    case Align::Left: break;
  }
  return {Qt::AlignLeft, Placement::Top, kIndent};
}

}  // namespace

// True when a button or picture box above `e` hides all of `seen`.
bool FormPainter::Covered(const Windows& windows, const Element& e, const QRectF& seen) {
  for (const Window& w : windows) {
    if (w.element == &e) return false;  // the ones after it lie below it
    if (w.rect.contains(seen)) return true;
  }
  return false;
}

void FormPainter::Paint(QPainter& p, const Form& form, const QStyle& style, const QWidget* widget,
                        const Element* pressed, const QRectF& area) {
  style_ = &style;
  widget_ = widget;
  pressed_ = pressed;
  world_ = p.worldTransform();
  devicePixelRatio_ = p.deviceTransform().m11() / world_.m11();
  pictures_.BeginPaint();
  const QRectF client(0, 0, kClientWidth, kClientHeight);
  area_ = area.isEmpty() ? client : area & client;
  if (area_.isEmpty()) return;
  const Element& f = *form.Form1;
  PaintPictureBox(p, f, client, client);
}

const CaptionLayout& FormPainter::Caption(const Element& e) const {
  return captions_.For(e, StyleOf(e), language_);
}

// Within a container, labels, shapes and lines lie below buttons and picture boxes, and an
// element earlier in the window's order lies above a later one. What lies outside the area
// being painted, or wholly under a button or picture box, is passed over.
void FormPainter::PaintChildren(QPainter& p, const Element& container, QPointF origin,
                                const Windows& windows, const QRectF& clip) {
  for (bool windowed : {false, true}) {
    for (auto it = container.children.rbegin(); it != container.children.rend(); ++it) {
      const Element& c = **it;
      if (!c.visible || c.kind == Kind::Timer || c.IsWindowed() != windowed) continue;
      const QRectF r = RectAt(c, origin);
      const QRectF seen = Reach(c, r) & clip;
      if (seen.isEmpty() || !seen.intersects(area_) || Covered(windows, c, seen)) continue;
      PaintElement(p, c, r, clip);
    }
  }
}

void FormPainter::PaintElement(QPainter& p, const Element& e, const QRectF& r, const QRectF& clip) {
  // Only what reaches out of its container needs the painter's clip.
  const bool clipped = !clip.contains(Reach(e, r));
  if (clipped) {
    p.save();
    p.setClipRect(clip, Qt::IntersectClip);
  }
  switch (e.kind) {
    case Kind::Label: PaintLabel(p, e, r, clip); break;
    case Kind::Button: PaintButton(p, e, r, clip); break;
    case Kind::PictureBox: PaintPictureBox(p, e, r, clip); break;
    case Kind::Shape: p.fillRect(r, ToQColor(e.backColor)); break;
    case Kind::Line: {
      QPen pen(ToQColor(e.foreColor), 1);
      pen.setCapStyle(Qt::FlatCap);
      p.setPen(pen);
      p.drawLine(r.topLeft(), r.bottomRight());
      break;
    }
    case Kind::Form:
    case Kind::Timer: break;
  }
  if (clipped) p.restore();
}

void FormPainter::PaintLabel(QPainter& p, const Element& e, const QRectF& r, const QRectF& clip) {
  if (!e.transparent) p.fillRect(r, ToQColor(e.backColor));
  PaintCaption(p, e, r.topLeft(), r & clip);
}

void FormPainter::PaintButton(QPainter& p, const Element& e, const QRectF& r, const QRectF& clip) {
  const bool down = &e == pressed_;
  const QRect device = DeviceRect(r);
  const std::optional<QColor> face =
      e.graphical ? std::optional<QColor>(ToQColor(e.backColor)) : std::nullopt;
  DrawDeviceImage(p, device.topLeft(), buttons_.Get(*style_, widget_, device.size(), face, down));
  // A pressed button's caption moves down and right by a pixel.
  PaintCaption(p, e, r.topLeft() + (down ? QPointF(1, 1) : QPointF()), r & clip);
}

void FormPainter::PaintCaption(QPainter& p, const Element& e, QPointF at, const QRectF& clip) {
  const CaptionLayout& caption = Caption(e);
  if (caption.runs.empty()) return;
  const bool clipped = !clip.contains(caption.ink.translated(at));
  if (clipped) {
    p.save();
    p.setClipRect(clip, Qt::IntersectClip);
  }
  p.setPen(&e == recoloured_ ? recolour_ : ToQColor(e.foreColor));
  for (const QGlyphRun& run : caption.runs) p.drawGlyphRun(at, run);
  if (clipped) p.restore();
}

// A picture lies unscaled at the box's top-left corner; the box's background shows where
// neither the picture nor a button or picture box inside it covers the box.
void FormPainter::PaintPictureBox(QPainter& p, const Element& e, const QRectF& r,
                                  const QRectF& clip) {
  const QRectF inside = r & clip;
  Windows windows;
  for (const Element* c : e.children)
    if (c->visible && c->IsWindowed()) windows.push_back({c, RectAt(*c, r.topLeft())});
  QRectF picture;
  if (!e.picture.empty()) picture = QRectF(r.topLeft(), QSizeF(e.picture.width, e.picture.height));
  bool covered = picture.contains(inside);
  for (const Window& w : windows) covered = covered || w.rect.contains(inside);
  if (!covered) p.fillRect(inside, ToQColor(e.backColor));

  const QRectF shown = picture & inside;
  if (!shown.isEmpty()) {
    // The pixels of the picture that show, cut and scaled once to the device pixels they
    // cover.
    const QRect cut = shown.translated(-picture.topLeft()).toAlignedRect() &
                      QRect(0, 0, e.picture.width, e.picture.height);
    const QRect device = DeviceRect(QRectF(picture.topLeft() + cut.topLeft(), cut.size()));
    const QImage image =
        pictures_.Get(QString::fromStdString(e.picture.path),
                      QSize(e.picture.width, e.picture.height), cut, device.size());
    if (!image.isNull()) {
      const bool spills = !inside.contains(QRectF(picture.topLeft() + cut.topLeft(), cut.size()));
      if (spills) {
        p.save();
        p.setClipRect(inside, Qt::IntersectClip);
      }
      DrawDeviceImage(p, device.topLeft(), image);
      if (spills) p.restore();
    }
  }
  PaintChildren(p, e, r.topLeft(), windows, inside);
}

QRect FormPainter::DeviceRect(const QRectF& r) const {
  const QPointF a = world_.map(r.topLeft()) * devicePixelRatio_;
  const QPointF b = world_.map(r.bottomRight()) * devicePixelRatio_;
  const QPoint topLeft(static_cast<int>(std::lround(a.x())), static_cast<int>(std::lround(a.y())));
  const QPoint end(static_cast<int>(std::lround(b.x())), static_cast<int>(std::lround(b.y())));
  return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

// Without the form's scale the image's pixels fall on the device's pixels one to one, and the
// painter copies them instead of scaling them.
void FormPainter::DrawDeviceImage(QPainter& p, QPoint topLeft, const QImage& image) {
  if (image.isNull()) return;
  p.setWorldTransform(QTransform());
  const QRectF target(QPointF(topLeft) / devicePixelRatio_,
                      QSizeF(image.size()) / devicePixelRatio_);
  p.drawImage(target, image, QRectF(image.rect()));
  p.setWorldTransform(world_);
}

}  // namespace np
