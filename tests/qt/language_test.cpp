// The language of the window: chosen in the 設定 menu or for one run by N_PETL_LANG, shown at
// once on the title, kept by a game in progress until its title, and recorded for replays.
#include <QAction>
#include <QActionGroup>
#include <QMenuBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "app/game_window.h"
#include "app/settings.h"
#include "app/settings_menu.h"
#include "shell/entry.h"
#include "window_support.h"

namespace np {
namespace {

// Each test gets its own temporary folder for the settings file, a program folder, and a quiet
// platform built over that program folder.
class LanguageTest : public ::testing::Test {
 protected:
  LanguageTest() : platform(folder.path()) {}
  ~LanguageTest() override { testing::ForgetTheEnd(); }

  // Every window opened by one test reads and writes the same settings file at Path(), so a later
  // window sees what an earlier one saved. The run's language is set before Start, so the window
  // starts in it.
  std::unique_ptr<GameWindow> Open(std::optional<Language> forThisRun = std::nullopt) {
    auto window = std::make_unique<GameWindow>(platform, SettingsFile(Path()));
    if (forThisRun) window->OverrideLanguage(*forThisRun);
    EXPECT_TRUE(window->Start());
    return window;
  }
  // Triggers the menu action whose data equals the language's integer value. If no action matches,
  // nothing happens and only the test's later checks fail.
  void Choose(GameWindow& window, Language language) {
    for (QAction* a : window.settingsMenu().languages().actions())
      if (a->data().toInt() == static_cast<int>(language)) a->trigger();
  }
  // The test expects ファイル for Japanese and File for English.
  QString FirstMenu(GameWindow& window) {
    return window.menuBar()->actions().front()->text();
  }
  QString Path() const { return dir.filePath("n_petl.conf"); }

  QTemporaryDir dir;
  testing::ProgramFolder folder;
  // Declared after folder because its initializer reads folder.path(), and members are built in
  // declaration order.
  testing::QuietPlatform platform;
};

TEST_F(LanguageTest, ChosenOnTheTitleItShowsAtOnce) {
  auto window = Open();
  Game& g = window->game();
  EXPECT_EQ(g.f.Command2->caption, "始めから");
  EXPECT_EQ(FirstMenu(*window), QString::fromUtf8("ファイル"));
  Choose(*window, Language::English);
  EXPECT_EQ(g.language, Language::English);
  EXPECT_EQ(g.f.Command2->caption, "New Game");
  EXPECT_EQ(g.s.StageNames[0], "Moon's Far Side") << "the English data files are read";
  EXPECT_EQ(FirstMenu(*window), "File");
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Nocturne★Petal"));
}

// Clicking Command2 starts a game, so choosing English afterwards leaves the game in Japanese. The
// reset command returns to the title, where the chosen English takes effect.
TEST_F(LanguageTest, AGameInProgressKeepsItsLanguageUntilItsTitle) {
  auto window = Open();
  Game& g = window->game();
  window->Run([](Game& game) { Click(game, *game.f.Command2); });
  Choose(*window, Language::English);
  EXPECT_EQ(g.language, Language::Japanese);
  EXPECT_EQ(g.f.Command4->caption, "（とばす）");
  window->Run([](Game& game) { MenuCommand(game, menu::kReset); });
  EXPECT_EQ(g.language, Language::English);
  EXPECT_EQ(g.f.Command2->caption, "New Game");
}

TEST_F(LanguageTest, TheLanguageOfOneRunLeavesTheSettingAsItWas) {
  {
    auto window = Open(Language::English);
    EXPECT_EQ(window->game().language, Language::English);
    window->close();
  }
  EXPECT_EQ(SettingsFile(Path()).Read().language, Language::Japanese);
  {
    // Chosen in the menu, it becomes the setting.
    auto window = Open(Language::English);
    // The setting read after this block is English, so a choice made through the menu is written,
    // unlike the run's own language.
    Choose(*window, Language::Japanese);
    Choose(*window, Language::English);
    window->close();
  }
  EXPECT_EQ(SettingsFile(Path()).Read().language, Language::English);
}

TEST_F(LanguageTest, ARecordingSaysWhichEditionItPlays) {
  const QString file = dir.filePath("session.drive");
  ASSERT_TRUE(platform.Record(file.toStdString(), 5));
  auto window = Open(Language::English);
  Choose(*window, Language::Japanese);
  window->close();
  // The run's language comes first, before the load, followed by each menu choice in order and
  // then the close.
  const std::vector<std::string> expected = {"lang en", "load", "lang ja", "close"};
  EXPECT_EQ(testing::PlayerCommands(file.toStdString()), expected);
}

}  // namespace
}  // namespace np
