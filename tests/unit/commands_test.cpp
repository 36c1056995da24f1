// The command buttons by screen mode and tension, and which panels the mouse can reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "testing/fake_platform.h"
#include "journey/journey.h"
#include "panels/panels.h"
#include "shell/shell.h"

namespace np {
namespace {

struct CommandsTest : ::testing::Test {
  test::FakePlatform platform;
  Game g{platform};
  void SetUp() override {
    g.f.PicTitle->visible = false;
    g.f.Pic1->visible = true;
    for (Element* p : g.f.Panel) p->visible = true;
  }
};

struct ButtonCase {
  Byte mode, tension;
  const char* caption0;
  bool show0, show1;
  const char* caption1;
};

TEST_F(CommandsTest, ButtonsFollowModeAndTension) {
  const ButtonCase cases[] = {
      {0, 0, "すすむ", true, true, "ひといき"},  {0, 1, "すすむ", true, true, "ひといき"},
      {0, 2, "すすむ", false, true, "ひといき"}, {0, 3, "すすむ", false, true, "ひといき"},
      {0, 4, "すすむ", false, false, "ひといき"}, {1, 0, "戦う", true, true, "逃げる"},
      {1, 5, "戦う", false, false, "逃げる"},     {3, 5, "≫", true, false, "逃げる"},
      {4, 0, "≫", false, false, "逃げる"},       {4, 5, "≫", false, false, "逃げる"},
  };
  for (const ButtonCase& c : cases) {
    g.s.ScreenMode = c.mode;
    g.s.Tension = c.tension;
    SetCommands(g);
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " tension " << int(c.tension));
    EXPECT_EQ(g.f.Command1[0]->caption, c.caption0);
    EXPECT_EQ(g.f.Command1[0]->visible, c.show0);
    EXPECT_EQ(g.f.Command1[1]->visible, c.show1);
    EXPECT_EQ(g.f.Command1[1]->caption, c.caption1);
  }
}

TEST_F(CommandsTest, EventModeKeepsTheSecondButtonAsItWas) {
  g.s.ScreenMode = 0;
  SetCommands(g);
  g.s.ScreenMode = 2;
  SetCommands(g);
  EXPECT_EQ(g.f.Command1[0]->caption, "≫");
  EXPECT_EQ(g.f.Command1[1]->caption, "ひといき");
  EXPECT_TRUE(g.f.Command1[1]->visible);
  g.f.Command1[1]->visible = false;
  SetCommands(g);
  EXPECT_FALSE(g.f.Command1[1]->visible);
}

TEST_F(CommandsTest, AReadyChosenPanelTakesTheFirstButton) {
  g.s.ScreenMode = 0;
  g.s.PanelPending = 1;
  g.s.ChosenPanel = 7;
  SetCommands(g);
  EXPECT_EQ(g.f.Command1[0]->caption, "笑う");
  EXPECT_FALSE(g.f.Command1[1]->visible);
  for (Element* p : g.f.Panel) EXPECT_FALSE(p->visible);
}

TEST_F(CommandsTest, CommandButtonsCoverTheLastTwoPanels) {
  struct Case {
    Byte tension;
    bool reach3, reach4;
  } cases[] = {{0, false, false}, {1, false, false}, {2, true, false},
               {3, true, false},  {4, true, true},   {5, true, true}};
  g.s.ScreenMode = 0;
  for (const Case& c : cases) {
    g.s.Tension = c.tension;
    SetCommands(g);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Reachable(g.f, *g.f.Panel[i]));
    EXPECT_EQ(Reachable(g.f, *g.f.Panel[3]), c.reach3) << int(c.tension);
    EXPECT_EQ(Reachable(g.f, *g.f.Panel[4]), c.reach4) << int(c.tension);
  }
}

TEST_F(CommandsTest, HitTestPassesOverHiddenContainersAndShapes) {
  // The title screen is hidden, so its buttons can't be reached even where they lie.
  EXPECT_FALSE(Reachable(g.f, *g.f.Command2));
  // The hero's gauge lies over its status block but never takes the mouse.
  Element* hit = HitTest(g.f, AbsoluteLeft(*g.f.Shape2) + 10, AbsoluteTop(*g.f.Shape2) + 10);
  EXPECT_EQ(hit, g.f.Label2);
  // The focus sink lies below the client area.
  EXPECT_FALSE(Reachable(g.f, *g.f.無意味ボタン));
  g.f.Pic1->visible = false;
  EXPECT_FALSE(Reachable(g.f, *g.f.Panel[0]));
}

TEST_F(CommandsTest, AutoSpeedFollowsTension) {
  const int expected[6] = {100, 3000, 1000, 300, 100, 30};
  g.f.Timer1->interval = 100;
  for (int t = 0; t <= 5; ++t) {
    g.s.Tension = static_cast<Byte>(t);
    SetAutoSpeed(g);
    EXPECT_EQ(g.f.Timer1->interval, expected[t]) << t;
  }
  g.s.Tension = 0;
  SetAutoSpeed(g);
  EXPECT_EQ(g.f.Timer1->interval, 30) << "tension 0 leaves the interval as it was";
}

// During an event the second button reserves the panel its caption last named: ひといき after
// walking, 逃げる after a battle command.
TEST_F(CommandsTest, SecondButtonDuringAnEventReservesWhatItLastSaid) {
  for (Byte before : {mode::kWalking, mode::kBattleCommand}) {
    g.s.ScreenMode = before;
    SetCommands(g);
    g.s.ScreenMode = mode::kEventRunning;
    g.s.PanelPending = 0;
    Push(g, 1);
    EXPECT_EQ(g.s.PanelPending, 1);
    EXPECT_EQ(g.s.ChosenPanel, before == mode::kWalking ? panel::kRest : panel::kEscape);
  }
}

#ifdef NDEBUG
// An event missing from the table (only a value set from outside can name one) runs nothing.
TEST_F(CommandsTest, AnUnknownEventRunsNothing) {
  g.s.ScreenMode = mode::kEventRunning;
  g.s.EventKind = ev::kBattle;
  g.s.EventName = "no such event";
  g.s.EventStep = 3;
  testing::internal::CaptureStderr();
  RunEvent(g);
  RunEvent(g);
  const std::string told = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(platform.TakeLog().empty());
  EXPECT_EQ(g.s.EventStep, 5);
  EXPECT_LE(std::count(told.begin(), told.end(), '\n'), 1) << "told once at the most";
}
#endif

}  // namespace
}  // namespace np
