#include "music/fluid_sequencer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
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

// What the player's callbacks share with the sequencer; they run on the player's timer thread.
struct PlayerLink {
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  std::atomic<long> seek_to{-1};  // the place the player is to start from, until it is there
  std::atomic<bool> seek_sent{false};
};

// Passes the player's events to the synthesizer; while the player is on its way to the place
// it starts from, the notes it would strike at the beginning of the file stay silent.
int ForwardEvent(void* data, fluid_midi_event_t* event) {
  auto* link = static_cast<PlayerLink*>(data);
  if (link->seek_to.load() >= 0 && fluid_midi_event_get_type(event) == 0x90 &&
      fluid_midi_event_get_velocity(event) > 0) {
    return FLUID_OK;
  }
  return fluid_synth_handle_midi_event(link->synth, event);
}

// The player reads its file at its first beat and can only seek after that: it seeks on its
// first tick, and the way is clear once it reports the target tick.
int OnTick(void* data, int tick) {
  auto* link = static_cast<PlayerLink*>(data);
  long target = link->seek_to.load();
  if (target < 0) return FLUID_OK;
  if (link->seek_sent.load() && tick >= target) {
    link->seek_to = -1;
  } else if (!link->seek_sent.load() &&
             fluid_player_seek(link->player, static_cast<int>(target)) == FLUID_OK) {
    link->seek_sent = true;
  }
  return FLUID_OK;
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
  PlayerLink link;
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
  s.link.synth = s.synth;
  s.link.player = s.player;
  s.link.seek_to = position_ > 0 ? position_ : -1;
  s.link.seek_sent = false;
  s.started_at = position_;
  fluid_player_set_playback_callback(s.player, ForwardEvent, &s.link);
  fluid_player_set_tick_callback(s.player, OnTick, &s.link);
  if (fluid_player_add(s.player, path_.c_str()) != FLUID_OK ||
      fluid_player_play(s.player) != FLUID_OK) {
    delete_fluid_player(s.player);
    s.player = nullptr;
  }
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
  if (synth_->link.seek_to.load() >= 0) return synth_->started_at;
  // The player's clock runs on past the last event while the last notes fade.
  long tick = std::max<long>(fluid_player_get_current_tick(player), synth_->started_at);
  return std::min(tick, length_);
}

}  // namespace np
