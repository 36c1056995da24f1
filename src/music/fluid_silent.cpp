/*
 * Gives a FluidPlayback whose position is worked out from the steady clock and a tempo map, with
 * no sound and nothing running in between.
 */
#include "music/fluid_silent.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <utility>

namespace np {

namespace {

class SilentPlayback : public FluidPlayback {
 public:
  SilentPlayback(MidiTempoMap tempo, long length, long from)
      : tempo_(std::move(tempo)),
        length_(length),
        from_(from),
        from_us_(tempo_.MicrosecondsAt(from)),
        started_(std::chrono::steady_clock::now()) {}

  long Position() override {
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started_);
    // E.g. at 480 ticks and 500000 µs per quarter, tick 960 is 1,000,000 µs; half a second later
    // that is 1,500,000 µs, tick 1440.
    long tick = tempo_.TickAt(from_us_ + static_cast<std::uint64_t>(elapsed.count()));
    return std::clamp(tick, from_, length_);
  }

 private:
  MidiTempoMap tempo_;
  long length_;
  long from_;
  std::uint64_t from_us_;
  std::chrono::steady_clock::time_point started_;
};

}  // namespace

std::unique_ptr<FluidPlayback> PlaySilently(MidiTempoMap tempo, long length, long from) {
  return std::make_unique<SilentPlayback>(std::move(tempo), length, from);
}

}  // namespace np
