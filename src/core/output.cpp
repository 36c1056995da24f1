// The message log (twenty lines written as a ring), the trembling banner and the picture area.
#include "core/output.h"

#include <fmt/format.h>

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

std::string StageText(Byte stageNo) {
  return stageNo >= kAnotherStage ? std::string("Another") : fmt::format("{}", stageNo);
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

void ShowPicture(Game& g, Element& box) {
  Element* m = g.f.PicM;
  m->visible = false;
  SetPicture(*m, box.picture);
  m->left = (g.f.Pic2->width - m->width) / 2;
  m->top = (g.f.Pic2->height - m->height) / 2;
  m->visible = true;
}

void HidePicture(Game& g) { g.f.PicM->visible = false; }

}  // namespace np
