// The window's icon comes from the icon theme under the game's id, and is the star drawn by
// the game where the theme has none.
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "app/game_window.h"
#include "app/qt_platform.h"

namespace np {
namespace {

class IconTest : public ::testing::Test {
 protected:
  // The theme paths and name apply to the whole process, so they are saved here and restored by
  // the destructor.
  IconTest() : paths_(QIcon::themeSearchPaths()), theme_(QIcon::themeName()) {
    QDir root(dir_.path());
    // A minimal icon theme named test with one fixed-size 64-pixel apps folder.
    root.mkpath("test/64x64/apps");
    QFile index(root.filePath("test/index.theme"));
    index.open(QIODevice::WriteOnly);
    index.write(
        "[Icon Theme]\nName=test\nDirectories=64x64/apps\n\n"
        "[64x64/apps]\nSize=64\nType=Fixed\n");
    index.close();
    QIcon::setThemeSearchPaths({dir_.path()});
    QIcon::setThemeName(QStringLiteral("test"));
  }
  ~IconTest() override {
    QIcon::setThemeSearchPaths(paths_);
    QIcon::setThemeName(theme_);
  }
  // Puts a plain blue 64x64 PNG into the theme's apps folder under the given icon name.
  void Install(const QString& name) {
    QImage icon(64, 64, QImage::Format_ARGB32);
    icon.fill(Qt::blue);
    icon.save(QDir(dir_.path()).filePath("test/64x64/apps/" + name + ".png"), "PNG");
  }

  QTemporaryDir dir_;
  QStringList paths_;
  QString theme_;
};

TEST_F(IconTest, TheThemesIconUnderTheGamesId) {
  Install(QStringLiteral("io.github.n_petl.NocturnePetal"));
  QtPlatform platform;
  GameWindow window(platform);
  // An icon found in the theme keeps its theme name.
  EXPECT_EQ(window.windowIcon().name(), QStringLiteral("io.github.n_petl.NocturnePetal"));
}

TEST_F(IconTest, TheStarWhereTheThemeHasNone) {
  Install(QStringLiteral("another.game"));
  QtPlatform platform;
  GameWindow window(platform);
  // The game's own star has no theme name but is still a real icon.
  EXPECT_TRUE(window.windowIcon().name().isEmpty());
  EXPECT_FALSE(window.windowIcon().isNull());
}

}  // namespace
}  // namespace np
