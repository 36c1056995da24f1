// The game explains itself: each panel's help with its price at this moment, shown as the
// panel's tooltip, and the stage clock's warning in its last ten seconds, drawn by the window
// alone.
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <functional>

#include "app/clock_warning.h"
#include "app/form_canvas.h"
#include "app/game_window.h"
#include "app/panel_help.h"
#include "shell/entry.h"
#include "testing/fake_platform.h"
#include "window_support.h"

namespace np {
namespace {

// One panel code, a change to the game state, and a piece of text the help must contain.
struct HelpCase {
  const char* name;
  int code;
  std::function<void(GameState&)> set;
  const char* says;
};

class PanelHelpTest : public ::testing::TestWithParam<HelpCase> {};

TEST_P(PanelHelpTest, TellsWhatThePanelDoesAndItsPriceNow) {
  const HelpCase& c = GetParam();
  test::FakePlatform platform;
  Game g(platform);
  GameState& s = g.s;
  // Set before c.set, so each case changes only what it needs; the 1234 appears in the inn's text
  // as the money on hand.
  s.Stardust = 1234;
  s.WeaponNames[0] = "素手";
  s.WeaponNames[1] = "棒";
  s.WeaponNames[2] = "剣";
  s.WeaponNames[3] = "星の剣";
  // With WeaponNo 2 the shop offers the weapon at index 3, so its name and this power of 40 show
  // up; at WeaponNo 3 there is no next weapon.
  s.WeaponPowers[3] = 40;
  c.set(s);
  const std::string help = PanelHelp(g, c.code);
  EXPECT_NE(help.find(c.says), std::string::npos) << help;
}

const HelpCase kHelpCases[] = {
    {"Rest", 1, [](GameState&) {}, "テンションが1下がる"},
    {"Escape", 2, [](GameState&) {}, "ボスからは逃げられない"},
    {"InnOnStage7", 3, [](GameState& s) { s.StageNo = 7; },
     "一泊 700 Ｐｓ．（手持ち 1234 Ｐｓ．）"},
    {"InnOnStage0", 3, [](GameState&) {}, "一泊 0 Ｐｓ．"},
    {"WeaponShop", 4, [](GameState& s) { s.WeaponNo = 2; }, "『星の剣』（攻撃力40）"},
    {"WeaponShopFee", 4, [](GameState& s) { s.WeaponNo = 2; }, "交換料金 1000 Ｐｓ．"},
    {"WeaponShopAtTheLast", 4, [](GameState& s) { s.WeaponNo = 3; }, "これ以上強くならない"},
    {"SkillShopClosed", 5, [](GameState&) {}, "＊＊只今閉店中＊＊"},
    {"SkillShop", 5,
     [](GameState& s) {
       // The closed case leaves the tension at its default; here, with tension 2, a stock of 2 for
       // panel 12 gives a fee of 200000, and a stock of 4 makes it sold out.
       s.Tension = 2;
       s.PanelStock[12] = 2;
     },
     "修得代 200000 Ｐｓ．"},
    {"SkillShopSoldOut", 5,
     [](GameState& s) {
       s.Tension = 2;
       s.PanelStock[12] = 4;
     },
     "『StSw』は売り切れです。"},
    {"MagicShop", 6, [](GameState& s) { s.PanelStock[9] = 8; }, "習得代 729000 Ｐｓ．"},
    {"MagicShopSoldOut", 6, [](GameState& s) { s.PanelStock[9] = 10; }, "売り切れです。"},
    {"Laugh", 7, [](GameState&) {}, "テンションが1上がる"},
    {"Blank", 8, [](GameState&) {}, "何も起きない"},
    {"SecondBlank", 10, [](GameState&) {}, "何も起きない"},
    {"Angel", 9, [](GameState&) {}, "ＭＰ 20"},
    {"TgFg", 11, [](GameState&) {}, "1回攻撃"},
    {"StSw", 12, [](GameState&) {}, "1～5回攻撃"},
    {"MssL", 13, [](GameState&) {}, "10回攻撃"},
    {"NcPt", 14, [](GameState&) {}, "堕とした星の数だけ攻撃"},
    {"ThBt", 15, [](GameState&) {}, "1000回攻撃"},
};

// Each case's name becomes its test name, so the names must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Panels, PanelHelpTest, ::testing::ValuesIn(kHelpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PanelHelpTest, NoPanelNoHelp) {
  test::FakePlatform platform;
  // Code 0 means no panel and yields the empty string.
  EXPECT_EQ(PanelHelp(Game(platform), 0), "");
}

class ExplainWindowTest : public ::testing::Test {
 protected:
  // platform is built from folder's path, so folder must stay declared before platform, and
  // platform before window.
  ExplainWindowTest() : platform(folder.path()), window(platform) {
    EXPECT_TRUE(window.Start());
    window.show();
  }
  ~ExplainWindowTest() override { testing::ForgetTheEnd(); }

  Game& g() { return window.game(); }
  // Adds half the element's size to its absolute position and maps that form point to canvas
  // pixels.
  QPoint Centre(const Element& e) {
    return window.canvas()
        .ToWidget(AbsoluteLeft(e) + e.width / 2, AbsoluteTop(e) + e.height / 2)
        .toPoint();
  }
  // Clicks from the title through the story to the walking screen, trying Command1(0) at most 20
  // times; a failed ASSERT here ends only this helper, not the test.
  void Walk() {
    window.Run([](Game& game) { Click(game, *game.f.Command2); });
    window.Run([](Game& game) { Click(game, *game.f.Command4); });
    for (int i = 0; i < 20 && g().s.ScreenMode != mode::kWalking; ++i)
      window.Run([](Game& game) { Click(game, *game.f.Command1[0]); });
    ASSERT_EQ(g().s.ScreenMode, mode::kWalking);
  }
  void SetClock(int seconds) {
    // Changed through Run, like the other changes to the game in these tests, not by writing the
    // state from outside.
    window.Run([seconds](Game& game) { game.s.TimeLeft = seconds; });
  }
  // Whether the clock's box on screen holds a pixel of pure red.
  bool ClockShowsRed() {
    const Element& clock = *g().f.Label8;
    const FormCanvas& canvas = window.canvas();
    // The grab is converted to RGB32 so that pixel() can be compared exactly with qRgb(255, 0, 0).
    const QImage image = window.canvas().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const double left = AbsoluteLeft(clock), top = AbsoluteTop(clock);
    const QRect box(canvas.ToWidget(left, top).toPoint(),
                    canvas.ToWidget(left + clock.width, top + clock.height).toPoint());
    // QRect's bottom() and right() are the last pixels inside the box, so stopping before them
    // skips the bottom row and the right column.
    for (int y = box.top(); y < box.bottom(); ++y)
      for (int x = box.left(); x < box.right(); ++x)
        if (image.pixel(x, y) == qRgb(255, 0, 0)) return true;
    return false;
  }

  testing::ProgramFolder folder;
  testing::QuietPlatform platform;
  GameWindow window;
};

TEST_F(ExplainWindowTest, APanelsTooltipIsItsHelp) {
  Walk();
  const Element& panel = *g().f.Panel[0];
  // A tooltip event at the panel's centre, with its global position, makes the canvas show a
  // tooltip as a hover would.
  QHelpEvent event(QEvent::ToolTip, Centre(panel), window.canvas().mapToGlobal(Centre(panel)));
  QApplication::sendEvent(&window.canvas(), &event);
  // Hand[0] is the code of the first panel, so the tooltip must equal that code's help.
  EXPECT_EQ(QToolTip::text().toStdString(), PanelHelp(g(), g().s.Hand[0]));
  // Hidden so the tooltip does not stay up into later tests.
  QToolTip::hideText();
}

TEST_F(ExplainWindowTest, TheClockTurnsRedAndBlinksInItsLastTenSeconds) {
  Walk();
  // The clock label's printed form before the warning, to compare with afterwards.
  const std::vector<std::string> model = PrintElement(*g().f.Label8);
  // One second above kClockWarningSeconds gives no red; at exactly kClockWarningSeconds the
  // warning starts.
  SetClock(kClockWarningSeconds + 1);
  EXPECT_FALSE(window.clockWarning().Red());
  EXPECT_FALSE(ClockShowsRed());

  SetClock(kClockWarningSeconds);
  EXPECT_TRUE(window.clockWarning().Red());
  EXPECT_TRUE(ClockShowsRed());
  // The form model keeps its colours: only the window draws the warning.
  EXPECT_EQ(PrintElement(*g().f.Label8), model);
  // It blinks.
  bool dark = false;
  // Waits at most 100 times 10 ms, about a second, for the blink to turn the red off.
  for (int i = 0; i < 100 && !dark; ++i) {
    QTest::qWait(10);
    dark = !window.clockWarning().Red();
  }
  EXPECT_TRUE(dark);
  EXPECT_FALSE(ClockShowsRed());

  // Once the time is up it stays red.
  SetClock(0);
  // At zero the red is still on even after a further 600 ms of waiting.
  EXPECT_TRUE(window.clockWarning().Red());
  QTest::qWait(600);
  EXPECT_TRUE(window.clockWarning().Red());
}

// A platform whose music cannot sound once `problem` says why.
class SilentPlatform : public testing::QuietPlatform {
 public:
  using QuietPlatform::QuietPlatform;
  // The window reads this; an empty string means the music can sound.
  std::string MusicProblem() const override { return problem; }
  std::string problem;
};

TEST(MusicProblemTest, IsMarkedOnceOnTheMenuBarWithoutABox) {
  testing::ProgramFolder folder;
  SilentPlatform platform(folder.path());
  GameWindow window(platform);
  ASSERT_TRUE(window.Start());
  window.show();
  // While the problem is empty there is no mark.
  EXPECT_EQ(window.findChild<QLabel*>("musicProblem"), nullptr);

  platform.problem = "no audio output";
  // Two runs after the problem appears must still leave a single mark.
  window.Run([](Game&) {});
  window.Run([](Game&) {});
  const auto marks = window.findChildren<QLabel*>("musicProblem");
  ASSERT_EQ(marks.size(), 1);
  EXPECT_EQ(window.menuBar()->cornerWidget(Qt::TopRightCorner), marks[0]);
  EXPECT_TRUE(marks[0]->isVisible());
  EXPECT_TRUE(marks[0]->toolTip().contains("no audio output"));
  // No modal box was opened for the problem.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MusicProblemTest, AMissingPieceIsAProblemToo) {
  testing::ProgramFolder folder;
  testing::QuietPlatform platform(folder.path());
  EXPECT_EQ(platform.MusicProblem(), "");
  // After two missing pieces, the problem names only the first.
  platform.MusicFileMissing("/games/midi/title.mid");
  platform.MusicFileMissing("/games/midi/stage.mid");
  EXPECT_EQ(platform.MusicProblem(), "music file /games/midi/title.mid is missing");
}

TEST_F(ExplainWindowTest, TheHiddenClockGivesNoWarning) {
  // Without Walk the window stays on the title, where the clock is hidden, so 3 seconds left
  // brings no red.
  SetClock(3);
  EXPECT_FALSE(window.clockWarning().Red());
}

}  // namespace
}  // namespace np
