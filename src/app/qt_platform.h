// The platform services of the Qt window: clock-seeded draws, message boxes shown by the
// window, the MIDI sequencer, the end of the program, the save folder and, when asked, the
// recording of the session.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/platform.h"
#include "core/seeded_draws.h"

namespace np {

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
  // Told once on stderr; the window shows it as its music marker.
  void MusicFileMissing(const std::filesystem::path& file) override;
  // The first piece found missing, or empty.
  const std::string& MissingMusic() const { return missingMusic_; }

 private:
  GameWindow* window_ = nullptr;
  SeededDraws draws_;
  std::unique_ptr<SessionRecorder> recorder_;
  std::unique_ptr<Sequencer> sequencer_;  // opened on first use
  std::string missingMusic_;
};

}  // namespace np
