// The platform of the scripted runner: seeded or listed draws, boxes answered from a queue,
// a virtual-time sequencer, and every event written to the transcript.
#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "music/virtual_sequencer.h"
#include "core/platform.h"
#include "core/seeded_draws.h"

namespace np::drive {

// Stops the run: exit code and the message for standard error.
struct Stop {
  int code;
  std::string message;
};

class Transcript {
 public:
  void Line(const std::string& text);
  void Flush();

 private:
  std::string buffer_;
};

class DrivePlatform : public Platform {
 public:
  enum class Answer { Ok, Yes, No };

  DrivePlatform(std::filesystem::path base, Transcript& out);

  void SeedWith(unsigned long seed);
  void DrawFrom(std::vector<float> draws);
  void QueueAnswer(Answer a) { answers_.push_back(a); }
  bool quitCalled() const { return quit_; }
  VirtualSequencer& sequencer() { return sequencer_; }

  float Rnd() override;
  void Randomize() override;
  BoxAnswer MessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                       BoxIcon icon) override;
  Sequencer& MidiSequencer() override { return sequencer_; }
  // The transcript shows why the game ended; the drive's own exit code stays 0.
  void Quit(ExitStatus) override { quit_ = true; }
  std::filesystem::path BaseFolder() const override { return base_; }
  void OnLog(const std::string& text) override;
  void OnMci(const std::string& command) override;

 private:
  std::filesystem::path base_;
  Transcript& out_;
  SeededDraws generator_;
  bool fixed_ = false;  // seeded or listed: the run is repeatable, so no re-seeding
  bool listed_ = false;
  std::deque<float> draws_;
  std::deque<Answer> answers_;
  bool quit_ = false;
  VirtualSequencer sequencer_;
};

}  // namespace np::drive
