/*
 * Runs the Sequencer commands over a FluidOutput that a background thread opens, keeping all
 * command state under one mutex. Commands given before set-up ends only change mode_, position_
 * and gain_, which SetUp applies when it finishes. playback_ exists only while a piece plays, and
 * StopPlayback copies its position back before dropping it, so mode_ and position_ stay the
 * sequencer's own record.
 */
#include "music/fluid_sequencer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "music/fluid_quiet.h"
#include "music/fluid_silent.h"

namespace np {

FluidSequencer::FluidSequencer(FluidOptions options)
    : setup_([this, options = std::move(options)] { SetUp(options); }) {}

FluidSequencer::~FluidSequencer() {
  // Joining first means SetUp is finished with the members before they are reset.
  setup_.join();
  std::lock_guard lock(mutex_);
  playback_.reset();
  output_.reset();
}

void FluidSequencer::SetUp(const FluidOptions& options) {
  SilenceSoundLibraries();
  std::string problem;
  // The slow open runs without the lock, so commands from other threads go through meanwhile.
  std::unique_ptr<FluidOutput> output = OpenFluidOutput(options, problem);
  if (!problem.empty()) TellWhyMusicIsSilent(problem);
  std::lock_guard lock(mutex_);
  output_ = std::move(output);
  problem_ = std::move(problem);
  if (output_ && gain_) output_->SetGain(*gain_);
  ready_ = true;
  // A Play given during set-up only set mode_; it starts here, from the stored position.
  if (mode_ == Mode::Playing) StartPlayback();
  ready_changed_.notify_all();
}

bool FluidSequencer::WaitUntilReady(int timeout_ms) {
  std::unique_lock lock(mutex_);
  return ready_changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                 [this] { return ready_; });
}

std::string FluidSequencer::Problem() const {
  std::lock_guard lock(mutex_);
  return problem_;
}

void FluidSequencer::SetGain(double gain) {
  std::lock_guard lock(mutex_);
  gain_ = gain;
  if (output_) output_->SetGain(gain);
}

bool FluidSequencer::Open(const std::string& path) {
  // The current piece is closed even when the new path then fails, leaving the sequencer NotReady.
  Close();
  auto timing = ReadMidiTiming(path);
  if (!timing || !fluid_is_midifile(path.c_str())) return false;
  std::lock_guard lock(mutex_);
  path_ = path;
  tempo_ = std::move(timing->tempo);
  length_ = timing->ticks;
  position_ = 0;
  mode_ = Mode::Stopped;
  return true;
}

void FluidSequencer::Close() {
  std::lock_guard lock(mutex_);
  StopPlayback();
  path_.clear();
  tempo_ = {};
  length_ = 0;
  position_ = 0;
  mode_ = Mode::NotReady;
}

void FluidSequencer::Play() {
  std::lock_guard lock(mutex_);
  if (mode_ == Mode::NotReady || mode_ == Mode::Playing) return;
  mode_ = Mode::Playing;
  if (ready_) StartPlayback();
}

void FluidSequencer::Stop() {
  std::lock_guard lock(mutex_);
  if (mode_ == Mode::NotReady) return;
  StopPlayback();
  mode_ = Mode::Stopped;
}

void FluidSequencer::Pause() {
  std::lock_guard lock(mutex_);
  if (mode_ != Mode::Playing) return;
  StopPlayback();
  mode_ = Mode::Paused;
}

// Play goes ahead from Stopped too, so Resume also starts a stopped piece.
void FluidSequencer::Resume() { Play(); }

void FluidSequencer::Seek(long position) {
  std::lock_guard lock(mutex_);
  if (mode_ == Mode::NotReady) return;
  StopPlayback();
  // E.g. with length 1920, Seek(-5) lands at 0 and Seek(5000) at 1920.
  position_ = std::clamp(position, 0L, length_);
  if (mode_ == Mode::Playing && ready_) StartPlayback();
}

long FluidSequencer::Position() {
  std::lock_guard lock(mutex_);
  return CurrentPosition();
}

long FluidSequencer::Length() {
  std::lock_guard lock(mutex_);
  return length_;
}

Sequencer::Mode FluidSequencer::CurrentMode() {
  std::lock_guard lock(mutex_);
  return mode_;
}

void FluidSequencer::StartPlayback() {
  if (output_) playback_ = output_->Play(path_, length_, position_);
  // Where FluidSynth's player cannot start, the piece still keeps its time.
  if (!playback_) playback_ = PlaySilently(tempo_, length_, position_);
}

void FluidSequencer::StopPlayback() {
  if (!playback_) return;
  position_ = CurrentPosition();
  playback_.reset();
}

long FluidSequencer::CurrentPosition() { return playback_ ? playback_->Position() : position_; }

}  // namespace np
