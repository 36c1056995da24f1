// Where every press of a command button and every panel click goes.
#include "journey/journey.h"
#include "panels/panels.h"
#include "shell/shell.h"

namespace np {

void ResetPanelColours(Game& g) {
  for (Element* p : g.f.Panel) p->backColor = RGB(128, 128, 0);
}

namespace {

// A press of the first (0) or the second (1) command button, by the screen mode.
void Press(Game& g, int index) {
  const bool first = index == 0;
  switch (g.s.ScreenMode) {
    case mode::kWalking: first ? Advance(g) : Rest(g); break;
    case mode::kBattleCommand: first ? Fight(g) : Escape(g); break;
    case mode::kEventRunning:
      if (first) NextStep(g);
      else if (g.secondCommand == panel::kRest) Rest(g);
      else Escape(g);
      break;
    case mode::kStory:
    case mode::kEnding:
      if (first) ScriptStep(g);
      break;
    default: break;
  }
}

}  // namespace

void Push(Game& g, int index) {
  GameState& s = g.s;
  if (ChosenPanelReady(g)) {
    UsePanel(g, s.ChosenPanel);
    s.PanelPending = 0;
    DealHand(g);
    g.f.Command1[1]->visible = true;
  } else {
    Press(g, index);
  }
  SetCommands(g);
  RefreshStatus(g);
  SetAutoSpeed(g);
}

void Command1_Click(Game& g, int index) {
  Push(g, index);
  const GameState& s = g.s;
  if (s.ScreenMode < mode::kStory && s.PanelPending == 0 && s.EventKind != ev::kStageStatus)
    DealHand(g);
  // The focus then goes to the focus sink; the model keeps no focus, so nothing holds it.
}

void Panel_Click(Game& g, int index) {
  GameState& s = g.s;
  HidePanels(g);
  if (s.ScreenMode == mode::kWalking || s.ScreenMode == mode::kBattleCommand) {
    UsePanel(g, s.Hand[index]);
    DealHand(g);
    SetCommands(g);
  } else if (s.ScreenMode == mode::kEventRunning) {
    // Chosen during an event: it stays alone on screen and runs once the event is over.
    g.f.Command1[1]->visible = false;
    g.f.Panel[index]->visible = true;
    s.PanelPending = 1;
    s.ChosenPanel = s.Hand[index];
  }
  RefreshStatus(g);
  SetAutoSpeed(g);
}

}  // namespace np
