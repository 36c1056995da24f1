// The menu commands outside play: pause, the version box and goodbye.
#include <array>

#include "core/music_control.h"
#include "core/text.h"
#include "shell/shell.h"

namespace np {

void Pause(Game& g) {
  static constexpr std::array<Key, 5> kPauseTexts = {
      "{}「た、タンマ！！」", "タンマ", "{}「ののののののの」", "{}「ちと待って」", "PAUSE"};
  g.s.Paused = 1;
  HaltMusic(g);
  Box(g, HeroLine(g, kPauseTexts[UniformInt(g, 5)]), Say(g, kGameTitle));
  if (g.s.MusicPlaying == 1) ResumeMusic(g);
  g.s.Paused = 0;
}

// The version box leaves the game running behind it.
void VersionBox(Game& g) { Box(g, Say(g, kGameTitle) + "\rver1.03", Say(g, kGameTitle)); }

void GoodNight(Game& g) {
  Box(g, Say(g, "ぐっない☆"), Say(g, kGameTitle));
  ReleaseMidi(g);
}

}  // namespace np
