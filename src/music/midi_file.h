// Reading Standard MIDI Files: only as much as playing needs, the length of the piece.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace np {

struct MidiTiming {
  long ticks = 0;  // the end of the longest track, in the file's ticks
  long ms = 0;     // the same moment in milliseconds, through the tempo map
};

// The length of a Standard MIDI File (format 0 or 1) given as its bytes; nullopt when the
// bytes are not a complete, well-formed file or the piece is absurdly long.
std::optional<MidiTiming> MidiTimingOf(std::span<const unsigned char> bytes);
std::optional<long> MidiLengthMs(std::span<const unsigned char> bytes);

// The same for a file on disk; nullopt when it cannot be read.
std::optional<MidiTiming> ReadMidiTiming(const std::string& path);

}  // namespace np
