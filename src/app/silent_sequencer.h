// A sequencer that plays nothing: a piece opens when its file exists, and its position runs
// with the clock while it plays. Its pieces never end.
#pragma once

#include <chrono>
#include <string>

#include "music/sequencer.h"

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

  bool open_ = false;
  Mode mode_ = Mode::NotReady;
  long position_ = 0;         // milliseconds, as of `since_` while playing
  Clock::time_point since_;
};

}  // namespace np
