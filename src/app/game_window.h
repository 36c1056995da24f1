// The game's window: the menu bar above the form canvas, the four timers that mirror the
// form's timers, and the game's message boxes. Every entry point goes through Run, which
// brings the view up to date after it; the player's and the timers' go through Enter first,
// which writes them to the session's recording when there is one.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <functional>
#include <string>

#include "core/game.h"

namespace np {

class FormCanvas;
class QtPlatform;

class GameWindow : public QMainWindow {
 public:
  explicit GameWindow(QtPlatform& platform, QWidget* parent = nullptr);
  ~GameWindow() override;

  // Runs Form_Load; false when the game ended the program during it.
  bool Start();
  // Runs one entry point, then brings the view and the timers up to date with the form.
  void Run(const std::function<void(Game&)>& entry);
  // A tick of Timer1..Timer4, as its timer delivers it.
  void Tick(int n);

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

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct TimerSetting {
    int interval = -1;
    bool enabled = false;
  };

  void BuildMenu();
  // Runs an entry point of the player or of a timer: `command` is its line in a recording.
  void Enter(std::string command, const std::function<void(Game&)>& entry);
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
};

// The largest whole scale at which the window fits comfortably on its screen, at least 1.
int OpeningScale(const QWidget& window);

}  // namespace np
