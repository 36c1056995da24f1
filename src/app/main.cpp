// ノックターン★ペタル: the game's window.
#include <QApplication>
#include <cstdio>

#include "app/fonts.h"
#include "app/game_window.h"
#include "app/qt_platform.h"

namespace {

// Qt aborts when it finds no display; say what is wrong instead.
bool DisplayAvailable() {
  return !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    std::fputs("n_petl: no display found; set DISPLAY or run under xvfb-run\n", stderr);
    return 1;
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("n_petl"));
  np::UseGameFonts();

  np::QtPlatform platform;
  // N_PETL_RECORD=FILE writes the session as a script of n_petl-drive.
  if (const QString record = qEnvironmentVariable("N_PETL_RECORD"); !record.isEmpty()) {
    if (!platform.Record(record.toStdString(), np::SeededDraws::ClockSeed())) {
      std::fprintf(stderr, "n_petl: cannot write the recording %s\n", qPrintable(record));
      return 1;
    }
  }
  np::GameWindow window(platform);
  if (!window.Start()) return 0;
  window.show();
  return QApplication::exec();
}
