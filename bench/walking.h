// The screen the timings walk on: a new game on its first walking screen with no event
// running, as the player reaches it.
#pragma once

#include <benchmark/benchmark.h>

#include "core/game.h"
#include "shell/entry.h"

namespace np::bench {

// Start, skip the opening story, then press through the stage's opening lines. False, with the
// benchmark skipped, when the program folder lacks the game's data.
inline bool StartWalking(Game& g, benchmark::State& state) {
  Form_Load(g);
  Click(g, *g.f.Command2);
  Click(g, *g.f.Command4);
  for (int press = 0; press < 20 && !g.s.EventKind.empty(); ++press) Click(g, *g.f.Command1[0]);
  if (!g.ended && g.s.ScreenMode == 0 && g.s.EventKind.empty()) return true;
  state.SkipWithError("no walking screen: the program folder lacks the game's data");
  return false;
}

}  // namespace np::bench
