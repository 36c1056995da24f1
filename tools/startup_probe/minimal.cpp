// The yardstick for start-up: a minimal Qt Widgets window with a line of text, linked to Qt
// alone, that ends its process at its first paint.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <unistd.h>

namespace {

class FirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, [] { ::_exit(0); });
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  FirstPaint probe;
  QLabel window(QStringLiteral("ノックターン★ペタル"));
  window.resize(533, 400);
  window.installEventFilter(&probe);
  window.show();
  return QApplication::exec();
}
