/*
 * Keeps a sequencer's whole state in memory: Open reads only the file's timing for its length in
 * milliseconds, the play commands move the mode between NotReady, Stopped, Playing and Paused, and
 * AdvanceTime is the only thing that moves the position. Open calls Close first, so a failed Open
 * leaves nothing open and the mode NotReady.
 */
#include "music/virtual_sequencer.h"

#include <algorithm>

#include "music/midi_file.h"

namespace np {

bool VirtualSequencer::Open(const std::string& path) {
  Close();
  auto timing = ReadMidiTiming(path);
  if (!timing) return false;
  path_ = path;
  length_ = timing->ms;
  mode_ = Mode::Stopped;
  return true;
}

void VirtualSequencer::Close() {
  path_.clear();
  length_ = 0;
  position_ = 0;
  mode_ = Mode::NotReady;
}

void VirtualSequencer::Play() {
  if (mode_ != Mode::NotReady) mode_ = Mode::Playing;
}

void VirtualSequencer::Stop() {
  if (mode_ != Mode::NotReady) mode_ = Mode::Stopped;
}

void VirtualSequencer::Pause() {
  if (mode_ == Mode::Playing) mode_ = Mode::Paused;
}

// Resume plays from Stopped as well as from Paused.
void VirtualSequencer::Resume() { Play(); }

void VirtualSequencer::Seek(long position) {
  // Seeks beyond either end land on 0 or on the length.
  if (mode_ != Mode::NotReady) position_ = std::clamp(position, 0L, length_);
}

long VirtualSequencer::Position() { return position_; }

long VirtualSequencer::Length() { return length_; }

Sequencer::Mode VirtualSequencer::CurrentMode() { return mode_; }

void VirtualSequencer::AdvanceTime(long ms) {
  if (mode_ != Mode::Playing || ms <= 0) return;
  // The remaining time is compared before adding, so the sum cannot overflow: length 1000,
  // position 900, ms 150 gives 1000.
  position_ = length_ - position_ <= ms ? length_ : position_ + ms;
}

}  // namespace np
