// The two command buttons, the commands of no other subsystem, the speed of automatic play
// and the status display shown or hidden as a whole.
#include "journey/journey.h"
#include "panels/panels.h"

namespace np {

void SetCommands(Game& g) {
  GameState& s = g.s;
  Element* b0 = g.f.Command1[0];
  Element* b1 = g.f.Command1[1];
  bool show0 = true;
  bool show1 = b1->visible;
  switch (s.ScreenMode) {
    case 0:
      b0->caption = "すすむ";
      b1->caption = "ひといき";
      show1 = true;
      break;
    case 1:
      b0->caption = "戦う";
      b1->caption = "逃げる";
      show1 = true;
      break;
    case 2: b0->caption = "≫"; break;
    case 3:
      b0->caption = "≫";
      show1 = false;
      break;
    case 4:
      show0 = false;
      show1 = false;
      break;
    default: break;
  }
  if (ChosenPanelReady(g)) {
    b0->caption = PanelName(s.ChosenPanel);
    show1 = false;
    HidePanels(g);
  }
  if (s.ScreenMode <= 2) {
    // At high tension the automatic advance presses the first button instead of the player.
    if (s.Tension > 1) show0 = false;
    if (s.Tension > 3) show1 = false;
  }
  b0->visible = show0;
  b1->visible = show1;
}

namespace {

// ひといき and 逃げる are panels; pressed during an event they wait for its end.
void UseOrReserve(Game& g, Byte code) {
  GameState& s = g.s;
  HidePanels(g);
  if (s.ScreenMode == 0 || s.ScreenMode == 1) {
    UsePanel(g, code);
    DealHand(g);
  } else if (s.ScreenMode == 2) {
    g.f.Command1[1]->visible = false;
    s.ChosenPanel = code;
    s.PanelPending = 1;
  }
}

}  // namespace

void Rest(Game& g) { UseOrReserve(g, 1); }

void Escape(Game& g) { UseOrReserve(g, 2); }

void Fight(Game& g) {
  g.s.ScreenMode = 2;
  g.s.EventName = "主人公の攻撃";
  g.s.EventStep = 0;
  RunEvent(g);
}

void NextStep(Game& g) { RunEvent(g); }

void SetAutoSpeed(Game& g) {
  static constexpr int kInterval[6] = {0, 3000, 1000, 300, 100, 30};
  Byte t = g.s.Tension;
  if (t >= 1 && t <= 5) g.f.Timer1->interval = kInterval[t];
}

void InitPanelStock(Game& g) {
  static constexpr Integer kNewGame[9] = {0, 5, 5, 2, 1, 1, 1, 2, 5};
  g.s.PanelStock.fill(0);
  for (int code = 1; code <= 8; ++code) g.s.PanelStock[code] = kNewGame[code];
}

void ShowStatus(Game& g, bool visible) {
  Form& f = g.f;
  for (Element* e : {f.Label2, f.Label3, f.Label4, f.Label6, f.Label7, f.Label8, f.Label9,
                     f.Label10, f.Label13, f.Shape2, f.Shape3})
    e->visible = visible;
  for (Element* e : f.Label5) e->visible = visible;
}

}  // namespace np
