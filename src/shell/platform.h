// What the engine asks of the front end it runs in: random draws, message boxes, the MIDI
// sequencer, ending the program and the folder the game's files live in.
#pragma once

#include <filesystem>
#include <string>

namespace np {

class Sequencer;

enum class BoxButtons { Ok, YesNo };
enum class BoxIcon { None, Critical };
enum class BoxAnswer { Ok, Yes, No };

class Platform {
 public:
  virtual ~Platform() = default;

  // A uniform draw in [0, 1).
  virtual float Rnd() = 0;
  // Re-seeds the generator from the clock (a scripted run may keep its seed).
  virtual void Randomize() = 0;

  // A modal box; returns the player's answer. Timer ticks may run while it is open.
  virtual BoxAnswer MessageBox(const std::string& text, const std::string& caption,
                               BoxButtons buttons, BoxIcon icon) = 0;

  // The back end that plays MIDI files for the command-string layer.
  virtual Sequencer& MidiSequencer() = 0;

  // Ends the program; the engine runs no further step of the game after calling it.
  virtual void Quit() = 0;

  // The program's folder: dat/, cg/ and midi/ are read from it.
  virtual std::filesystem::path BaseFolder() const = 0;
  // Where save.dat and the posting file are written.
  virtual std::filesystem::path SaveFolder() const { return BaseFolder(); }

  // Notifications for transcripts and recordings; the window ignores them.
  virtual void OnLog(const std::string& /*text*/) {}
  virtual void OnMci(const std::string& /*command*/) {}
};

}  // namespace np
