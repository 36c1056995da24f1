// n_petl_startup_probe --minimal | --game: opens a window and exits at its first paint.
// Time it from outside, side by side: `hyperfine 'n_petl_startup_probe --minimal'
// 'n_petl_startup_probe --game'` under the same X server.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <unistd.h>

#include "app/fonts.h"
#include "app/form_canvas.h"
#include "app/game_window.h"
#include "app/qt_platform.h"

namespace {

// Ends the process once the watched widget has painted. It leaves at once, without closing
// the window, because the game would say goodbye first.
class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [] { ::_exit(0); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool seen_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  bool game = argc > 1 && std::strcmp(argv[1], "--game") == 0;
  QApplication app(argc, argv);
  FirstPaint probe;
  if (!game) {
    // A minimal window that, like any real one, draws some text.
    QLabel window(QStringLiteral("ノックターン★ペタル"));
    window.resize(533, 400);
    window.installEventFilter(&probe);
    window.show();
    return QApplication::exec();
  }
  np::UseGameFonts();
  np::QtPlatform platform;
  np::GameWindow window(platform);
  window.canvas().installEventFilter(&probe);
  if (!window.Start()) return 1;
  window.show();
  return QApplication::exec();
}
