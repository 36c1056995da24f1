// Buttons as the platform's style draws them, in the game's face colours: each look is drawn
// once at the size the screen shows it, so it stays sharp at every scale, and then kept.
#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <optional>
#include <vector>

class QStyle;
class QWidget;

namespace np {

class ButtonFaces {
 public:
  // A button `size` device pixels large, raised or `sunken`, its face in `face` or, without
  // one, in the style's own colours.
  QImage Get(const QStyle& style, const QWidget* widget, QSize size, std::optional<QColor> face,
             bool sunken);

 private:
  struct Look {
    QSize size;
    std::optional<QColor> face;
    bool sunken = false;
    QImage image;
  };
  static QImage Draw(const QStyle& style, const QWidget* widget, QSize size,
                     std::optional<QColor> face, bool sunken);

  std::vector<Look> looks_;  // most recently used last
};

}  // namespace np
