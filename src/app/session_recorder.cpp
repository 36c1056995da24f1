/*
 * Writes the replay script one line at a time, flushing each line to the file at once. Begin
 * starts collecting a command's box answers, and End writes them as an answer line before the
 * command. A tick or move repeated with no answers is held in last_ and repeats_. FlushRun writes
 * it once, when a different line has to be written.
 */
#include "app/session_recorder.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace np {

SessionRecorder::SessionRecorder(const std::string& file, std::uint32_t seed) : out_(file) {
  Write(fmt::format("#! --seed {}", seed));
  Write(fmt::format("# replay: n_petl-drive --base PROGRAM_FOLDER --seed {} THIS_FILE", seed));
}

// A run still held is written before the file closes.
SessionRecorder::~SessionRecorder() { FlushRun(); }

void SessionRecorder::Begin(std::string command) {
  command_ = std::move(command);
  answers_.clear();
}

void SessionRecorder::Answer(BoxAnswer answer) {
  answers_.push_back(answer == BoxAnswer::Yes ? "yes" : answer == BoxAnswer::No ? "no" : "ok");
}

void SessionRecorder::End() {
  // rfind from position 0 tests for a prefix.
  const bool collapsible = command_.rfind("tick ", 0) == 0 || command_.rfind("move ", 0) == 0;
  // "tick Timer1" ending three times in a row with no answers only counts up here.
  if (collapsible && answers_.empty() && command_ == last_) {
    ++repeats_;
    return;
  }
  FlushRun();
  if (!answers_.empty()) Write(fmt::format("answer {}", fmt::join(answers_, " ")));
  answers_.clear();
  if (collapsible) {
    last_ = command_;
    repeats_ = 1;
  } else {
    Write(command_);
  }
}

void SessionRecorder::Note(const std::string& text) {
  FlushRun();
  Write("# " + text);
}

void SessionRecorder::FlushRun() {
  if (repeats_ == 0) return;
  // Three repeats of "tick Timer1" become "tick Timer1 3"; a move, or a single tick, is written
  // without a count.
  const bool counted = repeats_ > 1 && last_.rfind("tick ", 0) == 0;
  Write(counted ? fmt::format("{} {}", last_, repeats_) : last_);
  repeats_ = 0;
  last_.clear();
}

void SessionRecorder::Write(const std::string& line) {
  out_ << line << '\n';
  out_.flush();
}

}  // namespace np
