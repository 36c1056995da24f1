/*
 * Update turns the time left into two flags, whether to warn and whether to blink. The blink timer
 * then flips lit_, and each Draw passes the clock label, or null, to the canvas as the element to
 * draw red.
 */
#include "app/clock_warning.h"

#include "app/form_canvas.h"

namespace np {

namespace {

constexpr int kBlinkMs = 500;
const QColor kWarningRed(255, 0, 0);

}  // namespace

ClockWarning::ClockWarning(FormCanvas& canvas, const Game& game)
    : QObject(&canvas), canvas_(canvas), game_(game) {
  blink_.setInterval(kBlinkMs);
  connect(&blink_, &QTimer::timeout, this, [this] {
    lit_ = !lit_;
    Draw();
  });
}

void ClockWarning::Update() {
  const Element& clock = *game_.f.Label8;
  const bool warning = Shown(clock) && game_.s.TimeLeft <= kClockWarningSeconds;
  const bool blinking = warning && game_.s.TimeLeft > 0;
  warning_ = warning;
  // Resetting lit_ at each switch keeps the text red once the time is up and blinking stops.
  if (blinking != blink_.isActive()) {
    lit_ = true;
    if (blinking)
      blink_.start();
    else
      blink_.stop();
  }
  Draw();
}

void ClockWarning::Draw() {
  canvas_.OverrideTextColour(Red() ? game_.f.Label8 : nullptr, kWarningRed);
}

}  // namespace np
