// The game's window on the offscreen platform: its size, the painted title, mouse input,
// timers, message boxes and the ways the program ends.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/form_canvas.h"
#include "app/game_window.h"
#include "app/qt_platform.h"
#include "shell/entry.h"
#include "window_support.h"

namespace np {
namespace {

using testing::ForgetTheEnd;
using testing::WhenBoxOpens;

// The title picture is filled with this exact opaque colour, so its pixels can be told apart from
// anything the window paints.
constexpr QRgb kTitleBack = 0xff000060;  // the colour of the test's title picture

// A program folder: the game's data files and a plain title picture.
class ProgramFolder {
 public:
  // Without data only an empty cg folder is made, which is enough to make Start fail.
  explicit ProgramFolder(bool withData = true) {
    QDir root(dir_.path());
    root.mkpath("cg");
    if (!withData) return;
    root.mkpath("dat");
    const QDir data(QStringLiteral(N_PETL_QT_DAT));
    for (const QString& name : data.entryList({"*.dat"}, QDir::Files))
      QFile::copy(data.filePath(name), root.filePath("dat/" + name));
    // The picture matches the canvas's 533x400 at scale 1.
    QImage title(533, 400, QImage::Format_RGB32);
    title.fill(kTitleBack);
    title.save(root.filePath("cg/title.bmp"), "BMP");
  }
  std::filesystem::path path() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
};

struct ShownBox {
  std::string text, caption;
  BoxButtons buttons;
  BoxIcon icon;
};

// The window's platform over a test folder. Boxes are recorded and answered at once (Yes for
// a question), unless `realBoxes` lets the window show them.
class TestPlatform : public QtPlatform {
 public:
  explicit TestPlatform(std::filesystem::path base) : base_(std::move(base)) {}
  std::filesystem::path BaseFolder() const override { return base_; }
  // Every call is recorded, even when realBoxes passes it on to a real dialog.
  BoxAnswer MessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                       BoxIcon icon) override {
    boxes.push_back({text, caption, buttons, icon});
    if (realBoxes) return QtPlatform::MessageBox(text, caption, buttons, icon);
    return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::Yes;
  }
  // Exact match on the text of any box recorded so far.
  bool Shown(const std::string& text) const {
    for (const ShownBox& b : boxes)
      if (b.text == text) return true;
    return false;
  }

  bool realBoxes = false;
  std::vector<ShownBox> boxes;

 private:
  std::filesystem::path base_;
};

class WindowTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, folder then platform then window, so each exists
  // before whatever refers to it.
  WindowTest() : platform(folder.path()), window(platform) {}
  ~WindowTest() override { ForgetTheEnd(); }

  void Open() {
    ASSERT_TRUE(window.Start());
    window.show();
  }
  Game& g() { return window.game(); }
  FormCanvas& canvas() { return window.canvas(); }
  // Converting to RGB32 lets pixels compare directly with qRgb values.
  QImage Grab() { return canvas().grab().toImage().convertToFormat(QImage::Format_RGB32); }
  // Timer1 ticks, as the timer itself would deliver them, until the title reaches `step`.
  void TickTitleTo(int step) {
    while (g().s.TitleAnimStep < step) window.Run([](Game& game) { TimerTick(game, 1); });
  }
  // The element's middle, in twips, is mapped to widget pixels, so clicks land on it at any scale.
  QPoint Centre(const Element& e) {
    return canvas()
        .ToWidget(AbsoluteLeft(e) + e.width / 2, AbsoluteTop(e) + e.height / 2)
        .toPoint();
  }
  // Whether a pixel of exactly `colour` lies in the element's box on screen.
  bool Shows(const QImage& image, const Element& e, QRgb colour) {
    // The element's corners are mapped to widget pixels and the scan is clipped to the image, so
    // an element partly off-screen is searched only where it shows.
    const QPoint a = canvas().ToWidget(AbsoluteLeft(e), AbsoluteTop(e)).toPoint();
    const QPoint b =
        canvas().ToWidget(AbsoluteLeft(e) + e.width, AbsoluteTop(e) + e.height).toPoint();
    for (int y = std::max(0, a.y()); y < std::min(image.height(), b.y()); ++y)
      for (int x = std::max(0, a.x()); x < std::min(image.width(), b.x()); ++x)
        if (image.pixel(x, y) == colour) return true;
    return false;
  }
  void ResizeCanvas(QSize size) {
    // The window grows by the difference between its own height and the canvas's, so that the
    // canvas itself ends up at the requested size.
    window.resize(size.width(), size.height() + (window.height() - canvas().height()));
    // The resize may arrive later, so it is polled up to 100 times at 10 ms, about a second,
    // before asserting.
    for (int i = 0; i < 100 && canvas().size() != size; ++i) QTest::qWait(10);
    ASSERT_EQ(canvas().size(), size);
  }

  ProgramFolder folder;
  TestPlatform platform;
  GameWindow window;
};

TEST_F(WindowTest, OpensAtTheFormsSizeWithItsTitleAndTimers) {
  Open();
  EXPECT_EQ(canvas().size(), QSize(533, 400));
  EXPECT_EQ(canvas().Scale(), 1.0);
  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ノックターン★ペタル"));
  EXPECT_TRUE(platform.boxes.empty());
  const QImage image = Grab();
  // The grab must not be one flat colour, which shows the title was actually painted.
  bool varied = false;
  for (int y = 0; y < image.height() && !varied; ++y)
    for (int x = 0; x < image.width() && !varied; ++x)
      varied = image.pixel(x, y) != image.pixel(0, 0);
  EXPECT_TRUE(varied);

  struct Expected {
    int interval;
    bool active;
  };
  // Expected values for timers 1 to 4 in order; timer 3 is inactive, so its interval is not
  // checked.
  const Expected timers[] = {{100, true}, {1000, true}, {100, false}, {100, true}};
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(window.timer(n).isActive(), timers[n - 1].active);
    if (timers[n - 1].active) {
      EXPECT_EQ(window.timer(n).interval(), timers[n - 1].interval);
    }
  }
  EXPECT_EQ(window.timer(1).timerType(), Qt::PreciseTimer);
}

TEST_F(WindowTest, TitleLettersFlyHomeFadeAndTheTitlePictureAppears) {
  Open();
  // At step 100 all ten letters show in one fixed colour, while the corner at (5, 5) is still
  // black before the title picture appears.
  TickTitleTo(100);
  QImage image = Grab();
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Shows(image, *g().f.Label12[i], qRgb(192, 64, 0)));
  }
  EXPECT_EQ(image.pixel(5, 5), qRgb(0, 0, 0));

  TickTitleTo(110);
  image = Grab();
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    // For example, k = 9 gives v = 256, so the expected pixel is (128, 128, 255).
    const int v = 112 + 16 * k;  // a component above 255 counts as 255
    EXPECT_TRUE(Shows(image, *g().f.Label12[k], qRgb(v / 2, v / 2, std::min(v, 255))));
  }
  // By step 110 the corner shows the test's title picture.
  EXPECT_EQ(image.pixel(5, 5), kTitleBack);
  EXPECT_TRUE(Shows(image, *g().f.Label11, qRgb(192, 0, 192)));
}

// The click on 始めから reaches the game at every size of the window.
class ClickTest : public WindowTest, public ::testing::WithParamInterface<QSize> {};

TEST_P(ClickTest, ClickOnCommand2StartsTheGame) {
  Open();
  // The sizes are the plain form, its double, and the form stretched in width only or in height
  // only.
  ResizeCanvas(GetParam());
  QTest::mouseClick(&canvas(), Qt::LeftButton, {}, Centre(*g().f.Command2));
  // The click has left the title and shown the game's first picture.
  EXPECT_FALSE(g().f.PicTitle->visible);
  EXPECT_TRUE(g().f.Pic1->visible);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ClickTest,
                         ::testing::Values(QSize(533, 400), QSize(1066, 800),
                                           QSize(700, 400), QSize(533, 500)),
                         [](const auto& info) {
                           // Names such as 1066x800.
                           return std::to_string(info.param.width()) + "x" +
                                  std::to_string(info.param.height());
                         });

TEST_F(WindowTest, ClickOnTheTitlePictureRestartsTheLetters) {
  Open();
  TickTitleTo(40);
  // The point (7000, 500) in twips is mapped through ToWidget, so it hits the same spot at any
  // scale.
  QTest::mouseClick(&canvas(), Qt::LeftButton, {}, canvas().ToWidget(7000, 500).toPoint());
  // The step is set back to 99, whatever the 40 it had reached.
  EXPECT_EQ(g().s.TitleAnimStep, 99);
}

TEST_F(WindowTest, PressAndReleaseOnDifferentElementsIsNoClick) {
  Open();
  QTest::mousePress(&canvas(), Qt::LeftButton, {}, Centre(*g().f.Command2));
  // Press and release land on different buttons, so neither button may act.
  QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, Centre(*g().f.Command3));
  EXPECT_TRUE(g().f.PicTitle->visible);
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(WindowTest, MovingOverATitleButtonLightsItOnScreen) {
  Open();
  const Element& button = *g().f.Command2;
  // The point 150 and 90 twips inside the button's corner changes colour between lit and unlit.
  const QPoint corner =
      canvas().ToWidget(AbsoluteLeft(button) + 150, AbsoluteTop(button) + 90).toPoint();
  QTest::mouseMove(&canvas(), Centre(button));
  EXPECT_EQ(Grab().pixel(corner), qRgb(255, 255, 128));
  // Moving away to (7000, 500) puts the unlit colour back.
  QTest::mouseMove(&canvas(), canvas().ToWidget(7000, 500).toPoint());
  EXPECT_EQ(Grab().pixel(corner), qRgb(128, 128, 0));
}

// Each model timer's interval and enabled flag reach its QTimer after an entry point.
struct TimerCase {
  int timer;
  int interval;
  bool enabled;
  // What the QTimer should report, which can differ from enabled: the fourth case is enabled with
  // interval 0 and expected inactive.
  bool active;
};

class TimerMirrorTest : public WindowTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerMirrorTest, FollowsTheModel) {
  const TimerCase c = GetParam();
  Open();
  window.Run([&c](Game& game) {
    // Timers are numbered from 1, hence the index c.timer - 1.
    Element* timers[] = {game.f.Timer1, game.f.Timer2, game.f.Timer3, game.f.Timer4};
    timers[c.timer - 1]->interval = c.interval;
    timers[c.timer - 1]->enabled = c.enabled;
  });
  EXPECT_EQ(window.timer(c.timer).isActive(), c.active);
  if (c.active) {
    EXPECT_EQ(window.timer(c.timer).interval(), c.interval);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TimerMirrorTest,
                         ::testing::Values(TimerCase{1, 30, true, true},
                                           TimerCase{3, 100, true, true},
                                           TimerCase{2, 1000, false, false},
                                           TimerCase{4, 0, true, false}),
                         [](const auto& info) {
                           const TimerCase& c = info.param;
                           // Names such as Timer4_0_on.
                           return "Timer" + std::to_string(c.timer) + "_" +
                                  std::to_string(c.interval) + (c.enabled ? "_on" : "_off");
                         });

TEST_F(WindowTest, TimerRestartsOnlyWhenItsSettingChanges) {
  Open();
  // After 300 ms, timer 2 has less than its full 1000 ms left.
  QTest::qWait(300);
  const int before = window.timer(2).remainingTime();
  // An entry point that changes nothing must not restart the timer, so the remaining time cannot
  // grow.
  window.Run([](Game&) {});
  EXPECT_LE(window.timer(2).remainingTime(), before);
  window.Run([](Game& game) { game.f.Timer2->interval = 2000; });
  // A changed interval restarts the timer at 2000 ms, so well over 1500 ms remain.
  EXPECT_GT(window.timer(2).remainingTime(), 1500);
}

// The game's boxes as the player sees them.
struct BoxCase {
  BoxButtons buttons;
  BoxIcon icon;
  QMessageBox::StandardButton press;
  BoxAnswer answer;
};

class BoxTest : public WindowTest, public ::testing::WithParamInterface<BoxCase> {};

std::string BoxCaseName(const ::testing::TestParamInfo<BoxCase>& info) {
  // Names are taken by position and must stay in step with the order of the Values list below.
  static const char* const kNames[] = {"Ok", "OkCritical", "Yes", "No"};
  return kNames[info.index];
}

TEST_P(BoxTest, ShowsCaptionIconAndButtonsAndReturnsTheAnswer) {
  const BoxCase c = GetParam();
  Open();
  QString title, text;
  QMessageBox::Icon icon = QMessageBox::Information;
  QMessageBox::StandardButtons buttons;
  // The callback is set up before ShowBox, because ShowBox does not return until the box is
  // closed.
  WhenBoxOpens([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    icon = box.icon();
    buttons = box.standardButtons();
    box.button(c.press)->click();
  });
  // The carriage return in the text must reach the dialog as a newline.
  const BoxAnswer answer = window.ShowBox("一行目\r二行目", "ノックターン★ペタル", c.buttons, c.icon);
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(title, QString::fromUtf8("ノックターン★ペタル"));
  EXPECT_EQ(text, QString::fromUtf8("一行目\n二行目"));
  // BoxIcon::None shows with no icon at all.
  EXPECT_EQ(icon, c.icon == BoxIcon::Critical ? QMessageBox::Critical : QMessageBox::NoIcon);
  EXPECT_EQ(buttons, c.buttons == BoxButtons::Ok ? QMessageBox::StandardButtons(QMessageBox::Ok)
                                                 : QMessageBox::Yes | QMessageBox::No);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, BoxTest,
    ::testing::Values(BoxCase{BoxButtons::Ok, BoxIcon::None, QMessageBox::Ok, BoxAnswer::Ok},
                      BoxCase{BoxButtons::Ok, BoxIcon::Critical, QMessageBox::Ok, BoxAnswer::Ok},
                      BoxCase{BoxButtons::YesNo, BoxIcon::None, QMessageBox::Yes, BoxAnswer::Yes},
                      BoxCase{BoxButtons::YesNo, BoxIcon::None, QMessageBox::No, BoxAnswer::No}),
    BoxCaseName);

TEST_F(WindowTest, TimersTickWhileABoxIsOpen) {
  Open();
  // Real dialogs are used so that the box's own modal loop runs while the timers tick.
  platform.realBoxes = true;
  const int before = g().s.TitleAnimStep;
  int during = before;
  WhenBoxOpens([&](QMessageBox& box) {
    // The step is read 450 ms after the box opens, then the box is closed; with timer 1 at 100 ms,
    // at least two ticks are expected.
    QTimer::singleShot(450, &box, [&, b = &box] {
      during = g().s.TitleAnimStep;
      b->button(QMessageBox::Ok)->click();
    });
  });
  window.Run([](Game& game) { MenuCommand(game, "バージョン情報"); });
  EXPECT_GE(during, before + 2);
  EXPECT_FALSE(window.Ended());
}

TEST_F(WindowTest, ClosingTheWindowSaysGoodbyeAndEnds) {
  Open();
  window.close();
  EXPECT_TRUE(platform.Shown("ぐっない☆"));
  EXPECT_TRUE(window.Ended());
  EXPECT_EQ(window.ExitCode(), 0);
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(window.timer(1).isActive());
}

TEST_F(WindowTest, ClosingTheWindowDuringABoxEndsAtOnce) {
  Open();
  platform.realBoxes = true;
  // The window is closed while the box's loop is still running.
  WhenBoxOpens([this](QMessageBox&) { window.close(); });
  window.Run([](Game& game) { MenuCommand(game, "タンマ"); });
  EXPECT_TRUE(window.Ended());
  EXPECT_TRUE(g().ended);
  EXPECT_FALSE(window.isVisible());
  // Ending during a box skips the goodbye box that an ordinary close shows.
  EXPECT_FALSE(platform.Shown("ぐっない☆"));
  for (int n = 1; n <= 4; ++n) EXPECT_FALSE(window.timer(n).isActive());
  // The rest of the pause handler did not run.
  EXPECT_EQ(g().s.Paused, 1);
}

TEST(WindowEndTest, MissingDataEndsTheProgramBeforeTheWindowOpens) {
  // No dat folder, so Start fails to read the data.
  ProgramFolder empty(false);
  TestPlatform platform(empty.path());
  GameWindow window(platform);
  EXPECT_FALSE(window.Start());
  EXPECT_TRUE(window.Ended());
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, "データを読み込めません。");
  EXPECT_EQ(platform.boxes[0].icon, BoxIcon::Critical);
  EXPECT_EQ(window.ExitCode(), 3) << "a launcher tells this end from a quit";
  // There is no fixture here, so the end is drained explicitly.
  ForgetTheEnd();
}

TEST_F(WindowTest, TamperedSaveEndsWithItsOwnStatus) {
  Open();
  // The file begins like a save but is too short to be one.
  std::ofstream(folder.path() / "save.dat") << "NP_saveDAT too short";
  window.Run([](Game& game) { MenuCommand(game, "ロード"); });
  EXPECT_TRUE(window.Ended());
  // Status 4 keeps this end apart from the 3 of missing data.
  EXPECT_EQ(window.ExitCode(), 4);
}

TEST(NoDisplayTest, SaysSoAndExitsWithOne) {
  QProcess game;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // Without these variables the child process finds no display to open.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
  game.setProcessEnvironment(env);
  game.start(QStringLiteral(N_PETL_EXECUTABLE), {});
  // The child is given ten seconds to finish.
  ASSERT_TRUE(game.waitForFinished(10000));
  EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(game.exitCode(), 1);
  EXPECT_EQ(game.readAllStandardError().toStdString(),
            "n_petl: no display found; set DISPLAY or run under xvfb-run\n");
}

}  // namespace
}  // namespace np
