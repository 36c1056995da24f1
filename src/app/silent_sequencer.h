// A sequencer that plays nothing: pieces open, run with the clock for their real length and
// end, so the game's music watcher loops them as it would audible ones.
#pragma once

#include <chrono>
#include <string>

#include "music/virtual_sequencer.h"

namespace np {

class SilentSequencer : public Sequencer {
 public:
  bool Open(const std::string& path) override;
  void Close() override;
  void Play() override;
  void Stop() override;
  void Pause() override;
  void Resume() override;
  void Seek(long position) override;
  long Position() override;
  long Length() override;
  Mode CurrentMode() override;

 private:
  using Clock = std::chrono::steady_clock;

  // Lets the time that passed since the last call pass for the piece.
  void CatchUp();

  VirtualSequencer piece_;
  Clock::time_point last_ = Clock::now();
};

}  // namespace np
