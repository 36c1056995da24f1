#include "core/game.h"

#include <cmath>

#include "music/cls_midi.h"

namespace np {

Game::Game(Platform& platform) : pf(platform) {}

Game::~Game() = default;

void EndProgram(Game& g, ExitStatus status) {
  if (!g.ended) {
    g.ended = true;
    g.pf.Quit(status);
  }
  throw ProgramEnd{};
}

int UniformInt(Game& g, int n) {
  if (n <= 0) return 0;
  float product = g.pf.Rnd() * static_cast<float>(n);
  int k = static_cast<int>(std::floor(product));
  // A draw just below 1 can round up to n in single precision; keep it in range.
  return k >= n ? n - 1 : (k < 0 ? 0 : k);
}

BoxAnswer Box(Game& g, const std::string& text, const std::string& caption, BoxButtons buttons,
              BoxIcon icon) {
  BoxAnswer answer = g.pf.MessageBox(text, caption, buttons, icon);
  if (g.ended) throw ProgramEnd{};
  return answer;
}

}  // namespace np
