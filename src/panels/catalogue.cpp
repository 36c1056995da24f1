// The catalogue of panel codes, the panel event's dispatcher and the common ending of a panel.
#include <array>
#include <string>

#include "journey/journey.h"
#include "panels/panel_steps.h"
#include "panels/panels.h"

namespace np {

namespace {

constexpr std::array<const char*, kPanelCodes + 1> kPanelNames = {
    "",     "ひといき", "逃げる", "宿屋", "武器屋", "技屋", "魔法屋", "笑う",
    "スカ", "天使(20)", "スカ",   "TgFg", "StSw",   "MssL", "NcPt",   "ThBt"};

struct PanelHandler {
  const char* name;
  void (*run)(Game&);
};

// Compared in this order; the blank's name covers both of its codes.
constexpr std::array<PanelHandler, 14> kHandlers = {{
    {"ひといき", PanelRest},
    {"逃げる", PanelEscape},
    {"宿屋", PanelInn},
    {"武器屋", PanelWeaponShop},
    {"技屋", PanelSkillShop},
    {"魔法屋", PanelMagicShop},
    {"スカ", PanelBlank},
    {"笑う", PanelLaugh},
    {"天使(20)", PanelAngel},
    {"TgFg", PanelTgFg},
    {"StSw", PanelStSw},
    {"MssL", PanelMssL},
    {"NcPt", PanelNcPt},
    {"ThBt", PanelThBt},
}};

}  // namespace

std::string PanelName(int code) {
  if (code < 1 || code > kPanelCodes) return "";
  return kPanelNames[code];
}

void PanelEvent(Game& g) {
  for (const PanelHandler& h : kHandlers) {
    if (g.s.EventName == h.name) {
      h.run(g);
      return;
    }
  }
}

void PanelDone(Game& g) {
  if (InBattle(g)) {
    // A panel used in battle costs the hero's turn.
    StartEvent(g, ev::kBattle, "敵のターン");
  } else {
    g.s.ScreenMode = 0;
  }
}

bool ChosenPanelReady(const Game& g) { return g.s.PanelPending == 1 && g.s.ScreenMode < 2; }

}  // namespace np
