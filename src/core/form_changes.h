// What changed on screen: a front end keeps one FormChanges beside the form and asks it, after
// each entry point, which parts of the client area show something new. An entry point that
// changes nothing anybody sees (most timer ticks) gives nothing to paint.
#pragma once

#include <vector>

#include "core/form.h"

namespace np {

// A rectangle of the client area in twips.
struct Area {
  double left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const Area&, const Area&) = default;
};

class FormChanges {
 public:
  // Takes the form as it looks now as what is on screen.
  explicit FormChanges(const Form& form);

  // The areas to paint again since the last call: where each element whose look changed was
  // shown and where it is shown now. Elements hidden before and after are passed over.
  std::vector<Area> Take();

 private:
  // Every property of an element that the window paints, as last taken.
  struct Look {
    bool shown = false;
    Area area;
    std::string caption;
    Rgb foreColor, backColor;
    std::string fontName;
    double fontSize = 0;
    bool fontBold = false, fontItalic = false;
    Align alignment = Align::Left;
    bool transparent = false, graphical = false;
    std::string picture;
  };

  static bool Same(const Look& look, const Element& e, bool shown, const Area& area);
  static Look LookOf(const Element& e, bool shown, const Area& area);

  const Form& form_;
  std::vector<Look> looks_;  // in the order of Form::All()
};

// Where an element lies in the client area, in twips.
Area AreaOf(const Element& e);

}  // namespace np
