// The game's screens as a player meets them, each reached from the title through the engine's
// entry points with fixed draws: the table that the fit test and the screenshot tool share.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/qt_platform.h"
#include "core/game.h"
#include "testing/fake_platform.h"

namespace np::screens {

struct Screen {
  std::string name;
  // Moves a game whose Form_Load has run to the screen.
  std::function<void(Game&)> reach;
};

const std::vector<Screen>& All();

// Every screen is shown in both editions; a name of the English edition ends in "_en".
inline constexpr Language kLanguages[] = {Language::Japanese, Language::English};
inline std::string Named(const Screen& screen, Language language) {
  return screen.name + (language == Language::English ? "_en" : "");
}

// Chooses the edition on the title, then moves the game to the screen.
void Reach(Game& g, const Screen& screen, Language language);

// The window's platform over a program folder: draws from a fixed cycle, boxes answered at
// once (Ok, or No to a question), no music.
class ScreenPlatform : public QtPlatform {
 public:
  explicit ScreenPlatform(std::filesystem::path base) : base_(std::move(base)) {}
  float Rnd() override { return draws_.Rnd(); }
  void Randomize() override {}
  BoxAnswer MessageBox(const std::string&, const std::string&, BoxButtons buttons,
                       BoxIcon) override {
    return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
  }
  Sequencer& MidiSequencer() override { return sequencer_; }
  std::filesystem::path BaseFolder() const override { return base_; }
  std::filesystem::path SaveFolder() const override { return base_; }

 private:
  std::filesystem::path base_;
  test::FakePlatform draws_;
  test::SilentSequencer sequencer_;
};

}  // namespace np::screens
