// The time of one full repaint of the game's canvas at scale 1 and 2, on Qt's offscreen
// platform: the walking screen of a new game, with the game's fonts and pictures.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <cmath>
#include <filesystem>

#include "app/form_canvas.h"
#include "app/key_hints.h"
#include "testing/fake_platform.h"
#include "shell/entry.h"
#include "core/game.h"

namespace np {
namespace {

// The one application object; the offscreen platform unless another is asked for.
void EnsureApplication() {
  static int argc = 1;
  static char name[] = "n_petl_bench";
  static char* argv[] = {name, nullptr};
  if (QApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication app(argc, argv);
}

void BM_CanvasRepaint(benchmark::State& state) {
  EnsureApplication();
  test::FakePlatform platform(std::filesystem::path(N_PETL_BENCH_BASE));
  Game g(platform);
  Form_Load(g);
  Click(g, *g.f.Command2);
  Click(g, *g.f.Command4);
  const int scale = static_cast<int>(state.range(0));
  FormCanvas canvas(g.f);
  canvas.resize(static_cast<int>(std::lround(kClientWidth * scale)),
                static_cast<int>(std::lround(kClientHeight * scale)));
  QImage target(canvas.size(), QImage::Format_ARGB32_Premultiplied);
  canvas.render(&target);  // the first paint loads the pictures
  for (auto _ : state) {
    canvas.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_CanvasRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A full repaint of the walking screen at scale 2 without (0) and with (1) the key hints,
// whose every tag asks the hit test whether its element is reachable.
void BM_CanvasRepaintKeyHints(benchmark::State& state) {
  EnsureApplication();
  test::FakePlatform platform(std::filesystem::path(N_PETL_BENCH_BASE));
  Game g(platform);
  Form_Load(g);
  Click(g, *g.f.Command2);
  Click(g, *g.f.Command4);
  for (int i = 0; i < 20 && g.s.ScreenMode != mode::kWalking; ++i) Click(g, *g.f.Command1[0]);
  FormCanvas canvas(g.f);
  if (state.range(0) == 1) canvas.paintOver = [&g](QPainter& p) { PaintKeyHints(p, g.f); };
  canvas.resize(static_cast<int>(std::lround(kClientWidth * 2)),
                static_cast<int>(std::lround(kClientHeight * 2)));
  QImage target(canvas.size(), QImage::Format_ARGB32_Premultiplied);
  canvas.render(&target);
  for (auto _ : state) {
    canvas.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_CanvasRepaintKeyHints)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace np
