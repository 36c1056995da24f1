// The widget that shows the form: it paints the form model scaled to its size, keeping the
// aspect ratio (black bars fill the rest), and turns mouse input into elements. After an entry
// point it paints again only the parts of the form whose look changed.
#pragma once

#include <QPointF>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/form_painter.h"
#include "core/form_changes.h"

namespace np {

class FormCanvas : public QWidget {
 public:
  explicit FormCanvas(const Form& form, QWidget* parent = nullptr);

  // The size the canvas asks for: the client area at a whole scale.
  void SetPreferredScale(int scale);
  QSize sizeHint() const override;

  // Widget pixels per form pixel, and where the client area's top-left corner lies.
  double Scale() const;
  QPointF Offset() const;
  // A widget point in twips of the client area; nothing outside it.
  std::optional<QPointF> ToTwips(QPointF widgetPoint) const;
  // The widget point of a point of the client area in twips.
  QPointF ToWidget(double x, double y) const;

  // Schedules a paint of what changed on the form since the last call; nothing when nothing
  // anybody sees changed.
  void ShowChanges();

  const FormPainter& painter() const { return painter_; }

  // Draws the captions with the faces of `language`'s edition.
  void SetLanguage(Language language);

  // Draws label `e`'s text in `colour` instead of its own; null for none.
  void OverrideTextColour(const Element* e, QColor colour);

  // A press and release on the same element.
  std::function<void(Element&)> onClick;
  // The mouse moved over an element.
  std::function<void(Element&)> onMove;
  // Paints over the form, in form pixels from the client area's top-left corner, at most
  // kPaintOverReach form pixels outside the element it marks (a key hint astride its edge).
  std::function<void(QPainter&)> paintOver;
  static constexpr double kPaintOverReach = 6;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Element* ElementAt(QPointF widgetPoint) const;
  // The widget pixels an area of the client area covers, with a pixel's margin for the
  // smoothed edges of scaled text and pictures, and room for what paints over it.
  QRect WidgetRect(const Area& area) const;
  void SetPressed(Element* e);

  const Form& form_;
  FormPainter painter_;
  FormChanges changes_;
  int preferredScale_ = 1;
  Element* pressed_ = nullptr;
  const Element* overridden_ = nullptr;  // the label drawn in another colour
};

}  // namespace np
