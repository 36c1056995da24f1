// Finding the General MIDI soundfont the music plays with.
#pragma once

#include <string>
#include <vector>

namespace np {

// The places a General MIDI soundfont may be, in the order to try them: the distribution's
// default (Debian's alternatives for .sf2 and .sf3 files), FluidSynth's configured default
// `fluid_default` (may be empty), then the files known soundfont packages install.
std::vector<std::string> SoundfontCandidates(const std::string& fluid_default);

// The soundfont to load: `chosen` (N_PETL_SOUNDFONT) when it is set and not empty, whether or
// not the file is there, so that a wrong setting is told rather than quietly replaced; else
// the first of `candidates` that is a regular file; empty when there is none.
std::string ChooseSoundfont(const char* chosen, const std::vector<std::string>& candidates);

}  // namespace np
