/*
 * Parses command strings and turns each into calls on the host's Sequencer, giving back a numeric
 * code. MciSendString splits the text into words and reports it to the host. Open reads the path
 * from the raw text, so the path may hold spaces. Other commands go to Run, which checks the
 * device name, the verb, whether a piece is open and the argument count, in that order, before
 * acting.
 */
#include "music/mci.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "music/sequencer.h"

namespace np {

namespace {

constexpr std::string_view kAlias = "midifile";
constexpr std::string_view kOpenTail = " type sequencer alias midifile";

// Only ASCII letters are folded, so matching ignores case for plain English words alone.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

bool StartsWith(std::string_view text, std::string_view head) {
  return text.size() >= head.size() && SameWord(text.substr(0, head.size()), head);
}

bool EndsWith(std::string_view text, std::string_view tail) {
  return text.size() >= tail.size() && SameWord(text.substr(text.size() - tail.size()), tail);
}

// Splits on the space character only: runs of spaces give no empty words, and tabs stay inside
// words.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == ' ') ++i;
    std::size_t start = i;
    while (i < text.size() && text[i] != ' ') ++i;
    if (i > start) words.push_back(text.substr(start, i - start));
  }
  return words;
}

bool IsOpen(Sequencer& seq) { return seq.CurrentMode() != Sequencer::Mode::NotReady; }

// "open PATH type sequencer alias midifile"; the path may be in double quotes.
long Open(Sequencer& seq, std::string_view command) {
  // Skips the five characters of "open ", which MciSendString has checked are there.
  std::string_view path = command.substr(5);
  if (!EndsWith(path, kOpenTail)) return kMciUnrecognizedKeyword;
  path.remove_suffix(kOpenTail.size());
  while (!path.empty() && path.front() == ' ') path.remove_prefix(1);
  while (!path.empty() && path.back() == ' ') path.remove_suffix(1);
  // Quotes are removed only when they stand at both ends; a lone quote stays part of the path.
  if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
    path = path.substr(1, path.size() - 2);
  }
  if (path.empty()) return kMciFileNotFound;
  // A second open fails while any piece is loaded, stopped or paused as well as playing.
  if (IsOpen(seq)) return kMciDuplicateAlias;
  return seq.Open(std::string(path)) ? kMciOk : kMciFileNotFound;
}

// A position word: "start", "end" or a whole number within the piece.
long ParsePosition(Sequencer& seq, std::string_view word, long* position) {
  long length = seq.Length();
  if (SameWord(word, "start")) {
    *position = 0;
    return kMciOk;
  }
  if (SameWord(word, "end")) {
    *position = length;
    return kMciOk;
  }
  long value = 0;
  // from_chars must take the whole word, so "12x" and "+12" give kMciBadInteger.
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return kMciBadInteger;
  if (value < 0 || value > length) return kMciOutOfRange;
  *position = value;
  return kMciOk;
}

long Status(Sequencer& seq, std::string_view item, std::string* returnText, int returnLength) {
  std::string text;
  if (SameWord(item, "mode")) {
    switch (seq.CurrentMode()) {
      case Sequencer::Mode::NotReady: text = "not ready"; break;
      case Sequencer::Mode::Stopped: text = "stopped"; break;
      case Sequencer::Mode::Playing: text = "playing"; break;
      case Sequencer::Mode::Paused: text = "paused"; break;
    }
  } else if (SameWord(item, "position")) {
    text = fmt::format("{}", seq.Position());
  } else if (SameWord(item, "length")) {
    text = fmt::format("{}", seq.Length());
  } else {
    return kMciUnrecognizedKeyword;
  }
  if (returnText == nullptr || returnLength <= 0) return kMciOk;
  // E.g. returnLength 4 and position 12345: "123" is written and kMciParamOverflow returned.
  std::size_t room = static_cast<std::size_t>(returnLength - 1);
  *returnText = text.substr(0, room);
  return text.size() > room ? kMciParamOverflow : kMciOk;
}

long Run(Sequencer& seq, const std::vector<std::string_view>& words, std::string* returnText,
         int returnLength) {
  std::string_view verb = words[0];
  // A lone verb, or any device but midifile, counts as an invalid device name.
  if (words.size() < 2 || !SameWord(words[1], kAlias)) return kMciInvalidDeviceName;
  std::size_t extra = words.size() - 2;

  if (SameWord(verb, "status")) {
    // Status needs no open piece; the mode then reads "not ready".
    if (extra != 1) return kMciUnrecognizedKeyword;
    return Status(seq, words[2], returnText, returnLength);
  }
  if (!SameWord(verb, "stop") && !SameWord(verb, "close") && !SameWord(verb, "play") &&
      !SameWord(verb, "pause") && !SameWord(verb, "resume") && !SameWord(verb, "seek")) {
    return kMciUnrecognizedCommand;
  }
  // The verb is checked before the open state, so "jump midifile" stays unrecognized even with
  // nothing open.
  if (!IsOpen(seq)) return kMciInvalidDeviceName;

  if (SameWord(verb, "play")) {
    if (extra == 0) {
      seq.Play();
      return kMciOk;
    }
    if (extra != 2 || !SameWord(words[2], "from")) return kMciUnrecognizedKeyword;
    long from = 0;
    if (long error = ParsePosition(seq, words[3], &from)) return error;
    // Stopping, then seeking, then playing puts a stopped piece at the parsed place before it
    // starts.
    seq.Stop();
    seq.Seek(from);
    seq.Play();
    return kMciOk;
  }
  if (SameWord(verb, "seek")) {
    if (extra != 2 || !SameWord(words[2], "to")) return kMciUnrecognizedKeyword;
    long to = 0;
    if (long error = ParsePosition(seq, words[3], &to)) return error;
    // Seeking leaves the sequencer stopped at the new place.
    seq.Stop();
    seq.Seek(to);
    return kMciOk;
  }
  // The remaining verbs take no arguments, and exactly one of the tests below matches.
  if (extra != 0) return kMciUnrecognizedKeyword;
  if (SameWord(verb, "stop")) seq.Stop();
  if (SameWord(verb, "close")) seq.Close();
  if (SameWord(verb, "pause")) seq.Pause();
  if (SameWord(verb, "resume")) seq.Resume();
  return kMciOk;
}

}  // namespace

long MciSendString(MidiHost& host, const std::string& command, std::string* returnText,
                   int returnLength) {
  std::vector<std::string_view> words = Words(command);
  bool status = !words.empty() && SameWord(words[0], "status");
  // The report comes before any parsing, so unknown and failing commands are reported too.
  if (!status) host.OnMci(command);
  if (words.empty()) return kMciUnrecognizedCommand;
  Sequencer& seq = host.MidiSequencer();
  if (SameWord(words[0], "open")) {
    // "open" with no space after it, e.g. a bare "open" or one after leading spaces, is an
    // unrecognized command.
    return StartsWith(command, "open ") ? Open(seq, command) : kMciUnrecognizedCommand;
  }
  return Run(seq, words, returnText, returnLength);
}

}  // namespace np
