// The platform services of the Qt window: clock-seeded draws, message boxes shown by the
// window, the MIDI sequencer, the end of the program, the save folder, the log lines for the
// window's history and, when asked, the recording of the session.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/platform.h"
#include "core/seeded_draws.h"

namespace np {

class FluidSequencer;
class GameWindow;
class SessionRecorder;

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  // The window that shows the boxes and ends with the program.
  void Attach(GameWindow* window) { window_ = window; }

  // Records the session into `file` as a script of n_petl-drive. The draws are seeded once with
  // `seed` and never again, as the drive's are for `--seed`. False when the file cannot be
  // written.
  bool Record(const std::string& file, std::uint32_t seed);
  // The recording, or null.
  SessionRecorder* recorder() const { return recorder_.get(); }

  float Rnd() override;
  void Randomize() override;
  BoxAnswer MessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                       BoxIcon icon) override;
  Sequencer& MidiSequencer() override;
  void Quit(ExitStatus status) override;
  std::filesystem::path BaseFolder() const override;
  // Beside the program for a portable copy, in the user's data folder for an installed one;
  // created when missing.
  std::filesystem::path SaveFolder() const override;
  // Each log line goes to the window's history.
  void OnLog(const std::string& text) override;
  // Told once on stderr; the window shows it as its music marker.
  void MusicFileMissing(const std::filesystem::path& file) override;

  // The music's loudness as FluidSynth's gain, kept for a sequencer opened later.
  void SetMusicGain(double gain);
  // Why the music cannot sound, or else the piece found missing; empty while all plays or
  // while that is not known yet.
  virtual std::string MusicProblem() const;

 private:
  GameWindow* window_ = nullptr;
  SeededDraws draws_;
  std::unique_ptr<SessionRecorder> recorder_;
  std::unique_ptr<FluidSequencer> sequencer_;  // opened on first use
  std::optional<double> musicGain_;
  std::string missingMusic_;
};

}  // namespace np
