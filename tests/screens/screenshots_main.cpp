// n_petl_screenshots OUT_FOLDER [SCALE ...]: shows every screen of the table in the game's
// real window at each scale (default 1 and 2), in both editions, and saves what the display
// shows as OUT_FOLDER/NAME@SCALEx.png (NAME_en@SCALEx.png for the English edition). A look by
// hand under xvfb-run, not a test:
//   xvfb-run -s '-screen 0 1800x1400x24' build/bin/n_petl_screenshots /tmp/screens 1 2 1.5
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/form_canvas.h"
#include "app/game_window.h"
#include "screens.h"

namespace {

// Shows one screen in a window of its own and saves what the display shows; false when the
// file cannot be written.
bool Shoot(const std::filesystem::path& base, const np::screens::Screen& screen,
           np::Language language, double scale, const QString& file) {
  np::screens::ScreenPlatform platform(base);
  np::GameWindow window(platform);
  if (!window.Start()) return false;
  window.Run([&](np::Game& g) { np::screens::Reach(g, screen, language); });
  window.show();
  const QSize canvas(static_cast<int>(np::kClientWidth * scale),
                     static_cast<int>(np::kClientHeight * scale));
  window.resize(canvas.width(), canvas.height() + window.height() - window.canvas().height());
  for (int i = 0; i < 100 && window.canvas().size() != canvas; ++i) QTest::qWait(10);
  QTest::qWait(200);
  return window.screen()->grabWindow(window.winId()).save(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: n_petl_screenshots OUT_FOLDER [SCALE ...]\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  std::vector<double> scales;
  for (int i = 2; i < argc; ++i) scales.push_back(std::strtod(argv[i], nullptr));
  if (scales.empty()) scales = {1, 2};
  const std::filesystem::path base = QCoreApplication::applicationDirPath().toStdString();

  for (const np::screens::Screen& screen : np::screens::All()) {
    for (np::Language language : np::screens::kLanguages) {
      for (double scale : scales) {
        const QString file =
            QStringLiteral("%1/%2@%3x.png")
                .arg(out, QString::fromStdString(np::screens::Named(screen, language)))
                .arg(scale);
        if (!Shoot(base, screen, language, scale, file)) {
          std::fprintf(stderr, "n_petl_screenshots: cannot show or write %s\n", qPrintable(file));
          return 1;
        }
        std::printf("%s\n", qPrintable(file));
      }
    }
  }
  return 0;
}
