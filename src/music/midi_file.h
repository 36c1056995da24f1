// Reading Standard MIDI Files: only as much as playing needs, the length of the piece and
// the moments of its ticks.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace np {

struct MidiTiming;
// The length and tempo map of a Standard MIDI File (format 0 or 1) given as its bytes; nullopt
// when the bytes are not a complete, well-formed file or the piece is absurdly long.
std::optional<MidiTiming> MidiTimingOf(std::span<const unsigned char> bytes);

// When each tick of a file comes, through its tempo changes (or its SMPTE rate).
class MidiTempoMap {
 public:
  // The moment `tick` comes, in microseconds from the start, rounded up so that TickAt gives
  // the tick back. Ticks outside the piece are taken as its start or its end.
  std::uint64_t MicrosecondsAt(long tick) const;
  // The last tick that has come `us` microseconds after the start; the end once it is past.
  long TickAt(std::uint64_t us) const;

 private:
  friend std::optional<MidiTiming> MidiTimingOf(std::span<const unsigned char> bytes);

  // From `tick` on, each tick lasts `rate` / `divisor_` microseconds; `scaled` is the moment of
  // `tick` in microseconds x `divisor_`, kept whole so that no rounding piles up.
  struct Segment {
    std::uint64_t tick;
    std::uint64_t scaled;
    std::uint64_t rate;
  };
  std::uint64_t ScaledAt(std::uint64_t tick) const;

  std::vector<Segment> segments_;  // by tick, the first at tick 0
  std::uint64_t divisor_ = 1;
  std::uint64_t end_ = 0;
};

struct MidiTiming {
  long ticks = 0;  // the end of the longest track, in the file's ticks
  long ms = 0;     // the same moment in milliseconds, through the tempo map
  MidiTempoMap tempo;
};

// The length in milliseconds alone.
std::optional<long> MidiLengthMs(std::span<const unsigned char> bytes);

// The same for a file on disk; nullopt when it cannot be read.
std::optional<MidiTiming> ReadMidiTiming(const std::string& path);

}  // namespace np
