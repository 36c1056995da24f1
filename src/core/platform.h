// What the engine asks of the front end it runs in: random draws, message boxes, the MIDI
// sequencer, ending the program and the folder the game's files live in.
#pragma once

#include <filesystem>
#include <string>

#include "core/file_ops.h"
#include "music/midi_host.h"

namespace np {

enum class BoxButtons { Ok, YesNo };
enum class BoxIcon { None, Critical };
enum class BoxAnswer { Ok, Yes, No };

// How the program ended, for whoever started it.
enum class ExitStatus {
  Normal = 0,
  DataUnreadable = 3,  // a data file of the game could not be read
  SaveTampered = 4,    // the save file failed its check
};

// The MIDI sequencer and the witness of MIDI commands come from MidiHost.
class Platform : public MidiHost {
 public:
  // A uniform draw in [0, 1).
  virtual float Rnd() = 0;
  // Re-seeds the generator from the clock (a scripted run may keep its seed).
  virtual void Randomize() = 0;

  // A modal box; returns the player's answer. Timer ticks may run while it is open.
  virtual BoxAnswer MessageBox(const std::string& text, const std::string& caption,
                               BoxButtons buttons, BoxIcon icon) = 0;

  // Ends the program; the engine runs no further step of the game after calling it.
  virtual void Quit(ExitStatus status) = 0;

  // The program's folder: dat/, cg/ and midi/ are read from it.
  virtual std::filesystem::path BaseFolder() const = 0;
  // Where save.dat and the posting file are written.
  virtual std::filesystem::path SaveFolder() const { return BaseFolder(); }
  // Every file the game reads or writes goes through these operations.
  virtual FileOps& Files() { return SystemFileOps(); }

  // Each log line as it is written, for transcripts and recordings; the window ignores it.
  virtual void OnLog(const std::string& /*text*/) {}
  // A piece of music the game asked for is not in the music folder: it stays silent.
  virtual void MusicFileMissing(const std::filesystem::path& /*file*/) {}
};

}  // namespace np
