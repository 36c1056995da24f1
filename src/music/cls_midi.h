// The game's MIDI player: one piece at a time on the device alias "midifile", driven by
// command strings.
#pragma once

#include <cstdint>
#include <string>

#include "music/midi_host.h"

namespace np {

class clsMIDI {
 public:
  // Frees the alias: stops and closes whatever an earlier player left open.
  explicit clsMIDI(MidiHost& host);
  // Stops and closes the piece.
  ~clsMIDI();
  clsMIDI(const clsMIDI&) = delete;
  clsMIDI& operator=(const clsMIDI&) = delete;

  std::string FileName() const;
  // Stops and closes the current piece and opens NewFileName (a full path), without playing.
  void SetFileName(const std::string& NewFileName);
  // Plays from the current position; ends looping.
  void Play();
  // Stops, keeping the position; ends looping.
  void StopM();
  // The position as the device writes it; "" when it answers nothing.
  std::string Position();
  // A position in the device's units, or "START".
  void SetPosition(const std::string& NewPosition);
  // The piece's length in the units of Position; 0 when the device answers nothing.
  std::int32_t Length();
  void ResumeM();
  // Plays and keeps the piece repeating until Play or StopM: `Poll` restarts it from the
  // beginning whenever it has ended.
  void PlayLoop();
  void Pause();
  // The device's mode word in capitals ("STOPPED", "PLAYING", ...).
  std::string Mode();
  // Restarts a looping piece that has ended. Called regularly by the music watcher.
  void Poll();

  std::int32_t LastResult = 0;
  std::string StatusText;
  std::string ShortName;
  std::string LongName;
  bool LoopOn = false;

 private:
  bool IsNtFamily();
  void Send(const std::string& command);
  // Runs a status query through a 16-character buffer and returns the text before its first
  // NUL.
  std::string Status(const std::string& command);

  MidiHost& host_;
};

}  // namespace np
