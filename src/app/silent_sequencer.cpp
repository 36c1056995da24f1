#include "app/silent_sequencer.h"

#include <filesystem>
#include <limits>

namespace np {

bool SilentSequencer::Open(const std::string& path) {
  std::error_code error;
  open_ = std::filesystem::is_regular_file(path, error);
  mode_ = open_ ? Mode::Stopped : Mode::NotReady;
  position_ = 0;
  return open_;
}

void SilentSequencer::Close() {
  open_ = false;
  mode_ = Mode::NotReady;
  position_ = 0;
}

void SilentSequencer::Play() {
  if (!open_ || mode_ == Mode::Playing) return;
  since_ = Clock::now();
  mode_ = Mode::Playing;
}

void SilentSequencer::Stop() {
  if (!open_) return;
  position_ = Position();
  mode_ = Mode::Stopped;
}

void SilentSequencer::Pause() {
  if (!open_) return;
  position_ = Position();
  mode_ = Mode::Paused;
}

void SilentSequencer::Resume() { Play(); }

void SilentSequencer::Seek(long position) {
  position_ = position;
  since_ = Clock::now();
}

long SilentSequencer::Position() {
  if (mode_ != Mode::Playing) return position_;
  const auto ran = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - since_);
  return position_ + static_cast<long>(ran.count());
}

long SilentSequencer::Length() { return open_ ? std::numeric_limits<long>::max() : 0; }

Sequencer::Mode SilentSequencer::CurrentMode() { return mode_; }

}  // namespace np
