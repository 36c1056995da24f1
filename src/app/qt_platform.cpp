#include "app/qt_platform.h"

#include <QCoreApplication>
#include <chrono>

#include "app/game_window.h"
#include "music/fluid_sequencer.h"

namespace np {

QtPlatform::QtPlatform() { Randomize(); }

QtPlatform::~QtPlatform() = default;

float QtPlatform::Rnd() {
  // The top 24 bits of a draw: every value is exact in single precision and below 1.
  return static_cast<float>(random_() >> 8) * (1.0f / 16777216.0f);
}

void QtPlatform::Randomize() {
  const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32)};
  random_.seed(seed);
}

BoxAnswer QtPlatform::MessageBox(const std::string& text, const std::string& caption,
                                 BoxButtons buttons, BoxIcon icon) {
  if (!window_) return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
  return window_->ShowBox(text, caption, buttons, icon);
}

Sequencer& QtPlatform::MidiSequencer() {
  if (!sequencer_) sequencer_ = std::make_unique<FluidSequencer>();
  return *sequencer_;
}

void QtPlatform::Quit() {
  if (window_)
    window_->EndProgram();
  else
    QCoreApplication::exit(0);
}

std::filesystem::path QtPlatform::BaseFolder() const {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

}  // namespace np
