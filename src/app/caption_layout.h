// Captions laid out once and kept: each element's caption is shaped, wrapped and fitted into
// its box when it changes, and every paint after that draws the prepared glyphs.
#pragma once

#include <QGlyphRun>
#include <QRectF>
#include <QString>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/form.h"
#include "core/game.h"

namespace np {

// Where a caption sits in its box: a label's text starts at the top; a button's (or a tile's)
// is centred between top and bottom.
enum class Placement { Top, Middle };

struct CaptionStyle {
  Qt::Alignment horizontal = Qt::AlignLeft;
  Placement placement = Placement::Top;
  double indent = 0;  // form pixels kept free at the box's left edge
  friend bool operator==(const CaptionStyle&, const CaptionStyle&) = default;
};

// A caption ready to draw, in form pixels relative to its element's top-left corner.
struct CaptionLayout {
  std::vector<QGlyphRun> runs;
  QRectF ink;              // what the glyphs cover; empty for an empty caption
  bool overflows = false;  // even the smallest fitted size reaches outside the box
};

// Lays out the element's caption (lines broken by CR, LF or CR LF, wrapped to the box's
// width) in its font and fits it into its box: when the lines need more room than the box
// has, they first move closer together, then the font gets smaller.
CaptionLayout LayOutCaption(const Element& e, const CaptionStyle& style, Language language);

// The layouts of a form's captions, one for each element: an element's layout is made again
// only when its caption, font, box, alignment or the edition's faces change.
class CaptionLayouts {
 public:
  const CaptionLayout& For(const Element& e, const CaptionStyle& style, Language language);

 private:
  struct Slot {
    std::string caption, fontName;
    double fontSize = 0, width = -1, height = -1;
    bool fontBold = false, fontItalic = false;
    CaptionStyle style;
    Language language = Language::Japanese;
    CaptionLayout layout;
  };
  std::unordered_map<const Element*, Slot> slots_;
};

}  // namespace np
