// A platform for unit tests: scripted draws, recorded message boxes with queued answers,
// a silent sequencer and a chosen base folder.
#pragma once

#include <deque>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "music/sequencer.h"
#include "core/game.h"

namespace np::test {

// Plays nothing: it only tracks whether a file that exists on disk is open, plus a position and a
// mode that tests can read or set directly.
class SilentSequencer : public Sequencer {
 public:
  bool Open(const std::string& path) override {
    open = std::filesystem::exists(path);
    position = 0;
    return open;
  }
  void Close() override { open = false; }
  void Play() override { mode = open ? Mode::Playing : mode; }
  // Stopping without an open file sets the mode to NotReady, whereas Play and Pause then leave the
  // mode as it was.
  void Stop() override { mode = open ? Mode::Stopped : Mode::NotReady; }
  void Pause() override { mode = open ? Mode::Paused : mode; }
  void Resume() override { Play(); }
  void Seek(long p) override { position = p; }
  long Position() override { return position; }
  long Length() override { return open ? length : 0; }
  // Reports NotReady whenever no file is open, whatever mode is stored.
  Mode CurrentMode() override { return open ? mode : Mode::NotReady; }

  bool open = false;
  long position = 0;
  long length = 1000;
  Mode mode = Mode::NotReady;
};

struct RecordedBox {
  std::string text, caption;
  BoxButtons buttons;
  BoxIcon icon;
};

class FakePlatform : public Platform {
 public:
  explicit FakePlatform(std::filesystem::path base = ".") : base_(std::move(base)) {}

  // Draws come from `draws` in order; when they run out, from a fixed cycle.
  float Rnd() override {
    if (!draws.empty()) {
      float r = draws.front();
      draws.pop_front();
      return r;
    }
    // In strict mode, a test fails loudly when the engine draws more numbers than the test
    // scripted.
    if (strict) throw std::runtime_error("draws exhausted");
    // A 31-bit linear congruential step seeded with 12345; taking the value mod 100000 and
    // dividing by 100000 yields multiples of 0.00001 in [0, 0.99999], so results repeat from run
    // to run.
    cycle_ = (cycle_ * 1103515245u + 12345u) & 0x7fffffffu;
    return static_cast<float>(cycle_ % 100000) / 100000.0f;
  }
  void Randomize() override {}
  BoxAnswer MessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                       BoxIcon icon) override {
    boxes.push_back({text, caption, buttons, icon});
    // An Ok box takes no queued answer; a Yes/No box with an empty queue answers No.
    if (buttons == BoxButtons::Ok) return BoxAnswer::Ok;
    if (answers.empty()) return BoxAnswer::No;
    BoxAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  Sequencer& MidiSequencer() override { return sequencer; }
  void Quit(ExitStatus status) override {
    quit = true;
    exitStatus = status;
  }
  std::filesystem::path BaseFolder() const override { return base_; }
  void OnLog(const std::string& text) override { log.push_back(text); }
  void OnMci(const std::string& command) override { mci.push_back(command); }
  void MusicFileMissing(const std::filesystem::path& file) override {
    missingMusic.push_back(file);
  }

  // The lines logged since the last call.
  std::vector<std::string> TakeLog() {
    // The vector is cleared after the move, so it is empty for the next lines whatever the
    // moved-from state.
    std::vector<std::string> lines = std::move(log);
    log.clear();
    return lines;
  }

  std::deque<float> draws;
  bool strict = false;  // running out of draws is an error
  std::deque<BoxAnswer> answers;
  std::vector<RecordedBox> boxes;
  std::vector<std::string> log;
  std::vector<std::string> mci;
  std::vector<std::filesystem::path> missingMusic;
  bool quit = false;
  ExitStatus exitStatus = ExitStatus::Normal;
  SilentSequencer sequencer;

 private:
  std::filesystem::path base_;
  unsigned cycle_ = 12345;
};

}  // namespace np::test
