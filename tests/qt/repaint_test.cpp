// The window paints only what changed: an entry point that changes nothing seen paints
// nothing, and a change paints its element's area, not the whole window.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "app/form_canvas.h"
#include "app/game_window.h"
#include "app/qt_platform.h"
#include "shell/entry.h"

namespace np {
namespace {

class QuietPlatform : public QtPlatform {
 public:
  QuietPlatform() {
    QDir root(dir_.path());
    root.mkpath("dat");
    const QDir data(QStringLiteral(N_PETL_QT_DAT));
    for (const QString& name : data.entryList({"*.dat"}, QDir::Files))
      QFile::copy(data.filePath(name), root.filePath("dat/" + name));
  }
  std::filesystem::path BaseFolder() const override { return dir_.path().toStdString(); }
  BoxAnswer MessageBox(const std::string&, const std::string&, BoxButtons buttons,
                       BoxIcon) override {
    return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
  }

 private:
  QTemporaryDir dir_;
};

// The areas of the paint events a widget gets.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted.push_back(static_cast<QPaintEvent*>(event)->rect());
    return false;
  }
  std::vector<QRect> painted;
};

class RepaintTest : public ::testing::Test {
 protected:
  RepaintTest() : window(platform) {
    EXPECT_TRUE(window.Start());
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Run the title to its last step, where only the star twinkles now and then.
    while (window.game().s.TitleAnimStep < 111) window.Run([](Game& g) { TimerTick(g, 1); });
    // The test ticks the timers itself.
    window.Run([](Game& g) {
      for (Element* t : {g.f.Timer1, g.f.Timer2, g.f.Timer3, g.f.Timer4}) t->enabled = false;
    });
    Settle();
  }
  ~RepaintTest() override {
    window.EndProgram();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
  }
  void Settle() {
    for (int i = 0; i < 5; ++i) QTest::qWait(20);
  }

  QuietPlatform platform;
  GameWindow window;
};

TEST_F(RepaintTest, TicksThatChangeNothingPaintNothing) {
  PaintWatch watch(window.canvas());
  for (int n : {2, 4}) window.Run([n](Game& g) { TimerTick(g, n); });
  window.Run([](Game& g) { g.f.Command2->caption = std::string(g.f.Command2->caption); });
  Settle();
  EXPECT_TRUE(watch.painted.empty());
}

TEST_F(RepaintTest, AChangePaintsItsElementOnly) {
  PaintWatch watch(window.canvas());
  window.Run([](Game& g) { g.f.Command3->backColor = {255, 255, 128}; });
  Settle();
  ASSERT_EQ(watch.painted.size(), 1u);
  const Element& button = *window.game().f.Command3;
  const QRect element = QRectF(window.canvas().ToWidget(AbsoluteLeft(button), AbsoluteTop(button)),
                               window.canvas().ToWidget(AbsoluteLeft(button) + button.width,
                                                        AbsoluteTop(button) + button.height))
                            .toAlignedRect();
  const QRect painted = watch.painted.front();
  EXPECT_TRUE(painted.contains(element));
  // The margin leaves room for a key hint astride the element's edge.
  const int margin = static_cast<int>(2 * (1 + FormCanvas::kPaintOverReach) + 2);
  EXPECT_LE(painted.width(), element.width() + margin);
  EXPECT_LE(painted.height(), element.height() + margin);
}

}  // namespace
}  // namespace np
