// Plays a MIDI file for a while through the window's sequencer, restarting it at its end as the
// game does, so that the whole process can be measured (/usr/bin/time -v: CPU, peak RSS).
//
//   n_petl_fluid_idle SECONDS MIDI            the system's audio output (none: silent play)
//   n_petl_fluid_idle SECONDS MIDI --render   FluidSynth's file driver into /dev/null, as if
//                                             there were a sound device
//   n_petl_fluid_idle SECONDS MIDI --floor    the same polling with no sequencer at all
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "music/fluid_sequencer.h"

namespace {

// The resident set at the end, where /usr/bin/time gives only the peak.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fputs("usage: n_petl_fluid_idle SECONDS MIDI [--render | --floor]\n", stderr);
    return 2;
  }
  const std::string mode = argc > 3 ? argv[3] : "";
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[1]));
  std::unique_ptr<np::FluidSequencer> seq;
  if (mode != "--floor") {
    np::FluidOptions options;
    if (mode == "--render") options.audio = {{"audio.driver", "file"}, {"audio.file.name", "/dev/null"}};
    seq = std::make_unique<np::FluidSequencer>(options);
    if (!seq->WaitUntilReady(60000) || !seq->Open(argv[2])) return 1;
    seq->Play();
  }
  int loops = 0;
  // The game's music watcher asks for the position every 100 ms.
  while (std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (seq && seq->Position() >= seq->Length()) {
      seq->Stop();
      seq->Seek(0);
      seq->Play();
      ++loops;
    }
  }
  if (seq) {
    std::printf("problem \"%s\", position %ld of %ld ticks, %d restarts, ", seq->Problem().c_str(),
                seq->Position(), seq->Length(), loops);
  }
  std::printf("resident %ld KB\n", ResidentKb());
}
