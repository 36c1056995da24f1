// The game's window: the menu bar above the form canvas, the four timers that mirror the
// form's timers, and the game's message boxes. Every entry point goes through Run, which
// brings the view up to date after it; the player's and the timers' go through Enter first,
// which writes them to the session's recording when there is one. A key of the key map is a
// click on its element. The window also keeps the player's settings, the log's history and
// the How to play window.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/log_history.h"
#include "app/settings.h"
#include "app/window_texts.h"
#include "core/game.h"

namespace np {

class ClockWarning;
class FormCanvas;
class HelpWindow;
class QtPlatform;
class SettingsMenu;

class GameWindow : public QMainWindow {
 public:
  // Settings are read from `settings` and kept there; with no file they start at their
  // defaults and are kept nowhere.
  explicit GameWindow(QtPlatform& platform, SettingsFile settings = {},
                      QWidget* parent = nullptr);
  ~GameWindow() override;

  // Runs Form_Load; false when the game ended the program during it.
  bool Start();
  // Runs one entry point, then brings the view and the timers up to date with the form.
  void Run(const std::function<void(Game&)>& entry);
  // A tick of Timer1..Timer4, as its timer delivers it.
  void Tick(int n);
  // A log line the game wrote.
  void OnLog(const std::string& text);

  // A modal box of the game; timers keep ticking while it is open.
  BoxAnswer ShowBox(const std::string& text, const std::string& caption, BoxButtons buttons,
                    BoxIcon icon);
  // The game ended the program, or the window closed: no entry point runs any more.
  void EndProgram(ExitStatus status = ExitStatus::Normal);
  bool Ended() const { return ended_; }
  // The program's exit status once it has ended.
  int ExitCode() const { return exitCode_; }

  Game& game() { return game_; }
  FormCanvas& canvas() { return *canvas_; }
  // The timer that mirrors Timer1..Timer4.
  const QTimer& timer(int n) const { return *timers_.at(n - 1); }
  const Settings& settings() const { return settings_; }
  SettingsMenu& settingsMenu() { return *settingsMenu_; }
  const LogHistory& history() const { return history_; }
  const ClockWarning& clockWarning() const { return *clockWarning_; }
  void ShowHelp();
  void ShowHistory();
  // N_PETL_LANG: the language of this run, over the setting, which stays as it was unless the
  // player chooses another language.
  void OverrideLanguage(Language language);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  struct TimerSetting {
    int interval = -1;
    bool enabled = false;
  };

  void BuildMenu();
  // Runs an entry point of the player or of a timer: `command` is its line in a recording.
  void Enter(std::string command, const std::function<void(Game&)>& entry);
  // A click on an element, by the mouse or by its key.
  void ClickElement(Element& e);
  // Brings the window, the canvas and the music to the settings, and keeps them.
  void ApplySettings();
  // Sizes the window for the scale the settings ask for.
  void ApplyScale();
  // Gives the game the language the settings ask for, through its entry point.
  void ApplyLanguage();
  void KeepSettings();
  // The settings as the file keeps them.
  Settings Kept() const;
  // Once the music is known not to sound, says why in a small mark on the menu bar.
  void NoteMusicProblem();
  void Refresh();
  void SyncTimers();
  Element& ModelTimer(int n) const;

  QtPlatform& platform_;
  Game game_;
  FormCanvas* canvas_;
  std::array<QTimer*, 4> timers_{};
  std::array<TimerSetting, 4> applied_{};
  int openBoxes_ = 0;
  bool ended_ = false;
  int exitCode_ = 0;

  SettingsFile settingsFile_;
  Settings settings_;
  int appliedScale_ = -1;
  // Settings are written a moment after the last change, not at every step of the slider.
  QTimer keepSettings_;
  SettingsMenu* settingsMenu_ = nullptr;
  ClockWarning* clockWarning_ = nullptr;
  LogHistory history_;
  LogHistoryWindow* historyWindow_ = nullptr;
  HelpWindow* helpWindow_ = nullptr;
  bool musicProblemNoted_ = false;
  WindowTexts texts_;
  // While N_PETL_LANG overrides it, the language the settings file holds.
  std::optional<Language> languageKept_;
};

// The largest whole scale at which the window fits comfortably on its screen, at least 1.
int OpeningScale(const QWidget& window);

}  // namespace np
