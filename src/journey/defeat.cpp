// Defeat: the hero's end, the game-over lines and the way back to the title.
#include <string>

#include "core/events.h"
#include "core/output.h"
#include "core/text.h"
#include "journey/journey.h"

namespace np {

void BattleLost(Game& g) {
  const Integer step = g.s.EventStep;
  if (step == 0) {
    AddLog(g, HeroLine(g, "{}は星クズになった、"));
  } else if (step == 1) {
    AddLog(g, Say(g, "そして宇宙に散り、消えた。"));
  } else if (step >= 2 && step <= 19) {
    ShowPicture(g, *g.f.Pics[1]);
    AddLog(g, Say(g, "ＧＡＭＥ  ＯＶＥＲ"));
  } else if (step == 20) {
    スタート(g);
    EndEvent(g);
  }
}

}  // namespace np
