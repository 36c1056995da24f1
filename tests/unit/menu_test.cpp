// The menu commands, with timer ticks arriving while their boxes are open, as a window's
// nested event loop delivers them.
#include <gtest/gtest.h>

#include <functional>

#include "core/music_control.h"
#include "core/output.h"
#include "journey/journey.h"
#include "shell/entry.h"
#include "shell/shell.h"
#include "testing/fake_platform.h"

namespace np {
namespace {

// Runs whileOpen before the box is recorded and answered, so timer events arrive while the box
// waits.
class BoxTicks : public test::FakePlatform {
 public:
  BoxAnswer MessageBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                       BoxIcon icon) override {
    if (whileOpen) whileOpen();
    return FakePlatform::MessageBox(text, caption, buttons, icon);
  }
  std::function<void()> whileOpen;
};

struct MenuTest : ::testing::Test {
  BoxTicks platform;
  Game g{platform};
  // Sets the state the menu tests start from, with TimeLeft at 50 so that a tick which counts down
  // shows as 49.
  void Walking() {
    g.s.TitleAnimStep = 116;
    g.s.ScreenMode = 0;
    g.s.TimeLeft = 50;
    g.s.Tension = 0;
  }
  // Fires timers 1 to 4 once each, in that order.
  void TickAll() {
    for (int t = 1; t <= 4; ++t) TimerTick(g, t);
  }
};

TEST_F(MenuTest, PauseFreezesEveryTimerAndResumesTheMusic) {
  Walking();
  g.s.PendingMusic = "walk0.mid";
  ShowBanner(g, std::string("x"), 14, RGB(1, 2, 3), 2);
  double bannerLeft = g.f.VLabel->left;
  // The drawn value picks the pause text: 0.0 gives the line checked below, and 0.99 gives PAUSE.
  platform.draws = {0.0f};  // the pause text
  // Paused must be 1 only while the box is open. The two rounds of ticks must leave the time, the
  // queued music and the banner as they were.
  platform.whileOpen = [&] {
    EXPECT_EQ(g.s.Paused, 1);
    TickAll();
    TickAll();
  };
  g.s.MusicPlaying = 1;
  ASSERT_TRUE(MenuCommand(g, "タンマ"));
  EXPECT_EQ(g.s.TimeLeft, 50);
  EXPECT_EQ(g.s.PendingMusic, "walk0.mid") << "queued music waits";
  EXPECT_EQ(g.f.VLabel->left, bannerLeft) << "the banner stands still";
  EXPECT_EQ(g.s.Paused, 0);
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, "スターダスト「た、タンマ！！」");
  EXPECT_EQ(platform.boxes[0].caption, "ノックターン★ペタル");
  // Pausing sends stop. Closing the box sends play with no from position, so the music resumes at
  // its place.
  ASSERT_GE(platform.mci.size(), 2u);
  EXPECT_EQ(platform.mci[platform.mci.size() - 2], "stop midifile ");
  EXPECT_EQ(platform.mci.back(), "play midifile") << "the music goes on where it stopped";
}

TEST_F(MenuTest, PauseWithoutMusicStartsNone) {
  Walking();
  g.s.MusicPlaying = 0;
  platform.draws = {0.99f};
  MenuCommand(g, "タンマ");
  EXPECT_EQ(platform.boxes.at(0).text, "PAUSE");
  // With MusicPlaying at 0, no play command may be sent at all.
  for (const std::string& c : platform.mci) EXPECT_NE(c, "play midifile");
}

TEST_F(MenuTest, TheVersionBoxLetsTheGameRunOn) {
  Walking();
  g.s.Tension = 1;
  // Unlike the pause box, the version box leaves the timers running: one tick of timer 2 with
  // Tension at 1 takes TimeLeft from 50 to 49.
  platform.whileOpen = [&] { TimerTick(g, 2); };
  MenuCommand(g, "バージョン情報");
  EXPECT_EQ(g.s.TimeLeft, 49);
  EXPECT_EQ(platform.boxes.at(0).text, "ノックターン★ペタル\rver1.03");
}

TEST_F(MenuTest, LeavingSaysGoodbyeOnceAndEndsTheProgram) {
  MenuCommand(g, "ゲームの終了");
  ASSERT_EQ(platform.boxes.size(), 1u);
  EXPECT_EQ(platform.boxes[0].text, "ぐっない☆");
  EXPECT_TRUE(platform.quit);
  EXPECT_TRUE(g.ended);
  // Unloading after the program ended must show no second goodbye and must still release the
  // player.
  Form_Unload(g);
  EXPECT_EQ(platform.boxes.size(), 1u) << "no second goodbye after the program ended";
  EXPECT_EQ(g.Midi, nullptr);
}

TEST_F(MenuTest, AnEndInsideABoxStopsTheHandlerThatOpenedIt) {
  Walking();
  // The window is closed while the pause box is open: nothing of the pause runs after it.
  platform.whileOpen = [&] {
    // The callback clears itself first, so a box opened during the unload does not run it again.
    platform.whileOpen = nullptr;
    Form_Unload(g);
  };
  g.s.MusicPlaying = 1;
  MenuCommand(g, "タンマ");
  EXPECT_TRUE(g.ended);
  EXPECT_EQ(g.s.Paused, 1) << "the pause did not go on after the program ended";
}

}  // namespace
}  // namespace np
