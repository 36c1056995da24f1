// Writes a session of the window as a script of n_petl-drive: the seed in a first line of
// options, then every entry point in the order the window ran it, each preceded by the
// answers its message boxes received, so that a replay finds them queued.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "core/platform.h"

namespace np {

class SessionRecorder {
 public:
  // Opens `file` and writes the header; good() tells whether it could.
  SessionRecorder(const std::string& file, std::uint32_t seed);
  ~SessionRecorder();

  bool good() const { return static_cast<bool>(out_); }

  // An entry point begins ("load", "click Command2", "tick Timer1", ...) and ends. The line
  // is written at its end, once the answers of its boxes are known.
  void Begin(std::string command);
  void Answer(BoxAnswer answer);
  void End();
  // A comment line, after the entry point that ended last.
  void Note(const std::string& text);

 private:
  void Write(const std::string& line);
  void FlushRun();

  std::ofstream out_;
  std::string command_;
  std::vector<std::string> answers_;
  // Ticks and moves wait here while they repeat: a tick repeated with no answers becomes one
  // line with its count, a repeated move one line (moving over an element only colours it).
  std::string last_;
  long repeats_ = 0;
};

}  // namespace np
