#include "music/fluid_output.h"

#include <fluidsynth.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "music/fluid_quiet.h"
#include "music/fluid_soundfont.h"

namespace np {

namespace {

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

class SoundingPlayback : public FluidPlayback {
 public:
  SoundingPlayback(fluid_synth_t* synth, long length, long from)
      : synth_(synth), length_(length), from_(from) {}

  ~SoundingPlayback() override {
    if (!player_) return;
    delete_fluid_player(player_);
    // Notes the player left sounding are released.
    fluid_synth_all_notes_off(synth_, -1);
  }

  bool Start(const std::string& path) {
    player_ = new_fluid_player(synth_);
    if (!player_) return false;
    link_.synth = synth_;
    link_.player = player_;
    link_.seek_to = from_ > 0 ? from_ : -1;
    fluid_player_set_playback_callback(player_, ForwardEvent, &link_);
    fluid_player_set_tick_callback(player_, OnTick, &link_);
    return fluid_player_add(player_, path.c_str()) == FLUID_OK &&
           fluid_player_play(player_) == FLUID_OK;
  }

  long Position() override {
    if (fluid_player_get_status(player_) == FLUID_PLAYER_DONE) return length_;
    if (link_.seek_to.load() >= 0) return from_;
    // The player's clock runs on past the last event while the last notes fade.
    return std::clamp<long>(fluid_player_get_current_tick(player_), from_, length_);
  }

 private:
  fluid_synth_t* synth_;
  fluid_player_t* player_ = nullptr;
  long length_;
  long from_;
  PlayerLink link_;
};

class SoundingOutput : public FluidOutput {
 public:
  ~SoundingOutput() override {
    if (driver_) delete_fluid_audio_driver(driver_);
    if (synth_) delete_fluid_synth(synth_);
    if (settings_) delete_fluid_settings(settings_);
  }

  // Empty when music can sound, else why not.
  std::string Open(const FluidOptions& options) {
    settings_ = new_fluid_settings();
    if (!settings_) return "no audio output";
    fluid_settings_setstr(settings_, "player.timing-source", "system");
    // Samples are read when a piece first needs them, not all at once.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    for (const auto& [name, value] : options.audio) {
      fluid_settings_setstr(settings_, name.c_str(), value.c_str());
    }

    std::string soundfont = ChooseSoundfont(
        std::getenv("N_PETL_SOUNDFONT"),
        options.soundfonts ? *options.soundfonts : SoundfontCandidates(FluidDefaultSoundfont()));
    if (soundfont.empty()) return "no soundfont found";
    // Only a regular file is read: a FIFO would hold up the set-up for good.
    std::error_code error;
    const std::string unloadable = "soundfont " + soundfont + " cannot be loaded";
    if (!std::filesystem::is_regular_file(soundfont, error)) return unloadable;
    // The audio output before the soundfont: with no sound device, nothing is loaded.
    synth_ = new_fluid_synth(settings_);
    if (synth_) driver_ = new_fluid_audio_driver(settings_, synth_);
    if (!driver_) return "no audio output";
    QuietGlib quiet;
    if (fluid_synth_sfload(synth_, soundfont.c_str(), 1) == FLUID_FAILED) return unloadable;
    return {};
  }

  std::unique_ptr<FluidPlayback> Play(const std::string& path, long length,
                                      long from) override {
    auto playback = std::make_unique<SoundingPlayback>(synth_, length, from);
    if (!playback->Start(path)) return nullptr;
    return playback;
  }

  void SetGain(double gain) override { fluid_synth_set_gain(synth_, static_cast<float>(gain)); }

 private:
  std::string FluidDefaultSoundfont() const {
    char* path = nullptr;
    if (fluid_settings_getstr_default(settings_, "synth.default-soundfont", &path) != FLUID_OK ||
        path == nullptr) {
      return {};
    }
    return path;
  }

  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_audio_driver_t* driver_ = nullptr;
};

}  // namespace

std::unique_ptr<FluidOutput> OpenFluidOutput(const FluidOptions& options, std::string& problem) {
  auto output = std::make_unique<SoundingOutput>();
  problem = output->Open(options);
  if (!problem.empty()) output.reset();
  // Loading leaves freed blocks behind (all of it, when the output is dropped): give them back.
  malloc_trim(0);
  return output;
}

}  // namespace np
