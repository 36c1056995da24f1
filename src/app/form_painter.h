// Paints the form model with a QPainter, in the game's stacking order.
#pragma once

#include <QCache>
#include <QImage>
#include <QPainter>
#include <QString>

#include "core/form.h"

class QStyle;
class QWidget;

namespace np {

// The client area of the window in form pixels (15 twips each): 8000 x 6000 twips.
inline constexpr double kClientWidthTwips = 8000;
inline constexpr double kClientHeightTwips = 6000;
inline constexpr double kClientWidth = kClientWidthTwips / kTwipsPerPixel;
inline constexpr double kClientHeight = kClientHeightTwips / kTwipsPerPixel;

class FormPainter {
 public:
  // Paints the client area. The painter's units are form pixels with the origin at the
  // client area's top-left corner. `pressed` is drawn sunken when it is a button; `widget`
  // gives the style its context and may be null.
  void Paint(QPainter& p, const Form& form, const QStyle& style, const QWidget* widget,
             const Element* pressed = nullptr);
  // Draws the text of label `e` in `colour` instead of its own; null for none. The model keeps
  // its colour.
  void OverrideTextColour(const Element* e, QColor colour) {
    recoloured_ = e;
    recolour_ = colour;
  }

 private:
  void PaintChildren(QPainter& p, const Element& container);
  void PaintElement(QPainter& p, const Element& e);
  void PaintLabel(QPainter& p, const Element& e);
  void PaintButton(QPainter& p, const Element& e);
  void PaintPictureBox(QPainter& p, const Element& e);
  QImage Image(const Picture& picture);

  const QStyle* style_ = nullptr;
  const QWidget* widget_ = nullptr;
  const Element* pressed_ = nullptr;
  const Element* recoloured_ = nullptr;
  QColor recolour_;
  // Decoded pictures by file path, cost in KiB: the pictures of a few screens stay decoded and
  // older ones make room, so memory stays flat over a long game. A file that can't be read
  // gives a null image.
  QCache<QString, QImage> images_{4 * 1024};
};

}  // namespace np
