// A MIDI sequencer back end, driven by the command-string layer. Position and length are in
// one unit of the back end's choosing.
#pragma once

#include <string>

namespace np {

class Sequencer {
 public:
  enum class Mode { NotReady, Stopped, Playing, Paused };

  virtual ~Sequencer() = default;
  // Opens a MIDI file, closing what was open; false (and nothing open) when it can't.
  virtual bool Open(const std::string& path) = 0;
  virtual void Close() = 0;
  // Plays from the current position.
  virtual void Play() = 0;
  // Stops, keeping the position.
  virtual void Stop() = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Seek(long position) = 0;
  virtual long Position() = 0;
  virtual long Length() = 0;
  virtual Mode CurrentMode() = 0;
};

}  // namespace np
