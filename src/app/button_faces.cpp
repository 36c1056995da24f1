#include "app/button_faces.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <algorithm>

namespace np {

namespace {
// Enough for every button of a screen in both states at two sizes; a window resized to a new
// scale brings new sizes, and the oldest looks make room for them.
constexpr std::size_t kLooks = 24;
}  // namespace

QImage ButtonFaces::Get(const QStyle& style, const QWidget* widget, QSize size,
                        std::optional<QColor> face, bool sunken) {
  auto hit = std::find_if(looks_.begin(), looks_.end(), [&](const Look& l) {
    return l.size == size && l.face == face && l.sunken == sunken;
  });
  if (hit != looks_.end()) {
    std::rotate(hit, hit + 1, looks_.end());
    return looks_.back().image;
  }
  if (looks_.size() >= kLooks) looks_.erase(looks_.begin());
  looks_.push_back({size, face, sunken, Draw(style, widget, size, face, sunken)});
  return looks_.back().image;
}

QImage ButtonFaces::Draw(const QStyle& style, const QWidget* widget, QSize size,
                         std::optional<QColor> face, bool sunken) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QStyleOptionButton option;
  option.rect = image.rect();
  option.state = QStyle::State_Enabled | (sunken ? QStyle::State_Sunken : QStyle::State_Raised);
  option.palette = widget ? widget->palette() : style.standardPalette();
  if (face) {
    option.palette.setColor(QPalette::Button, *face);
    option.palette.setColor(QPalette::Window, *face);
  }
  QPainter p(&image);
  style.drawControl(QStyle::CE_PushButtonBevel, &option, &p, widget);
  if (face) {
    // A graphical button shows its colour over the whole face, inside the style's frame.
    const int inset = style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, widget) + 1;
    p.fillRect(option.rect.adjusted(inset, inset, -inset, -inset), *face);
  }
  return image;
}

}  // namespace np
