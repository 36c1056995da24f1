// What the music writes on stderr: nothing from the sound libraries, and at most one line of
// its own per run, saying why it cannot sound.
#pragma once

#include <string>

namespace np {

// Keeps FluidSynth's log (every level) and ALSA's error messages off stderr, for the whole
// process. Safe to call many times, from any thread.
void SilenceSoundLibraries();

// While it lives, GLib messages with no log domain are dropped: libinstpatch, which FluidSynth
// asks to read a soundfont its own loader refuses, writes them about broken files.
class QuietGlib {
 public:
  QuietGlib();
  ~QuietGlib();
  QuietGlib(const QuietGlib&) = delete;
  QuietGlib& operator=(const QuietGlib&) = delete;

 private:
  unsigned handler_;
};

// Writes "n_petl: music is silent: REASON" on stderr, the first time in a run only.
void TellWhyMusicIsSilent(const std::string& reason);

}  // namespace np
