// The event machine: one step of the running event per press, found by the event's kind and
// name in one table.
#include <cassert>
#include <cstdio>

#include "battle/battle.h"
#include "journey/journey.h"
#include "panels/panels.h"

namespace np {
namespace {

struct EventStep {
  const char* kind;
  const char* name;
  StepProcedure run;
};

// A panel's event is named after the panel; the catalogue finds its steps.
constexpr EventStep kEvents[] = {
    {ev::kStageStatus, ev::kOpeningEnd, OpeningEvent},
    {ev::kStageStatus, ev::kStageClear, StageClearEvent},
    {ev::kBattle, ev::kEncounter, Encounter},
    {ev::kBattle, ev::kHeroTurn, HeroTurn},
    {ev::kBattle, ev::kHeroAttack, HeroAttack},
    {ev::kBattle, ev::kEnemyTurn, EnemyTurn},
    {ev::kBattle, ev::kBattleWon, BattleWon},
    {ev::kBattle, ev::kBattleLost, BattleLost},
};

StepProcedure FindStep(const GameState& s) {
  if (s.EventKind == ev::kPanelInBattle || s.EventKind == ev::kPanelInWalk)
    return PanelSteps(s.EventName);
  for (const EventStep& e : kEvents) {
    if (s.EventKind == e.kind && s.EventName == e.name) return e.run;
  }
  return nullptr;
}

// No event of the game is missing from the table, so an unknown one is a programming error
// (or a value set from outside by the scripted runner): it runs nothing.
void UnknownEvent(const GameState& s) {
  assert(!"an event missing from the event table");
  static bool told = false;
  if (told) return;
  told = true;
  std::fprintf(stderr, "n_petl: no event \"%s\" of kind \"%s\"; nothing runs\n",
               s.EventName.c_str(), s.EventKind.c_str());
}

}  // namespace

void RunEvent(Game& g) {
  GameState& s = g.s;
  if (StepProcedure step = FindStep(s)) {
    step(g);
  } else if (!s.EventKind.empty()) {
    UnknownEvent(s);
  }
  if (s.EventStop == 1) {
    s.EventStop = 0;
  } else {
    // A step counter past the Integer range would only come from an endless event; stop there.
    if (s.EventStep < INT16_MAX) ++s.EventStep;
  }
}

void UsePanel(Game& g, Byte code) {
  GameState& s = g.s;
  s.EventKind = s.ScreenMode == mode::kWalking ? ev::kPanelInWalk : ev::kPanelInBattle;
  s.ScreenMode = mode::kEventRunning;
  s.EventName = PanelName(code);
  s.EventStep = 0;
  RunEvent(g);
}

}  // namespace np
