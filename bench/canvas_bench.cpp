// The time of one full repaint of the game's canvas at scale 1 and 2, on Qt's offscreen
// platform, with the game's fonts and pictures: the walking screen of a new game, and the
// screen right after the opening story is skipped, while the stage's first lines run.
#include <benchmark/benchmark.h>

#include <QImage>

#include <cmath>
#include <filesystem>
#include <functional>
#include <utility>

#include "app/form_canvas.h"
#include "app/key_hints.h"
#include "core/game.h"
#include "offscreen_app.h"
#include "shell/entry.h"
#include "testing/fake_platform.h"
#include "walking.h"

namespace np {
namespace {

// Full repaints of `form` at `scale`, with `paintOver` drawn over it when given.
void Repaint(benchmark::State& state, const Form& form, int scale,
             std::function<void(QPainter&)> paintOver = nullptr) {
  FormCanvas canvas(form);
  canvas.paintOver = std::move(paintOver);
  canvas.resize(static_cast<int>(std::lround(kClientWidth * scale)),
                static_cast<int>(std::lround(kClientHeight * scale)));
  QImage target(canvas.size(), QImage::Format_ARGB32_Premultiplied);
  canvas.render(&target);  // the first paint decodes the pictures and lays out the captions
  for (auto _ : state) {
    canvas.render(&target);
    benchmark::DoNotOptimize(target.constBits());
  }
}

void BM_CanvasRepaintWalking(benchmark::State& state) {
  bench::EnsureApplication();
  test::FakePlatform platform(std::filesystem::path(N_PETL_BENCH_BASE));
  Game g(platform);
  if (!bench::StartWalking(g, state)) return;
  Repaint(state, g.f, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CanvasRepaintWalking)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_CanvasRepaintOpening(benchmark::State& state) {
  bench::EnsureApplication();
  test::FakePlatform platform(std::filesystem::path(N_PETL_BENCH_BASE));
  Game g(platform);
  Form_Load(g);
  Click(g, *g.f.Command2);
  Click(g, *g.f.Command4);
  Repaint(state, g.f, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_CanvasRepaintOpening)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A full repaint of the walking screen at scale 2 without (0) and with (1) the key hints,
// whose every tag asks the hit test whether its element is reachable.
void BM_CanvasRepaintKeyHints(benchmark::State& state) {
  bench::EnsureApplication();
  test::FakePlatform platform(std::filesystem::path(N_PETL_BENCH_BASE));
  Game g(platform);
  if (!bench::StartWalking(g, state)) return;
  std::function<void(QPainter&)> hints;
  if (state.range(0) == 1) hints = [&g](QPainter& p) { PaintKeyHints(p, g.f); };
  Repaint(state, g.f, 2, std::move(hints));
}
BENCHMARK(BM_CanvasRepaintKeyHints)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace np
