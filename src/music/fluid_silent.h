// Playing with no sound: the position follows the wall clock through the file's tempo map, so
// that a piece ends, loops and is followed by the next exactly when it would have sounded.
// Nothing runs in the background; the position is worked out when it is asked for.
#pragma once

#include <memory>

#include "music/fluid_playback.h"
#include "music/midi_file.h"

namespace np {

// Starts at tick `from` of a piece `length` ticks long.
std::unique_ptr<FluidPlayback> PlaySilently(MidiTempoMap tempo, long length, long from);

}  // namespace np
