// The running game: its state record, its window model and the platform it runs on.
#pragma once

#include <memory>
#include <string>

#include "core/form.h"
#include "core/platform.h"
#include "state/game_state.h"

namespace np {

class clsMIDI;

// The edition being played: its texts and its data folder.
enum class Language { Japanese, English };

struct Game {
  explicit Game(Platform& platform);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState s;
  Form f;
  Platform& pf;
  BattleFigures battle;
  PanelFigures panel;
  std::unique_ptr<clsMIDI> Midi;  // created on first use, released when the game says goodbye
  // The panel the second command button stands for, as its caption last said: a press of it
  // while an event runs rests or flees accordingly.
  Byte secondCommand = panel::kEscape;
  // The language of the game being played, and the one the front end chose: a game keeps its
  // language until it returns to the title.
  Language language = Language::Japanese;
  Language chosenLanguage = Language::Japanese;
  bool ended = false;             // the program has ended; no entry point runs any more
};

// Thrown inside the engine to leave every procedure at once when the program ends; caught at
// the entry point, so it never reaches a front end.
struct ProgramEnd {};

// Ends the program: no step of the game runs after it.
[[noreturn]] void EndProgram(Game& g, ExitStatus status = ExitStatus::Normal);

// A uniform whole number 0..n-1: Int(Rnd x n), the product taken in single precision.
int UniformInt(Game& g, int n);

// A message box through the platform. If the program ended while it was open (a timer tick
// inside the box ended it), nothing after the box runs.
BoxAnswer Box(Game& g, const std::string& text, const std::string& caption,
              BoxButtons buttons = BoxButtons::Ok, BoxIcon icon = BoxIcon::None);
// The program's own texts go through Say (core/text.h), so that each edition writes its words.
template <std::size_t N>
BoxAnswer Box(Game& g, const char (&text)[N], const std::string& caption,
              BoxButtons buttons = BoxButtons::Ok, BoxIcon icon = BoxIcon::None) = delete;

// Runs one entry point: a game that has ended ignores it, and an end inside it stops it.
template <class F>
void Enter(Game& g, F&& body) {
  if (g.ended) return;
  try {
    body();
  } catch (const ProgramEnd&) {
  }
}

}  // namespace np
