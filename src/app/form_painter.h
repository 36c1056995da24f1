// Paints the form model with a QPainter, in the game's stacking order. What a paint needs
// again and again is prepared once and kept: captions laid out, pictures decoded at the size
// they are drawn, buttons drawn in each face colour.
#pragma once

#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <QVarLengthArray>

#include "app/button_faces.h"
#include "app/caption_layout.h"
#include "app/picture_cache.h"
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
  // Paints the client area, or only what reaches into `area` (form pixels) when it is given.
  // The painter's units are form pixels with the origin at the client area's top-left corner.
  // `pressed` is drawn sunken when it is a button; `widget` gives the style its context and
  // may be null.
  void Paint(QPainter& p, const Form& form, const QStyle& style, const QWidget* widget,
             const Element* pressed = nullptr, const QRectF& area = QRectF());
  // Draws the text of label `e` in `colour` instead of its own; null for none. The model keeps
  // its colour. False when that is what it drew already.
  bool OverrideTextColour(const Element* e, QColor colour) {
    if (e == recoloured_ && (!e || colour == recolour_)) return false;
    recoloured_ = e;
    recolour_ = colour;
    return true;
  }

  // The edition whose faces draw the captions. False when it is the one drawn already.
  bool SetLanguage(Language language) {
    if (language == language_) return false;
    language_ = language;
    return true;
  }

  // The caption of a label or button as it is painted, relative to the element's top-left
  // corner in form pixels.
  const CaptionLayout& Caption(const Element& e) const;

  const PictureCache& pictures() const { return pictures_; }

 private:
  // The buttons and picture boxes of a container, which lie above its other elements; an
  // earlier one lies above a later one.
  struct Window {
    const Element* element;
    QRectF rect;
  };
  using Windows = QVarLengthArray<Window, 8>;
  static bool Covered(const Windows& windows, const Element& e, const QRectF& seen);

  void PaintChildren(QPainter& p, const Element& container, QPointF origin,
                     const Windows& windows, const QRectF& clip);
  void PaintElement(QPainter& p, const Element& e, const QRectF& r, const QRectF& clip);
  void PaintLabel(QPainter& p, const Element& e, const QRectF& r, const QRectF& clip);
  void PaintButton(QPainter& p, const Element& e, const QRectF& r, const QRectF& clip);
  void PaintPictureBox(QPainter& p, const Element& e, const QRectF& r, const QRectF& clip);
  void PaintCaption(QPainter& p, const Element& e, QPointF at, const QRectF& clip);
  // Draws an image of device pixels with its top-left corner at the device pixel `topLeft`.
  void DrawDeviceImage(QPainter& p, QPoint topLeft, const QImage& image);
  // The device pixels a rectangle of form pixels covers.
  QRect DeviceRect(const QRectF& r) const;

  const QStyle* style_ = nullptr;
  const QWidget* widget_ = nullptr;
  const Element* pressed_ = nullptr;
  const Element* recoloured_ = nullptr;
  QColor recolour_;
  Language language_ = Language::Japanese;
  QRectF area_;
  QTransform world_;
  qreal devicePixelRatio_ = 1;
  mutable CaptionLayouts captions_;  // a cache: laying out changes nothing seen
  ButtonFaces buttons_;
  // Capped in bytes, so that memory stays flat over a long game: the pictures of a few screens
  // stay decoded and older ones make room.
  PictureCache pictures_{8 * 1024 * 1024};
};

}  // namespace np
