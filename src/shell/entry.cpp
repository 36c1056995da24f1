// The entry points: each runs one event of the window to completion.
#include "shell/entry.h"

#include "journey/journey.h"
#include "shell/shell.h"

namespace np {

// Each entry point hands its work to Enter as a lambda, so one window event runs under it.
void Form_Load(Game& g) {
  Enter(g, [&] {
    スタート(g);
    RefreshStatus(g);
  });
}

void Form_Unload(Game& g) {
  Enter(g, [&] {
    GoodNight(g);
    EndProgram(g);
  });
}

void Click(Game& g, Element& e) {
  Enter(g, [&] {
    const std::string& b = e.base;
    // Controls are told apart by base name, and arrays of them pass their index on.
    if (b == "Command1") Command1_Click(g, e.index);
    else if (b == "Panel") Panel_Click(g, e.index);
    else if (b == "Command4") SkipScript(g);
    else if (b == "Command2") StartStage(g);
    else if (b == "Command3") LoadGame(g);
    else if (b == "PicTitle" || b == "Label12") g.s.TitleAnimStep = 99;
  });
}

void MouseMove(Game& g, Element& e) {
  Enter(g, [&] {
    const std::string& b = e.base;
    if (b == "Command1") {
      ResetPanelColours(g);
    } else if (b == "Panel") {
      ResetPanelColours(g);
      // Every panel's colour is reset first, so only the one under the mouse is highlighted.
      e.backColor = RGB(255, 255, 128);
    } else if (b == "Command2" || b == "Command3") {
      タイトルのボタンの色戻し(g);
      e.backColor = RGB(255, 255, 128);
    } else if (b == "PicTitle" || b == "Label11" || b == "Label12") {
      タイトルのボタンの色戻し(g);
    }
  });
}

bool MenuCommand(Game& g, std::string_view command) {
  // Unknown commands return false without calling Enter.
  if (command == menu::kLoad) Enter(g, [&] { LoadGame(g); });
  else if (command == menu::kReset) Enter(g, [&] { スタート(g); });
  else if (command == menu::kQuit) Enter(g, [&] { GoodNight(g); EndProgram(g); });
  else if (command == menu::kVersion) Enter(g, [&] { VersionBox(g); });
  else if (command == menu::kPause) Enter(g, [&] { Pause(g); });
  else return false;
  return true;
}

void ChooseLanguage(Game& g, Language language) {
  Enter(g, [&] {
    // The choice is always stored, even when nothing restarts now.
    g.chosenLanguage = language;
    // The title shows when its picture is visible and Pic1 is hidden; only there, and only for a
    // different language, does the game restart to redraw.
    const bool atTheTitle = g.f.PicTitle->visible && !g.f.Pic1->visible;
    if (atTheTitle && language != g.language) {
      スタート(g);
      RefreshStatus(g);
    }
  });
}

void TimerTick(Game& g, int timer) {
  Enter(g, [&] {
    // Only timers 1 to 4 have handlers; other numbers still pass through Enter but do nothing.
    switch (timer) {
      case 1: Timer1_Timer(g); break;
      case 2: Timer2_Timer(g); break;
      case 3: Timer3_Timer(g); break;
      case 4: Timer4_Timer(g); break;
      default: break;
    }
  });
}

}  // namespace np
