// The sequencer of the window: plays MIDI files through FluidSynth with the system's General
// MIDI soundfont. Position and length are in the file's ticks.
//
// The synthesizer, its soundfont and the audio output are set up on a background thread, so
// creating the sequencer costs the window nothing; commands given before then are kept and
// take effect once it is ready. With no audio device the music plays silently in real time.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "music/sequencer.h"

namespace np {

class FluidSequencer : public Sequencer {
 public:
  FluidSequencer();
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

  // Waits until the synthesizer is set up; true when it is.
  bool WaitUntilReady(int timeout_ms);

 private:
  struct Synth;

  void SetUp();
  // The following expect `mutex_` held.
  void StartPlayer();
  void StopPlayer();
  long CurrentPosition();

  std::mutex mutex_;
  std::condition_variable ready_changed_;
  bool ready_ = false;
  std::unique_ptr<Synth> synth_;
  std::string path_;
  long length_ = 0;
  long position_ = 0;
  Mode mode_ = Mode::NotReady;
  std::thread setup_;
};

}  // namespace np
