// n_petl_screenshots OUT_FOLDER [SCALE ...]: shows every screen of the table in the game's
// real window at each scale (default 1 and 2) and saves what the display shows as
// OUT_FOLDER/NAME@SCALEx.png. A look by hand under xvfb-run, not a test:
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
    for (double scale : scales) {
      np::screens::ScreenPlatform platform(base);
      np::GameWindow window(platform);
      if (!window.Start()) return 1;
      window.Run(screen.reach);
      window.show();
      const QSize canvas(static_cast<int>(np::kClientWidth * scale),
                         static_cast<int>(np::kClientHeight * scale));
      window.resize(canvas.width(), canvas.height() + window.height() - window.canvas().height());
      for (int i = 0; i < 100 && window.canvas().size() != canvas; ++i) QTest::qWait(10);
      QTest::qWait(200);
      const QPixmap shot = window.screen()->grabWindow(window.winId());
      const QString file = QStringLiteral("%1/%2@%3x.png")
                               .arg(out, QString::fromStdString(screen.name))
                               .arg(scale);
      if (!shot.save(file)) {
        std::fprintf(stderr, "n_petl_screenshots: cannot write %s\n", qPrintable(file));
        return 1;
      }
      std::printf("%s\n", qPrintable(file));
      window.hide();
    }
  }
  return 0;
}
