// The log's history: every line of the session in order, past the wrap of the play screen's
// ring of twenty lines, bounded, and shown newest at the bottom.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "app/game_window.h"
#include "app/log_history.h"
#include "core/output.h"
#include "window_support.h"

namespace np {
namespace {

class HistoryTest : public ::testing::Test {
 protected:
  HistoryTest() : platform(folder.path()), window(platform) {
    EXPECT_TRUE(window.Start());
    window.show();
  }
  ~HistoryTest() override { testing::ForgetTheEnd(); }

  // Writes `count` numbered lines to the game's log.
  void Log(int count) {
    window.Run([count](Game& g) {
      for (int i = 0; i < count; ++i) AddLog(g, fmt::format("行{}", i));
    });
  }
  std::vector<std::string> History() const {
    std::vector<std::string> lines;
    for (const QString& line : window.history().lines()) lines.push_back(line.toStdString());
    return lines;
  }

  testing::ProgramFolder folder;
  testing::QuietPlatform platform;
  GameWindow window;
};

TEST_F(HistoryTest, KeepsOrderAcrossTheRingsWrap) {
  const std::size_t before = window.history().lines().size();
  const int ring = window.game().s.LogLine;
  // More than twice round the ring of twenty.
  Log(45);
  const std::vector<std::string> history = History();
  ASSERT_EQ(history.size(), before + 45);
  for (int i = 0; i < 45; ++i) EXPECT_EQ(history[before + i], fmt::format("行{}", i));
  // The play screen's ring is as ever: the newest line where the ring has come to.
  EXPECT_EQ(window.game().f.Label1[(ring + 44) % 20]->caption, "行44");

  window.ShowHistory();
  auto* shown = window.findChild<LogHistoryWindow*>();
  ASSERT_NE(shown, nullptr);
  Log(3);
  const QStringList text = shown->Text().split('\n');
  ASSERT_EQ(static_cast<std::size_t>(text.size()), before + 48);
  EXPECT_EQ(text[static_cast<qsizetype>(before)].toStdString(), "行0");
  EXPECT_EQ(text.back().toStdString(), "行2");
  const QScrollBar* bar = shown->findChild<QPlainTextEdit*>()->verticalScrollBar();
  EXPECT_EQ(bar->value(), bar->maximum());
}

TEST_F(HistoryTest, KeepsTheNewestFewThousandLines) {
  Log(kHistoryLines + 100);
  const std::vector<std::string> history = History();
  ASSERT_EQ(history.size(), static_cast<std::size_t>(kHistoryLines));
  EXPECT_EQ(history.front(), "行100");
  EXPECT_EQ(history.back(), fmt::format("行{}", kHistoryLines + 99));
  window.ShowHistory();
  EXPECT_EQ(window.findChild<LogHistoryWindow*>()->Text().count('\n'), kHistoryLines - 1);
}

}  // namespace
}  // namespace np
