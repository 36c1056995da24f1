// FluidSynth with a General MIDI soundfont, sounding through the audio output.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "music/fluid_playback.h"

namespace np {

struct FluidOptions {
  // FluidSynth string settings applied over its defaults before the audio output is opened,
  // e.g. {"audio.driver", "file"} with {"audio.file.name", "/dev/null"}, which stands in for a
  // sound device.
  std::vector<std::pair<std::string, std::string>> audio;
  // Where to look for a soundfont when N_PETL_SOUNDFONT is not set; the system's usual places
  // when not given.
  std::optional<std::vector<std::string>> soundfonts;
};

class FluidOutput {
 public:
  virtual ~FluidOutput() = default;
  // Starts the MIDI file at `path`, `length` ticks long, at tick `from`; nullptr when
  // FluidSynth's player cannot.
  virtual std::unique_ptr<FluidPlayback> Play(const std::string& path, long length,
                                              long from) = 0;
  // The synthesizer's gain ("synth.gain"), from now on; 0 is silence.
  virtual void SetGain(double gain) = 0;
};

// Finds the soundfont, opens the audio output, then loads the soundfont (its samples as the
// pieces need them). When music cannot sound, gives nullptr, having freed what it took, and
// sets `problem` to why, in a few words: "no soundfont found", "no audio output" or "soundfont
// PATH cannot be loaded". Can take a while: not for the UI thread.
std::unique_ptr<FluidOutput> OpenFluidOutput(const FluidOptions& options, std::string& problem);

}  // namespace np
