// n_petl_startup_probe: opens the game's window and ends the process at its first paint.
// Time it from outside beside the minimal window, under the same X server:
// `hyperfine -N n_petl_startup_minimal n_petl_startup_probe`.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <unistd.h>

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
  QApplication app(argc, argv);
  FirstPaint probe;
  np::QtPlatform platform;
  np::GameWindow window(platform);
  window.canvas().installEventFilter(&probe);
  if (!window.Start()) return 1;
  window.show();
  return QApplication::exec();
}
