// The four timers: title animation and automatic advance, the stage clock, the banner's
// jitter and the music watcher. A tick while paused is dropped.
#include <cmath>

#include "core/music_control.h"
#include "journey/journey.h"
#include "shell/shell.h"

namespace np {
namespace {

// Int(Rnd x 100 - 50) with single-precision intermediates: a whole number -50..49.
int Jitter(Game& g) {
  float v = g.pf.Rnd() * 100.0f - 50.0f;
  return static_cast<int>(std::floor(v));
}

}  // namespace

void Timer1_Timer(Game& g) {
  if (g.s.Paused == 1) return;
  if (g.s.TitleAnimStep <= 114) {
    TitleAnimationStep(g);
  } else if (g.s.ScreenMode != mode::kStory && g.s.Tension != 0) {
    Push(g, 0);
  }
}

void Timer2_Timer(Game& g) {
  GameState& s = g.s;
  if (s.Paused == 1 || s.ScreenMode == mode::kStory || s.ScreenMode == mode::kEnding) return;
  if (s.TimeLeft > 0) --s.TimeLeft;
  g.f.Label8->caption = DistanceText(g);
}

void Timer3_Timer(Game& g) {
  if (g.s.Paused == 1) return;
  Element* v = g.f.VLabel;
  v->left = Jitter(g) + g.f.Pic2->width / 2 - v->width / 2;
  v->top = Jitter(g) + g.s.VLabelTop;
}

void Timer4_Timer(Game& g) {
  GameState& s = g.s;
  if (s.Paused == 1) return;
  if (s.MusicPlaying == 1) LoopMusic(g);
  if (!s.PendingMusic.empty()) {
    std::string name = s.PendingMusic;
    PlayMusic(g, name);
    s.PendingMusic.clear();
  }
}

}  // namespace np
