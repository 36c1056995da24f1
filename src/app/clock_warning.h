// The stage clock's warning: in its last ten seconds the clock's text turns red and blinks,
// and once the time is up it stays red until the next stage. Only the window draws it; the
// form model keeps its own colours.
#pragma once

#include <QObject>
#include <QTimer>

#include "core/game.h"

namespace np {

class FormCanvas;

inline constexpr int kClockWarningSeconds = 10;

class ClockWarning : public QObject {
 public:
  ClockWarning(FormCanvas& canvas, const Game& game);

  // Follows the game after each entry point.
  void Update();
  // Whether the clock's text is drawn red at this moment.
  bool Red() const { return warning_ && lit_; }

 private:
  void Draw();

  FormCanvas& canvas_;
  const Game& game_;
  QTimer blink_;
  bool warning_ = false;
  bool lit_ = true;
};

}  // namespace np
