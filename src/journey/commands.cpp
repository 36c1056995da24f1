// The two command buttons, the commands of no other subsystem and the speed of automatic
// play.
#include "core/text.h"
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
    case mode::kWalking:
      b0->caption = Say(g, "すすむ");
      b1->caption = PanelCaption(g, panel::kRest);
      g.secondCommand = panel::kRest;
      show1 = true;
      break;
    case mode::kBattleCommand:
      b0->caption = Say(g, "戦う");
      b1->caption = PanelCaption(g, panel::kEscape);
      g.secondCommand = panel::kEscape;
      show1 = true;
      break;
    case mode::kEventRunning: b0->caption = Say(g, "≫"); break;
    case mode::kStory:
      b0->caption = Say(g, "≫");
      show1 = false;
      break;
    case mode::kEnding:
      show0 = false;
      show1 = false;
      break;
    default: break;
  }
  if (ChosenPanelReady(g)) {
    b0->caption = PanelCaption(g, s.ChosenPanel);
    show1 = false;
    HidePanels(g);
  }
  if (s.ScreenMode <= mode::kEventRunning) {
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
  if (s.ScreenMode == mode::kWalking || s.ScreenMode == mode::kBattleCommand) {
    UsePanel(g, code);
    DealHand(g);
  } else if (s.ScreenMode == mode::kEventRunning) {
    g.f.Command1[1]->visible = false;
    s.ChosenPanel = code;
    s.PanelPending = 1;
  }
}

}  // namespace

void Rest(Game& g) { UseOrReserve(g, panel::kRest); }

void Escape(Game& g) { UseOrReserve(g, panel::kEscape); }

void Fight(Game& g) {
  g.s.ScreenMode = mode::kEventRunning;
  g.s.EventName = ev::kHeroAttack;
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

}  // namespace np
