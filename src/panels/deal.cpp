// Dealing the hand of five panels from the panels in play.
#include <algorithm>

#include "panels/panels.h"

namespace np {

namespace {

// The highest code the current tension lets into the deal.
int HighestDealtCode(const Game& g) { return std::min(g.s.Tension + 10, kPanelCodes); }

void EmptySlot(Game& g, int slot) {
  g.s.Hand[slot] = 0;
  g.f.Panel[slot]->caption.clear();
  g.f.Panel[slot]->visible = false;
}

}  // namespace

void FillDrawPool(Game& g) {
  g.s.DrawPool.fill(0);
  for (int c = 1; c <= HighestDealtCode(g); ++c) g.s.DrawPool[c] = g.s.StagePanels[c];
}

// A weighted draw without replacement. Counts below 1 hold no panel; a pool with none left
// (a loaded game may own fewer panels than the hand has slots) leaves the slot empty.
void DrawPanel(Game& g, int slot) {
  int total = 0;
  for (int c = 1; c <= kPanelCodes; ++c) total += std::max<int>(g.s.DrawPool[c], 0);
  if (total <= 0) {
    EmptySlot(g, slot);
    return;
  }
  int r = UniformInt(g, total) + 1;
  int code = 0;
  for (int c = 1; c <= kPanelCodes; ++c) {
    if (g.s.DrawPool[c] <= 0) continue;
    r -= g.s.DrawPool[c];
    if (r <= 0) {
      code = c;
      break;
    }
  }
  g.s.DrawPool[code] -= 1;
  g.s.Hand[slot] = static_cast<Byte>(code);
  g.f.Panel[slot]->caption = PanelCaption(g, code);
  g.f.Panel[slot]->visible = true;
}

// The copy of an empty slot stays empty and hidden.
void CopyPanel(Game& g, int from, int to) {
  g.s.Hand[to] = g.s.Hand[from];
  g.f.Panel[to]->caption = g.f.Panel[from]->caption;
  g.f.Panel[to]->visible = g.s.Hand[from] != 0;
}

void DealHand(Game& g) {
  FillDrawPool(g);
  if (g.s.Tension >= 5) {
    // Stampede: one panel fills the whole hand.
    DrawPanel(g, 0);
    for (int slot = 1; slot < kHandSlots; ++slot) CopyPanel(g, 0, slot);
  } else {
    for (int slot = 0; slot < kHandSlots; ++slot) DrawPanel(g, slot);
  }
}

void HidePanels(Game& g) {
  for (Element* panel : g.f.Panel) panel->visible = false;
}

}  // namespace np
