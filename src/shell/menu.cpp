// The menu commands outside play: pause, the version box and goodbye.
#include <array>

#include "core/music_control.h"
#include "shell/shell.h"

namespace np {

void Pause(Game& g) {
  static constexpr std::array<const char*, 5> kPauseTexts = {
      "スターダスト「た、タンマ！！」", "タンマ", "スターダスト「ののののののの」",
      "スターダスト「ちと待って」", "PAUSE"};
  g.s.Paused = 1;
  HaltMusic(g);
  Box(g, kPauseTexts[UniformInt(g, 5)], kGameTitle);
  if (g.s.MusicPlaying == 1) ResumeMusic(g);
  g.s.Paused = 0;
}

// The version box leaves the game running behind it.
void VersionBox(Game& g) { Box(g, std::string(kGameTitle) + "\rver1.03", kGameTitle); }

void GoodNight(Game& g) {
  Box(g, "ぐっない☆", kGameTitle);
  ReleaseMidi(g);
}

}  // namespace np
