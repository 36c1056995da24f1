// The 設定 menu: music volume and mute, the window's scale and full screen, key hints and the
// language. Each change is made to the settings at once and reported, so the window applies
// and keeps it.
#pragma once

#include <QKeySequence>
#include <QObject>
#include <functional>
#include <utility>
#include <vector>

#include "app/settings.h"
#include "app/window_texts.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QSlider;

namespace np {

class SettingsMenu : public QObject {
 public:
  // Fills `menu`, its texts written through `texts`. `largestScale` is the largest whole scale
  // offered; `changed` runs after each change the player makes.
  SettingsMenu(QMenu& menu, Settings& settings, WindowTexts& texts, int largestScale,
               std::function<void()> changed);

  // Shows the settings as they are now, after a change made elsewhere (F11 from the window).
  void Show();

  QAction& mute() const { return *mute_; }
  QAction& fullScreen() const { return *fullScreen_; }
  QAction& keyHints() const { return *keyHints_; }
  QSlider& volume() const { return *volume_; }
  // The scale choices: 0 for the largest that fits, then each whole scale.
  QActionGroup& scales() const { return *scales_; }
  // The language choices, each holding its Language.
  QActionGroup& languages() const { return *languages_; }

 private:
  // A checkable item that sets one of the settings' switches.
  QAction* Toggle(QMenu& menu, WindowTexts& texts, Key name, bool Settings::*field,
                  QKeySequence key);

  Settings& settings_;
  std::function<void()> changed_;
  QSlider* volume_;
  QLabel* volumeValue_;
  QAction* mute_;
  QActionGroup* scales_;
  QAction* fullScreen_;
  QAction* keyHints_;
  QActionGroup* languages_;
  std::vector<std::pair<QAction*, bool Settings::*>> toggles_;
};

}  // namespace np
