// What the FluidSynth sequencer's tests share: the fixture pieces, the two outputs they play
// through, and waiting on a condition.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "music/fluid_output.h"

namespace np::test {

inline const std::string kMidi = std::string(N_PETL_FIXTURES) + "/music/midi/";

// FluidSynth's file driver writing into /dev/null stands for a sound device.
inline FluidOptions StandInDevice() {
  return {{{"audio.driver", "file"}, {"audio.file.name", "/dev/null"}}, std::nullopt};
}

// An ALSA device that is not there: no audio output, whatever the machine has.
inline FluidOptions NoDevice() {
  return {{{"audio.driver", "alsa"}, {"audio.alsa.device", "n_petl_no_such_device"}}, std::nullopt};
}

// Polls `done` every 10 ms for at most `limit_ms`; the limits are generous, for busy machines.
inline bool Within(int limit_ms, const std::function<bool()>& done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace np::test
