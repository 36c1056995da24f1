// The event machine: one step of the running event per press.
#include "battle/battle.h"
#include "journey/journey.h"
#include "panels/panels.h"

namespace np {

void RunEvent(Game& g) {
  GameState& s = g.s;
  const std::string& kind = s.EventKind;
  if (kind == ev::kStageStatus) StageStatusEvent(g);
  else if (kind == ev::kBattle) BattleEvent(g);
  else if (kind == ev::kPanelInBattle || kind == ev::kPanelInWalk) PanelEvent(g);
  if (s.EventStop == 1) {
    s.EventStop = 0;
  } else {
    // A step counter past the Integer range would only come from an endless event; stop there.
    if (s.EventStep < INT16_MAX) ++s.EventStep;
  }
}

void EndEvent(Game& g) {
  g.s.EventStep = 0;
  g.s.EventStop = 1;
}

void StartEvent(Game& g, const std::string& kind, const std::string& name) {
  g.s.EventKind = kind;
  g.s.EventName = name;
  EndEvent(g);
}

void UsePanel(Game& g, Byte code) {
  GameState& s = g.s;
  s.EventKind = s.ScreenMode == 0 ? ev::kPanelInWalk : ev::kPanelInBattle;
  s.ScreenMode = 2;
  s.EventName = PanelName(code);
  s.EventStep = 0;
  RunEvent(g);
}

}  // namespace np
