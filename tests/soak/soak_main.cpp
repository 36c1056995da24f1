// n_petl_soak [SECONDS [--one-stage]]: plays the game in its real window with its real timers
// at Tension 5 for SECONDS (default 1800) and prints the process's resident memory once a
// minute, with what the window's picture cache holds. With --one-stage the stage's clock never
// runs out, so the game walks and fights in the first stage only and the window meets no new
// pictures after the first minute.
// Boxes are answered at once (Yes to saving, into a temporary folder); whenever the game is
// at its title or in a story scene it is moved on, so Timer1 keeps pressing at 30 ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/form_canvas.h"
#include "app/game_window.h"
#include "app/qt_platform.h"
#include "journey/journey.h"
#include "shell/entry.h"
#include "shell/shell.h"

namespace {

constexpr const char* kUsage =
    "usage: n_petl_soak [SECONDS [--one-stage]]\n"
    "Plays the game in its window at Tension 5 for SECONDS (default 1800) and prints the\n"
    "resident memory once a minute. Needs a display (DISPLAY, WAYLAND_DISPLAY or\n"
    "QT_QPA_PLATFORM, e.g. under xvfb-run).\n";

// VmRSS of this process in kB, from /proc/self/status.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

class SoakPlatform : public np::QtPlatform {
 public:
  np::BoxAnswer MessageBox(const std::string&, const std::string&, np::BoxButtons buttons,
                           np::BoxIcon) override {
    ++boxes;
    return buttons == np::BoxButtons::Ok ? np::BoxAnswer::Ok : np::BoxAnswer::Yes;
  }
  std::filesystem::path SaveFolder() const override { return saves_.path().toStdString(); }

  long boxes = 0;

 private:
  QTemporaryDir saves_;
};

// Moves the game on where Timer1 does not press by itself, and keeps the tension at 5 and
// the hero alive.
void Nudge(np::Game& g, bool oneStage) {
  np::GameState& s = g.s;
  np::Form& f = g.f;
  if (f.PicTitle->visible) {
    if (f.Command2->visible) np::Click(g, *f.Command2);
    return;
  }
  if (s.ScreenMode == np::mode::kStory && f.Command1[0]->visible) {
    np::Click(g, *f.Command1[0]);
  } else if (s.ScreenMode <= np::mode::kEventRunning) {
    // Full health keeps the run going through the stages instead of back to the title.
    s.HP = s.MaxHP;
    if (oneStage) s.TimeLeft = s.StageTimes[0];
    if (s.Tension != 5) {
      s.Tension = 5;
      np::SetAutoSpeed(g);
      np::SetCommands(g);
    }
    np::RefreshStatus(g);
  }
}

}  // namespace

int main(int argc, char** argv) {
  long seconds = 1800;
  bool oneStage = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    char* end = nullptr;
    if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--one-stage") {
      oneStage = true;
    } else if (i == 1 && (seconds = std::strtol(a.c_str(), &end, 10)) > 0 && *end == '\0') {
      continue;
    } else {
      std::fprintf(stderr, "n_petl_soak: bad argument %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    std::fputs("n_petl_soak: no display found; run it under xvfb-run\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  SoakPlatform platform;
  np::GameWindow window(platform);
  if (!window.Start()) return 1;
  window.show();

  QElapsedTimer clock;
  clock.start();
  long lastMinute = -1;
  std::printf("start rss_kb=%ld\n", ResidentKb());
  std::fflush(stdout);

  QTimer nudge;
  QObject::connect(&nudge, &QTimer::timeout, [&] {
    window.Run([oneStage](np::Game& g) { Nudge(g, oneStage); });
    const long elapsed = clock.elapsed() / 1000;
    if (elapsed / 60 != lastMinute) {
      lastMinute = elapsed / 60;
      const np::GameState& s = window.game().s;
      const np::PictureCache& pictures = window.canvas().painter().pictures();
      std::printf("t=%lds rss_kb=%ld stage=%d light_years=%d tension=%d mode=%d boxes=%ld "
                  "pictures_kb=%lld pictures_peak_kb=%lld\n",
                  elapsed, ResidentKb(), s.StageNo, s.LightYears, s.Tension, s.ScreenMode,
                  platform.boxes, static_cast<long long>(pictures.Bytes() / 1024),
                  static_cast<long long>(pictures.PeakBytes() / 1024));
      std::fflush(stdout);
    }
    if (elapsed >= seconds) QCoreApplication::exit(0);
  });
  nudge.start(50);
  const int code = QApplication::exec();
  std::printf("end rss_kb=%ld ended=%d\n", ResidentKb(), window.Ended() ? 1 : 0);
  return code;
}
