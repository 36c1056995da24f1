/*
 * Drives a VirtualSequencer with the wall clock: each call first hands it the whole milliseconds
 * passed since the last catch-up, so positions and the ends of pieces follow real time while
 * nothing sounds.
 */
#include "app/silent_sequencer.h"

namespace np {

void SilentSequencer::CatchUp() {
  const Clock::time_point now = Clock::now();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now - last_).count();
  // Under one whole millisecond nothing passes; the steady clock never runs back.
  if (ms <= 0) return;
  piece_.AdvanceTime(static_cast<long>(ms));
  // last_ moves on by the counted milliseconds, not up to now, so that a leftover fraction carries
  // over: 2.7 ms passes 2 and keeps 0.7.
  last_ += std::chrono::milliseconds(ms);
}

bool SilentSequencer::Open(const std::string& path) {
  CatchUp();
  return piece_.Open(path);
}

void SilentSequencer::Close() {
  CatchUp();
  piece_.Close();
}

void SilentSequencer::Play() {
  CatchUp();
  piece_.Play();
}

void SilentSequencer::Stop() {
  CatchUp();
  piece_.Stop();
}

void SilentSequencer::Pause() {
  CatchUp();
  piece_.Pause();
}

void SilentSequencer::Resume() {
  CatchUp();
  piece_.Resume();
}

void SilentSequencer::Seek(long position) {
  CatchUp();
  piece_.Seek(position);
}

long SilentSequencer::Position() {
  CatchUp();
  return piece_.Position();
}

// The length does not depend on elapsed time, so no catch-up is needed.
long SilentSequencer::Length() { return piece_.Length(); }

Sequencer::Mode SilentSequencer::CurrentMode() {
  CatchUp();
  return piece_.CurrentMode();
}

}  // namespace np
