/*
 * Drives one MIDI piece through MCI command strings on the alias "midifile". Each call builds a
 * command, passes it to MciSendString with the host, and keeps the return code in LastResult.
 * Opening a file first stops and closes whatever the alias held. PlayLoop sets LoopOn, and Poll,
 * called again and again, restarts the piece from 0 once the device reports it stopped or its
 * position has reached its length. Play and StopM clear LoopOn.
 */
#include "music/cls_midi.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "music/mci.h"

namespace np {

namespace {

// Status passes one less than this as the answer's length, so the last character stays NUL.
constexpr int kStatusBuffer = 16;

// Only ASCII letters change; other bytes are kept.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace

clsMIDI::clsMIDI(MidiHost& host) : host_(host) {
  Send("stop midifile ");
  Send("close midifile");
}

clsMIDI::~clsMIDI() {
  Send("stop midifile ");
  Send("close midifile");
}

std::string clsMIDI::FileName() const { return LongName; }

void clsMIDI::SetFileName(const std::string& NewFileName) {
  LongName = NewFileName;
  // Paths are used as they are; a file that does not exist has no name to give the device.
  std::error_code error;
  // A missing file leaves ShortName empty, so the open command names no file; the result is kept
  // only in LastResult.
  ShortName = std::filesystem::exists(NewFileName, error) ? NewFileName : std::string();
  Send("stop midifile ");
  Send("close midifile");
  Send("open " + ShortName + " type sequencer alias midifile");
}

void clsMIDI::Play() {
  Send("stop midifile ");
  Send("play midifile");
  LoopOn = false;
}

void clsMIDI::StopM() {
  Send("stop midifile ");
  LoopOn = false;
}

std::string clsMIDI::Position() { return Status("status midifile position"); }

void clsMIDI::SetPosition(const std::string& NewPosition) {
  Send("seek midifile to " + NewPosition);
}

std::int32_t clsMIDI::Length() {
  std::string text = Status("status midifile length");
  std::int32_t length = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), length);
  // An answer that is not wholly a number, including an empty one, counts as length 0.
  return (error == std::errc() && end == text.data() + text.size()) ? length : 0;
}

void clsMIDI::ResumeM() {
  // IsNtFamily returns true, so resuming goes through PlayLoop or Play, and the looping choice
  // made before carries on.
  if (!IsNtFamily()) {
    Send("resume midifile ");
  } else if (LoopOn) {
    PlayLoop();
  } else {
    Play();
  }
}

void clsMIDI::PlayLoop() {
  Send("play midifile");
  LoopOn = true;
}

void clsMIDI::Poll() {
  if (!LoopOn) return;
  // A finished piece either reports "stopped" or stands at its end, depending on the back end.
  std::int32_t length = Length();
  // With the mode not "STOPPED", the position is compared only when the length is known; a
  // position that does not parse leaves the piece running.
  bool ended = Mode() == "STOPPED";
  if (!ended && length > 0) {
    std::string position = Position();
    std::int32_t at = 0;
    auto [end, error] = std::from_chars(position.data(), position.data() + position.size(), at);
    ended = error == std::errc() && at >= length;
  }
  if (ended) Send("play midifile from 0");
}

void clsMIDI::Pause() { Send("pause midifile "); }

std::string clsMIDI::Mode() {
  // StatusText is overwritten with the capitalised word, so a caller reading the field afterwards
  // sees the same value.
  StatusText = Upper(Status("status midifile mode"));
  return StatusText;
}

bool clsMIDI::IsNtFamily() {
  // Every platform this runs on answers the version query as the NT family does.
  LastResult = 1;
  return true;
}

void clsMIDI::Send(const std::string& command) {
  LastResult = static_cast<std::int32_t>(MciSendString(host_, command, nullptr, 0));
}

std::string clsMIDI::Status(const std::string& command) {
  // Filling the buffer with NULs first means the text before the first NUL is exactly what the
  // device wrote.
  StatusText.assign(kStatusBuffer, '\0');
  LastResult =
      static_cast<std::int32_t>(MciSendString(host_, command, &StatusText, kStatusBuffer - 1));
  return StatusText.substr(0, StatusText.find('\0'));
}

}  // namespace np
