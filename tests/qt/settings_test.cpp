// Settings: kept in their file and read back, a damaged file read as the defaults, and the
// window applying them at start and keeping what the 設定 menu changes.
#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "app/form_canvas.h"
#include "app/game_window.h"
#include "app/settings.h"
#include "app/settings_menu.h"
#include "window_support.h"

namespace np {
namespace {

// Every setting away from its default.
Settings Changed() {
  Settings s;
  s.volume = 35;
  s.muted = true;
  s.scale = 2;
  s.fullScreen = true;
  // The negative y means that a window standing partly above the screen must survive the round
  // trip.
  s.position = QPoint(120, -40);
  s.keyHints = false;
  s.language = Language::English;
  return s;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // The n_petl subfolder matches where SettingsFile::User() is expected to put the file under
  // XDG_CONFIG_HOME, as the config-folder test checks.
  QString Path() const { return dir.filePath("n_petl/n_petl.conf"); }
  void WriteRaw(const QByteArray& bytes) {
    // The folder must exist before QFile can open the file; an ASSERT failing inside this void
    // helper returns only from the helper, not from the test.
    QDir().mkpath(dir.filePath("n_petl"));
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  QTemporaryDir dir;
};

TEST_F(SettingsFileTest, NoFileGivesTheDefaults) {
  // Both a path with no file and a default-constructed SettingsFile must read as the defaults.
  EXPECT_EQ(SettingsFile(Path()).Read(), Settings{});
  EXPECT_EQ(SettingsFile().Read(), Settings{});
}

TEST_F(SettingsFileTest, WhatIsWrittenIsReadBack) {
  const SettingsFile file(Path());
  file.Write(Changed());
  EXPECT_EQ(file.Read(), Changed());
  // Written again with the position forgotten, the file forgets it too.
  Settings noPosition = Changed();
  // With the position absent, the second Write must drop the stored position rather than keep the
  // one written before.
  noPosition.position.reset();
  file.Write(noPosition);
  EXPECT_EQ(file.Read(), noPosition);
}

TEST_F(SettingsFileTest, TheUsersFileLivesInTheConfigFolder) {
  const QByteArray old = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", dir.path().toUtf8());
  // The path is taken while the variable points at the test folder; the old value is put back
  // straight after.
  const QString path = SettingsFile::User().path();
  qputenv("XDG_CONFIG_HOME", old);
  EXPECT_EQ(path, Path());
}

// A file that is damaged, whole or in part, gives the defaults where it cannot be read, and is
// replaced by the next write.
class DamagedSettingsTest : public SettingsFileTest,
                            public ::testing::WithParamInterface<const char*> {};

TEST_P(DamagedSettingsTest, GivesTheDefaultsAndIsReplaced) {
  WriteRaw(QByteArray(GetParam()));
  const SettingsFile file(Path());
  // Every parameter, including the empty file, must read as exactly Settings{}, and the Write that
  // follows must overwrite the damaged content so that Changed() reads back.
  EXPECT_EQ(file.Read(), Settings{});
  file.Write(Changed());
  EXPECT_EQ(file.Read(), Changed());
}

// The cases range over binary junk, values of the wrong type, an out-of-range volume and scale, a
// truncated or wrongly typed position, an unknown language and an unclosed section header.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSettingsTest,
    ::testing::Values("", "\x89PNG\r\n\x1a\n\xff\xfe\x01garbage[[[=\n==\n",
                      "[music]\nvolume=loud\nmuted=maybe\n[window]\nscale=2.5\nfullScreen=1\n",
                      "[music]\nvolume=101\n[window]\nscale=-1\nposition=@Point(12\n",
                      "[window]\nposition=@Rect(1 2 3 4)\n[keys]\nhints=\n",
                      "[general]\nlanguage=fr\n",
                      "[music\nvolume=35\n"));

TEST_F(SettingsFileTest, AFolderInPlaceOfTheFileGivesTheDefaults) {
  // A folder is created at the very path of the settings file.
  QDir().mkpath(Path());
  EXPECT_EQ(SettingsFile(Path()).Read(), Settings{});
  SettingsFile(Path()).Write(Changed());
  // The write cannot replace the folder, so the read that follows still gives the defaults.
  EXPECT_EQ(SettingsFile(Path()).Read(), Settings{});
}

class WindowSettingsTest : public SettingsFileTest {
 protected:
  // The platform is built from folder, which is declared first and so already exists when this
  // runs.
  WindowSettingsTest() : platform(folder.path()) {}
  // Drains the end of the previous program so that the next test's box loops do not end at once.
  ~WindowSettingsTest() override { testing::ForgetTheEnd(); }

  std::unique_ptr<GameWindow> Open() {
    // Each window reads and writes the test's own file, never the user's.
    auto window = std::make_unique<GameWindow>(platform, SettingsFile(Path()));
    EXPECT_TRUE(window->Start());
    window->show();
    return window;
  }

  testing::ProgramFolder folder;
  testing::QuietPlatform platform;
};

TEST_F(WindowSettingsTest, AreAppliedAtStart) {
  Settings s = Changed();
  // Full screen is turned off and the scale set to 1 so the canvas keeps the form's plain 533x400;
  // Changed() alone would ask for scale 2.
  s.fullScreen = false;
  s.scale = 1;
  SettingsFile(Path()).Write(s);
  auto window = Open();
  EXPECT_EQ(window->settings(), s);
  SettingsMenu& menu = window->settingsMenu();
  EXPECT_EQ(menu.volume().value(), 35);
  EXPECT_TRUE(menu.mute().isChecked());
  EXPECT_FALSE(menu.keyHints().isChecked());
  // The checked scale action carries its scale number in its data.
  EXPECT_EQ(menu.scales().checkedAction()->data().toInt(), 1);
  EXPECT_EQ(window->canvas().sizeHint(), QSize(533, 400));
  // paintOver follows keyHints: it is off here, and the next test shows it turning off when key
  // hints are switched off.
  EXPECT_FALSE(window->canvas().paintOver);
}

TEST_F(WindowSettingsTest, MenuChangesApplyAtOnceAndAreKeptForTheNextStart) {
  {
    auto window = Open();
    SettingsMenu& menu = window->settingsMenu();
    EXPECT_TRUE(window->canvas().paintOver);
    menu.keyHints().trigger();
    EXPECT_FALSE(window->canvas().paintOver);
    menu.volume().setValue(60);
    menu.mute().trigger();
    menu.fullScreen().trigger();
    EXPECT_TRUE(window->isFullScreen());
    window->close();
  }
  // Starting from the defaults, only the four settings the menu changed may differ.
  Settings expected;
  expected.keyHints = false;
  expected.volume = 60;
  expected.muted = true;
  expected.fullScreen = true;
  Settings kept = SettingsFile(Path()).Read();
  // The position is cleared because the window stores wherever it stood, which the test does not
  // control.
  kept.position.reset();
  EXPECT_EQ(kept, expected);

  auto window = Open();
  // The kept full-screen setting and key-hint choice are applied again at the next start.
  EXPECT_TRUE(window->isFullScreen());
  EXPECT_FALSE(window->settingsMenu().keyHints().isChecked());
}

}  // namespace
}  // namespace np
