// Feeds arbitrary bytes to the MIDI file reader of the virtual sequencer: it must neither read
// out of bounds nor overflow, and a length it finds is a moment at or after the start.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "music/midi_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto timing = np::MidiTimingOf(std::span<const unsigned char>(data, size));
  if (timing && (timing->ticks < 0 || timing->ms < 0 || (timing->ticks == 0 && timing->ms != 0))) {
    std::abort();
  }
  return 0;
}
