#include "app/form_painter.h"

#include <algorithm>

#include <QStyle>
#include <QStyleOptionButton>
#include <QTextOption>
#include <QWidget>
#include <vector>

#include "app/fonts.h"

namespace np {

namespace {

QColor ToQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

QRectF Bounds(const Element& e) {
  return QRectF(0, 0, e.width / kTwipsPerPixel, e.height / kTwipsPerPixel);
}

// A caption as the game writes it: CR (or CR LF) starts a new line.
QString CaptionText(const std::string& caption) {
  QString text = QString::fromStdString(caption);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  return text;
}

Qt::Alignment Horizontal(Align a) {
  switch (a) {
    case Align::Center: return Qt::AlignHCenter;
    case Align::Right: return Qt::AlignRight;
    case Align::Left: break;
  }
  return Qt::AlignLeft;
}

// Draws text into the element's box, wrapped to its width and clipped to it.
void DrawText(QPainter& p, const Element& e, Qt::Alignment alignment, QColor colour) {
  p.save();
  const QRectF box = Bounds(e);
  p.setClipRect(box, Qt::IntersectClip);
  p.setFont(FormFont(e));
  p.setPen(colour);
  QTextOption option(alignment);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  p.drawText(box, CaptionText(e.caption), option);
  p.restore();
}

}  // namespace

void FormPainter::Paint(QPainter& p, const Form& form, const QStyle& style, const QWidget* widget,
                        const Element* pressed) {
  style_ = &style;
  widget_ = widget;
  pressed_ = pressed;
  const Element& f = *form.Form1;
  p.save();
  QRectF client(0, 0, kClientWidth, kClientHeight);
  p.setClipRect(client, Qt::IntersectClip);
  p.fillRect(client, ToQColor(f.backColor));
  PaintChildren(p, f);
  p.restore();
}

// Within a container, labels, shapes and lines lie below buttons and picture boxes, and an
// element earlier in the window's order lies above a later one.
void FormPainter::PaintChildren(QPainter& p, const Element& container) {
  for (bool windowed : {false, true}) {
    for (auto it = container.children.rbegin(); it != container.children.rend(); ++it) {
      const Element& c = **it;
      if (c.visible && c.kind != Kind::Timer && c.IsWindowed() == windowed) PaintElement(p, c);
    }
  }
}

void FormPainter::PaintElement(QPainter& p, const Element& e) {
  p.save();
  p.translate(e.left / kTwipsPerPixel, e.top / kTwipsPerPixel);
  switch (e.kind) {
    case Kind::Label: PaintLabel(p, e); break;
    case Kind::Button: PaintButton(p, e); break;
    case Kind::PictureBox: PaintPictureBox(p, e); break;
    case Kind::Shape: p.fillRect(Bounds(e), ToQColor(e.backColor)); break;
    case Kind::Line: {
      QPen pen(ToQColor(e.foreColor), 1);
      pen.setCapStyle(Qt::FlatCap);
      p.setPen(pen);
      p.drawLine(QPointF(0, 0), QPointF(e.width / kTwipsPerPixel, e.height / kTwipsPerPixel));
      break;
    }
    case Kind::Form:
    case Kind::Timer: break;
  }
  p.restore();
}

void FormPainter::PaintLabel(QPainter& p, const Element& e) {
  if (!e.transparent) p.fillRect(Bounds(e), ToQColor(e.backColor));
  DrawText(p, e, Horizontal(e.alignment) | Qt::AlignTop,
           &e == recoloured_ ? recolour_ : ToQColor(e.foreColor));
}

void FormPainter::PaintButton(QPainter& p, const Element& e) {
  const bool down = &e == pressed_;
  QStyleOptionButton option;
  option.rect = Bounds(e).toRect();
  option.state = QStyle::State_Enabled | (down ? QStyle::State_Sunken : QStyle::State_Raised);
  option.palette = widget_ ? widget_->palette() : style_->standardPalette();
  if (e.graphical) {
    // A graphical button shows its background colour over the whole face.
    const QColor face = ToQColor(e.backColor);
    option.palette.setColor(QPalette::Button, face);
    option.palette.setColor(QPalette::Window, face);
  }
  style_->drawControl(QStyle::CE_PushButtonBevel, &option, &p, widget_);
  if (e.graphical) {
    const int inset = style_->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, widget_) + 1;
    p.fillRect(option.rect.adjusted(inset, inset, -inset, -inset), ToQColor(e.backColor));
  }
  p.save();
  if (down) p.translate(1, 1);
  DrawText(p, e, Qt::AlignCenter, ToQColor(e.foreColor));
  p.restore();
}

void FormPainter::PaintPictureBox(QPainter& p, const Element& e) {
  const QRectF bounds = Bounds(e);
  p.setClipRect(bounds, Qt::IntersectClip);
  p.fillRect(bounds, ToQColor(e.backColor));
  if (!e.picture.empty()) {
    const QImage image = Image(e.picture);
    if (!image.isNull()) p.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size())), image);
  }
  PaintChildren(p, e);
}

QImage FormPainter::Image(const Picture& picture) {
  const QString path = QString::fromStdString(picture.path);
  if (const QImage* cached = images_.object(path)) return *cached;
  QImage image(path);
  // QImage shares its pixels, so the copy kept in the cache costs nothing extra.
  images_.insert(path, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
  return image;
}

}  // namespace np
