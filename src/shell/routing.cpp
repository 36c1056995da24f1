// Where every press of a command button and every panel click goes.
#include "journey/journey.h"
#include "panels/panels.h"
#include "shell/shell.h"

namespace np {

void ResetPanelColours(Game& g) {
  for (Element* p : g.f.Panel) p->backColor = RGB(128, 128, 0);
}

// The command executor of the two command buttons; Timer1's automatic advance presses 0.
void Push(Game& g, int index) {
  GameState& s = g.s;
  if (ChosenPanelReady(g)) {
    UsePanel(g, s.ChosenPanel);
    s.PanelPending = 0;
    DealHand(g);
    g.f.Command1[1]->visible = true;
  } else {
    switch (s.ScreenMode * 10 + index) {
      case 0: Advance(g); break;
      case 1: Rest(g); break;
      case 10: Fight(g); break;
      case 11: Escape(g); break;
      case 20: NextStep(g); break;
      case 21:
        if (g.f.Command1[1]->caption == "ひといき") Rest(g); else Escape(g);
        break;
      case 30:
      case 40: ScriptStep(g); break;
      default: break;
    }
  }
  SetCommands(g);
  RefreshStatus(g);
  SetAutoSpeed(g);
}

void Command1_Click(Game& g, int index) {
  Push(g, index);
  const GameState& s = g.s;
  if (s.ScreenMode < 3 && s.PanelPending == 0 && s.EventKind != ev::kStageStatus) DealHand(g);
  // The focus then goes to the focus sink; the model keeps no focus, so nothing holds it.
}

void Panel_Click(Game& g, int index) {
  GameState& s = g.s;
  HidePanels(g);
  if (s.ScreenMode == 0 || s.ScreenMode == 1) {
    UsePanel(g, s.Hand[index]);
    DealHand(g);
    SetCommands(g);
  } else if (s.ScreenMode == 2) {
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
