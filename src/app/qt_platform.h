// The platform services of the Qt window: clock-seeded draws, message boxes shown by the
// window, the MIDI sequencer and the end of the program.
#pragma once

#include <memory>
#include <random>

#include "shell/platform.h"

namespace np {

class GameWindow;

class QtPlatform : public Platform {
 public:
  QtPlatform();
  ~QtPlatform() override;

  // The window that shows the boxes and ends with the program.
  void Attach(GameWindow* window) { window_ = window; }

  float Rnd() override;
  void Randomize() override;
  BoxAnswer MessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                       BoxIcon icon) override;
  Sequencer& MidiSequencer() override;
  void Quit() override;
  std::filesystem::path BaseFolder() const override;

 private:
  GameWindow* window_ = nullptr;
  std::mt19937 random_;
  std::unique_ptr<Sequencer> sequencer_;  // opened on first use
};

}  // namespace np
