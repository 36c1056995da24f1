// The catalogue of panel codes, the steps of each panel by its name and the common ending of a
// panel.
#include <array>
#include <string>

#include "core/events.h"
#include "core/text.h"
#include "panels/panel_steps.h"
#include "panels/panels.h"

namespace np {

namespace {

constexpr Key kBlankName = "スカ";

struct PanelEntry {
  Key name;
  StepProcedure steps;
};

// Indexed by panel code; code 0 is no panel.
constexpr std::array<PanelEntry, kPanelCodes + 1> kCatalogue = {{
    {"", nullptr},
    {"ひといき", PanelRest},
    {"逃げる", PanelEscape},
    {"宿屋", PanelInn},
    {"武器屋", PanelWeaponShop},
    {"技屋", PanelSkillShop},
    {"魔法屋", PanelMagicShop},
    {"笑う", PanelLaugh},
    {kBlankName, PanelBlank},
    {"天使(20)", PanelAngel},
    {kBlankName, PanelBlank},
    {"TgFg", PanelTgFg},
    {"StSw", PanelStSw},
    {"MssL", PanelMssL},
    {"NcPt", PanelNcPt},
    {"ThBt", PanelThBt},
}};

}  // namespace

std::string PanelName(int code) {
  if (code < 1 || code > kPanelCodes) return "";
  return std::string(kCatalogue[code].name.Japanese());
}

std::string PanelCaption(const Game& g, int code) {
  if (code < 1 || code > kPanelCodes) return "";
  return Say(g, kCatalogue[code].name);
}

StepProcedure PanelSteps(std::string_view name) {
  for (int code = 1; code <= kPanelCodes; ++code) {
    if (name == kCatalogue[code].name.Japanese()) return kCatalogue[code].steps;
  }
  return nullptr;
}

void PanelDone(Game& g) {
  if (InBattle(g)) {
    // A panel used in battle costs the hero's turn.
    StartEvent(g, ev::kBattle, ev::kEnemyTurn);
  } else {
    g.s.ScreenMode = mode::kWalking;
  }
}

// A panel chosen during an event runs once the game waits for the player again.
bool ChosenPanelReady(const Game& g) {
  return g.s.PanelPending == 1 && g.s.ScreenMode < mode::kEventRunning;
}

}  // namespace np
