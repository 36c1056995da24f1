// Runs a script of entry points against the engine and writes the transcript.
#pragma once

#include <array>
#include <istream>
#include <string>

#include "drive/drive_platform.h"
#include "core/game.h"

namespace np::drive {

class Runner {
 public:
  Runner(DrivePlatform& platform, Transcript& out);

  // Runs every command; returns the exit code. Stops at the game's end.
  int Run(std::istream& script);
  // The edition the game plays from its title on.
  void ChooseLanguage(Language language) { game_.chosenLanguage = language; }

 private:
  struct TimerClock {
    long periodStart = 0;
    int interval = 0;
    bool enabled = false;
  };

  void Command(const std::string& line);
  void Print(const std::string& what);
  void Tick(const std::string& timer, const std::string& count);
  void Wait(long ms);
  Element& ElementNamed(const std::string& name);
  void AfterEntry();
  void Pass(long ms);

  DrivePlatform& platform_;
  Transcript& out_;
  Game game_;
  long now_ = 0;
  std::array<TimerClock, 4> clocks_;
};

}  // namespace np::drive
