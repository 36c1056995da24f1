// The sequencer of the window: plays MIDI files through FluidSynth with the system's General
// MIDI soundfont. Position and length are in the file's ticks, whether the music sounds or not.
//
// The synthesizer, its soundfont and the audio output are set up on a background thread, so
// creating the sequencer costs the window nothing; commands given before then are kept and
// take effect once it is ready. When music cannot sound (no audio output, no soundfont), the
// pieces play silently: their position follows the clock through their tempo maps, with no
// synthesis and no thread, so they end and loop as they would have sounded.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "music/fluid_output.h"
#include "music/fluid_playback.h"
#include "music/midi_file.h"
#include "music/sequencer.h"

namespace np {

class FluidSequencer : public Sequencer {
 public:
  explicit FluidSequencer(FluidOptions options = {});
  ~FluidSequencer() override;
  FluidSequencer(const FluidSequencer&) = delete;
  FluidSequencer& operator=(const FluidSequencer&) = delete;

  bool Open(const std::string& path) override;
  void Close() override;
  void Play() override;
  void Stop() override;
  void Pause() override;
  void Resume() override;
  void Seek(long position) override;
  // A finished piece stays "playing" at its end (position = length) until it is stopped or
  // played again, as in the virtual sequencer.
  long Position() override;
  long Length() override;
  Mode CurrentMode() override;

  // Waits until the set-up is over, whether music sounds or plays silently; true when it is.
  bool WaitUntilReady(int timeout_ms);

  // Why music cannot sound: empty while it can, or while the set-up is still going on; else a
  // short reason ("no audio output", "no soundfont found", "soundfont PATH cannot be loaded"),
  // also told once on stderr. The pieces then play silently. Safe from any thread.
  std::string Problem() const;

  // FluidSynth's own gain, the loudness the game has always played at.
  static constexpr double kDefaultGain = 0.2;
  // The synthesizer's gain from now on, also when given before the set-up is over; 0 is
  // silence. Safe from any thread.
  void SetGain(double gain);

 private:
  void SetUp(const FluidOptions& options);
  // The following expect `mutex_` held.
  void StartPlayback();
  void StopPlayback();
  long CurrentPosition();

  mutable std::mutex mutex_;
  std::condition_variable ready_changed_;
  bool ready_ = false;
  std::string problem_;
  std::optional<double> gain_;  // as the player set it; FluidSynth's default when never set
  std::unique_ptr<FluidOutput> output_;      // null when music cannot sound
  std::unique_ptr<FluidPlayback> playback_;  // the piece while it plays
  std::string path_;
  MidiTempoMap tempo_;
  long length_ = 0;
  long position_ = 0;
  Mode mode_ = Mode::NotReady;
  std::thread setup_;
};

}  // namespace np
