// The message log (twenty lines written as a ring) and the trembling banner.
#include "journey/journey.h"

namespace np {

void AddLog(Game& g, const std::string& text) {
  GameState& s = g.s;
  int line = s.LogLine % 20;  // a line number from outside the ring still lands in it
  g.f.Label1[line]->caption = text;
  // The eight lines after the newest stay empty, so the eye finds the newest line.
  g.f.Label1[(line + 8) % 20]->caption.clear();
  s.LogLine = static_cast<Byte>((line + 1) % 20);
  g.pf.OnLog(text);
}

void ShowBanner(Game& g, const std::string& text, Byte size, Rgb colour, Byte position) {
  Element* v = g.f.VLabel;
  v->caption = text;
  v->foreColor = colour;
  v->visible = true;
  v->fontSize = size;
  g.s.VLabelTop = position <= 9 ? static_cast<Integer>(position * 600)
                                : static_cast<Integer>(g.f.Pic2->height - 300);
  v->top = g.s.VLabelTop;
  g.f.Timer3->enabled = true;
}

void HideBanner(Game& g) {
  g.f.VLabel->visible = false;
  g.f.Timer3->enabled = false;
}

}  // namespace np
