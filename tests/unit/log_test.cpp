// The message log ring and the banner.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/output.h"
#include "testing/fake_platform.h"

namespace np {
namespace {

// Each test gets a fresh game on the fake platform. Line reads one of the twenty log labels.
struct LogTest : ::testing::Test {
  test::FakePlatform platform;
  Game g{platform};
  std::string Line(int i) { return g.f.Label1[i]->caption; }
};

TEST_F(LogTest, RingKeepsEightEmptyLinesAfterTheNewest) {
  // Filling every line first shows which lines AddLog clears.
  for (int i = 0; i < 20; ++i) g.f.Label1[i]->caption = "old";
  AddLog(g, std::string("m1"));
  EXPECT_EQ(Line(0), "m1");
  EXPECT_EQ(Line(8), "") << "the line eight below the newest is emptied";
  for (int n = 2; n <= 20; ++n) AddLog(g, fmt::format("m{}", n));
  EXPECT_EQ(Line(19), "m20");
  EXPECT_EQ(Line(7), "");
  EXPECT_EQ(g.s.LogLine, 0);
  AddLog(g, std::string("m21"));
  EXPECT_EQ(Line(0), "m21");
  EXPECT_EQ(Line(8), "");
  EXPECT_EQ(Line(9), "m10");
  AddLog(g, std::string());
  EXPECT_EQ(g.s.LogLine, 2) << "an empty message still takes a line";
}

TEST_F(LogTest, BannerPositionsAndTimer) {
  // The listed positions give a top of 600 per step from 0 to 9 (2 gives 1200, 9 gives 5400). Any
  // position of 10 or more gives 2700.
  struct Case {
    Byte position;
    Integer top;
  } cases[] = {{0, 0}, {2, 1200}, {9, 5400}, {10, 2700}, {200, 2700}};
  for (const Case& c : cases) {
    ShowBanner(g, std::string("stage3"), 24, RGB(192, 192, 192), c.position);
    EXPECT_EQ(g.s.VLabelTop, c.top) << int(c.position);
    EXPECT_EQ(g.f.VLabel->top, c.top);
    EXPECT_TRUE(g.f.VLabel->visible);
    EXPECT_TRUE(g.f.Timer3->enabled);
  }
  // The font size passed to the last call, 24, stays on the label.
  EXPECT_EQ(g.f.VLabel->fontSize, 24);
  HideBanner(g);
  EXPECT_FALSE(g.f.VLabel->visible);
  EXPECT_FALSE(g.f.Timer3->enabled);
}

}  // namespace
}  // namespace np
