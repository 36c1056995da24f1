/*
 * Implements the platform for the Qt window, forwarding to the attached window when there is one
 * and falling back otherwise. Every random draw comes from one generator. Each Randomize reseeds
 * it from the clock until Record succeeds, and after that the recording's seed holds. Box answers
 * go to the recorder while recording, so that a replay can queue them. The sequencer is made on
 * first request and takes any gain set before it existed.
 */
#include "app/qt_platform.h"

#include <QCoreApplication>
#include <cstdio>
#include <fmt/format.h>

#include "app/game_window.h"
#include "app/save_folder.h"
#include "app/session_recorder.h"
#include "music/fluid_sequencer.h"

namespace np {

// No recorder exists yet, so this seeds from the clock.
QtPlatform::QtPlatform() { Randomize(); }

QtPlatform::~QtPlatform() = default;

bool QtPlatform::Record(const std::string& file, std::uint32_t seed) {
  auto recorder = std::make_unique<SessionRecorder>(file, seed);
  // On failure nothing is kept and the draws keep their clock seed.
  if (!recorder->good()) return false;
  recorder->Note(fmt::format("saves in {}: replay with --base a copy of the program folder "
                              "holding its save.dat",
                              SaveFolder().string()));
  recorder_ = std::move(recorder);
  // Seeded after recorder_ is set, so later Randomize calls leave this seed in place.
  draws_.Seed(seed);
  return true;
}

float QtPlatform::Rnd() { return draws_.Next(); }

void QtPlatform::Randomize() {
  // A recorded session keeps its seed, so that its replay draws the same numbers.
  if (!recorder_) draws_.SeedFromClock();
}

BoxAnswer QtPlatform::MessageBox(const std::string& text, const std::string& caption,
                                 BoxButtons buttons, BoxIcon icon) {
  // Without a window, an Ok-only box answers Ok and any other box No; the answer is still
  // recorded.
  BoxAnswer answer = buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
  if (window_) answer = window_->ShowBox(text, caption, buttons, icon);
  if (recorder_) recorder_->Answer(answer);
  return answer;
}

Sequencer& QtPlatform::MidiSequencer() {
  if (!sequencer_) {
    sequencer_ = std::make_unique<FluidSequencer>();
    // A gain set before the first request is applied here.
    if (musicGain_) sequencer_->SetGain(*musicGain_);
  }
  return *sequencer_;
}

void QtPlatform::SetMusicGain(double gain) {
  musicGain_ = gain;
  if (sequencer_) sequencer_->SetGain(gain);
}

std::string QtPlatform::MusicProblem() const {
  std::string problem = sequencer_ ? sequencer_->Problem() : std::string();
  // The sequencer's own report wins; the missing file is told only when the sequencer reports
  // nothing.
  if (problem.empty() && !missingMusic_.empty())
    problem = "music file " + missingMusic_ + " is missing";
  return problem;
}

void QtPlatform::Quit(ExitStatus status) {
  // With a window, the window ends the program; without one, the status becomes the event loop's
  // exit code.
  if (window_)
    window_->EndProgram(status);
  else
    QCoreApplication::exit(static_cast<int>(status));
}

void QtPlatform::OnLog(const std::string& text) {
  if (window_) window_->OnLog(text);
}

void QtPlatform::MusicFileMissing(const std::filesystem::path& file) {
  // Only the first missing file is kept and printed; later ones are not reported.
  if (!missingMusic_.empty()) return;
  missingMusic_ = file.string();
  std::fprintf(stderr, "n_petl: music file %s is missing; it stays silent\n", missingMusic_.c_str());
}

std::filesystem::path QtPlatform::BaseFolder() const {
  return std::filesystem::path(QCoreApplication::applicationDirPath().toStdString());
}

std::filesystem::path QtPlatform::SaveFolder() const {
  const std::filesystem::path base = BaseFolder();
  std::filesystem::path folder = ChooseSaveFolder(base);
  // Only a folder other than the program's is created; the error code is not looked at, so the
  // path is returned either way.
  if (folder != base) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
  }
  return folder;
}

}  // namespace np
