#include "music/fluid_sequencer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "music/midi_file.h"

namespace np {

namespace {

// N_PETL_SOUNDFONT when set, else the first General MIDI soundfont the system has.
std::string SoundfontPath() {
  if (const char* chosen = std::getenv("N_PETL_SOUNDFONT"); chosen && *chosen) return chosen;
  for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                           "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                           "/usr/share/soundfonts/FluidR3_GM.sf2"}) {
    std::error_code error;
    if (std::filesystem::exists(path, error)) return path;
  }
  return {};
}

}  // namespace

struct FluidSequencer::Synth {
  ~Synth() {
    if (player) delete_fluid_player(player);
    if (driver) delete_fluid_audio_driver(driver);
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }

  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_audio_driver_t* driver = nullptr;
  fluid_player_t* player = nullptr;  // the piece while it plays; a new one for every start
  long started_at = 0;               // where that player began
};

FluidSequencer::FluidSequencer() : setup_([this] { SetUp(); }) {}

FluidSequencer::~FluidSequencer() {
  setup_.join();
  std::lock_guard lock(mutex_);
  StopPlayer();
  synth_.reset();
}

void FluidSequencer::SetUp() {
  auto s = std::make_unique<Synth>();
  s->settings = new_fluid_settings();
  if (s->settings) {
    fluid_settings_setstr(s->settings, "player.timing-source", "system");
    s->synth = new_fluid_synth(s->settings);
  }
  if (s->synth) {
    std::string soundfont = SoundfontPath();
    if (!soundfont.empty()) fluid_synth_sfload(s->synth, soundfont.c_str(), 1);
    s->driver = new_fluid_audio_driver(s->settings, s->synth);
    if (!s->driver) {
      // No audio device: render into nothing, still in real time, so the music goes on.
      fluid_settings_setstr(s->settings, "audio.driver", "file");
      fluid_settings_setstr(s->settings, "audio.file.name", "/dev/null");
      s->driver = new_fluid_audio_driver(s->settings, s->synth);
    }
  }
  std::lock_guard lock(mutex_);
  if (s->driver) {
    synth_ = std::move(s);
    ready_ = true;
    if (mode_ == Mode::Playing) StartPlayer();
  }
  ready_changed_.notify_all();
}

bool FluidSequencer::WaitUntilReady(int timeout_ms) {
  std::unique_lock lock(mutex_);
  return ready_changed_.wait_for(lock, std::chrono::milliseconds(timeout_ms),
                                 [this] { return ready_; });
}

bool FluidSequencer::Open(const std::string& path) {
  Close();
  auto timing = ReadMidiTiming(path);
  if (!timing || !fluid_is_midifile(path.c_str())) return false;
  std::lock_guard lock(mutex_);
  path_ = path;
  length_ = timing->ticks;
  position_ = 0;
  mode_ = Mode::Stopped;
  return true;
}

void FluidSequencer::Close() {
  std::lock_guard lock(mutex_);
  StopPlayer();
  path_.clear();
  length_ = 0;
  position_ = 0;
  mode_ = Mode::NotReady;
}

void FluidSequencer::Play() {
  std::lock_guard lock(mutex_);
  if (mode_ == Mode::NotReady || mode_ == Mode::Playing) return;
  mode_ = Mode::Playing;
  if (ready_) StartPlayer();
}

void FluidSequencer::Stop() {
  std::lock_guard lock(mutex_);
  if (mode_ == Mode::NotReady) return;
  StopPlayer();
  mode_ = Mode::Stopped;
}

void FluidSequencer::Pause() {
  std::lock_guard lock(mutex_);
  if (mode_ != Mode::Playing) return;
  StopPlayer();
  mode_ = Mode::Paused;
}

void FluidSequencer::Resume() { Play(); }

void FluidSequencer::Seek(long position) {
  std::lock_guard lock(mutex_);
  if (mode_ == Mode::NotReady) return;
  StopPlayer();
  position_ = std::clamp(position, 0L, length_);
  if (mode_ == Mode::Playing && ready_) StartPlayer();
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

void FluidSequencer::StartPlayer() {
  Synth& s = *synth_;
  s.player = new_fluid_player(s.synth);
  if (!s.player) return;
  if (fluid_player_add(s.player, path_.c_str()) != FLUID_OK ||
      fluid_player_play(s.player) != FLUID_OK) {
    delete_fluid_player(s.player);
    s.player = nullptr;
    return;
  }
  // The file is read at the player's first beat; the seek is applied there too, before any
  // note sounds.
  if (position_ > 0) fluid_player_seek(s.player, static_cast<int>(position_));
  s.started_at = position_;
}

void FluidSequencer::StopPlayer() {
  if (!synth_ || !synth_->player) return;
  position_ = CurrentPosition();
  delete_fluid_player(synth_->player);
  synth_->player = nullptr;
  // Notes the player left sounding are released.
  fluid_synth_all_notes_off(synth_->synth, -1);
}

long FluidSequencer::CurrentPosition() {
  if (!synth_ || !synth_->player) return position_;
  fluid_player_t* player = synth_->player;
  if (fluid_player_get_status(player) == FLUID_PLAYER_DONE) return length_;
  // Until its first beat the player reads tick 0, whatever seek it was given.
  long tick = std::max<long>(fluid_player_get_current_tick(player), synth_->started_at);
  return std::min(tick, length_);
}

}  // namespace np
