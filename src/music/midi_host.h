// What the MIDI player needs from the program it runs in: the sequencer that plays, and a
// witness of every command sent to it.
#pragma once

#include <string>

namespace np {

class Sequencer;

class MidiHost {
 public:
  virtual ~MidiHost() = default;

  // The back end that plays MIDI files for the command-string layer.
  virtual Sequencer& MidiSequencer() = 0;
  // Each command string sent to the MIDI layer, status queries excepted.
  virtual void OnMci(const std::string& /*command*/) {}
};

}  // namespace np
