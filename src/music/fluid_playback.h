// A piece playing in the FluidSynth sequencer, from one start until it is stopped (destroyed).
#pragma once

namespace np {

class FluidPlayback {
 public:
  virtual ~FluidPlayback() = default;
  // Where the piece is, in the file's ticks: from the tick it started at up to the end of the
  // piece, where it stays.
  virtual long Position() = 0;
};

}  // namespace np
