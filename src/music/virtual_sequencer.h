// A sequencer that plays in virtual time: nothing sounds, and the position moves only when
// the caller lets time pass. Position and length are in milliseconds.
#pragma once

#include <string>

#include "music/sequencer.h"

namespace np {

class VirtualSequencer : public Sequencer {
 public:
  // Opens only well-formed Standard MIDI Files; the length comes from the file's tempo map.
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

  // While playing, the position moves on by `ms`. It stops at the length: a finished piece
  // stays "playing" at its end, so the music watcher sees position >= length and restarts it.
  void AdvanceTime(long ms);

  // The file that is open; empty when none.
  const std::string& OpenPath() const { return path_; }

 private:
  std::string path_;
  long length_ = 0;
  long position_ = 0;
  Mode mode_ = Mode::NotReady;
};

}  // namespace np
