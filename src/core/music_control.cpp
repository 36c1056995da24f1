/*
 * Drives one MIDI player per game, created on first use. PlayMusic opens a piece from the midi
 * folder and starts it. LoopMusic restarts it once its position reaches its length. The other
 * calls stop, resume or release it. HaltMusic leaves the state's MusicPlaying flag as it was,
 * while StopMusic clears it.
 */
#include "core/music_control.h"

#include <charconv>
#include <filesystem>
#include <memory>

#include "music/cls_midi.h"
#include "music/mci.h"

namespace np {

namespace {

// Every entry point goes through here, so any of them, ReleaseMidi included, creates the player if
// none exists yet.
clsMIDI& Midi(Game& g) {
  if (!g.Midi) g.Midi = std::make_unique<clsMIDI>(g.pf);
  return *g.Midi;
}

// The leading decimal number of a text; 0 when it starts with none.
long long LeadingNumber(const std::string& text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  while (first != last && *first == ' ') ++first;
  long long value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  return error == std::errc() ? value : 0;
}

}  // namespace

void PlayMusic(Game& g, const std::string& name) {
  clsMIDI& midi = Midi(g);
  midi.StopM();
  const std::filesystem::path file = g.pf.BaseFolder() / "midi" / name;
  midi.SetFileName(file.string());
  if (midi.LastResult == kMciFileNotFound) g.pf.MusicFileMissing(file);
  midi.SetPosition("START");
  midi.Play();
  g.s.MusicPlaying = 1;
}

void LoopMusic(Game& g) {
  clsMIDI& midi = Midi(g);
  midi.Poll();
  long long length = midi.Length();
  // No piece open (a missing file): there is nothing to restart.
  if (length <= 0) return;
  if (LeadingNumber(midi.Position()) >= length) {
    midi.SetPosition("START");
    midi.Play();
  }
}

void HaltMusic(Game& g) { Midi(g).StopM(); }

void StopMusic(Game& g) {
  Midi(g).StopM();
  g.s.MusicPlaying = 0;
}

void ResumeMusic(Game& g) { Midi(g).Play(); }

void ReleaseMidi(Game& g) {
  Midi(g).StopM();
  g.Midi.reset();
}

}  // namespace np
