#include "screens.h"

#include "journey/journey.h"
#include "panels/panels.h"
#include "shell/entry.h"

namespace np::screens {

namespace {

// The title's steps count up to 115 while the letters fly in and fade, then run 110..115 for
// as long as the star twinkles.
void TitleAt(Game& g, int step) {
  while (g.s.TitleAnimStep < step && !g.ended) TimerTick(g, 1);
}

void Story(Game& g) {
  TitleAt(g, 111);
  Click(g, *g.f.Command2);
}

// The first walking screen, after the opening story and the stage's first lines.
void Walking(Game& g) {
  Story(g);
  Click(g, *g.f.Command4);
  for (int press = 0; press < 20 && !g.s.EventKind.empty(); ++press) Click(g, *g.f.Command1[0]);
}

void Battle(Game& g) {
  Walking(g);
  for (int press = 0; press < 200 && g.s.ScreenMode != mode::kBattleCommand; ++press)
    Click(g, *g.f.Command1[0]);
}

// Late in a long game: every figure of the status display at its widest.
void LateStatus(Game& g) {
  Battle(g);
  GameState& s = g.s;
  s.Level = 99;
  s.HP = s.MaxHP = 99999;
  s.MP = s.MaxMP = 9999;
  s.EnemyLevel = 99;
  s.EnemyHP = s.EnemyMaxHP = 99999;
  s.EnemyMP = s.EnemyMaxMP = 9999;
  s.Stardust = 999999999;
  s.LightYears = 99999999;
  s.TimeLeft = 99999;
  s.StarsDropped = 999;
  s.Exp = 99;
  s.Tension = 5;
  RefreshStatus(g);
}

// A hand of the panels with the longest names, the weapon shop quoting its price.
void Shop(Game& g) {
  Walking(g);
  constexpr Byte kHand[] = {panel::kWeaponShop, panel::kMagicShop, panel::kAngel, panel::kRest,
                            panel::kThBt};
  for (int i = 0; i < 5; ++i) {
    g.s.Hand[i] = kHand[i];
    g.f.Panel[i]->caption = PanelName(kHand[i]);
    g.f.Panel[i]->visible = true;
  }
  g.s.Stardust = 100000;
  Click(g, *g.f.Panel[0]);
  Click(g, *g.f.Command1[0]);
}

void BossStory(Game& g) {
  Walking(g);
  g.s.TimeLeft = 0;
  Click(g, *g.f.Command1[0]);
}

void Ending(Game& g) {
  Walking(g);
  StartEnding(g);
  for (int press = 0; press < 3; ++press) Click(g, *g.f.Command1[0]);
}

}  // namespace

const std::vector<Screen>& All() {
  static const std::vector<Screen> screens = {
      {"title_letters", [](Game& g) { TitleAt(g, 50); }},
      {"title", [](Game& g) { TitleAt(g, 111); }},
      {"story", Story},
      {"walking", Walking},
      {"battle", Battle},
      {"late_status", LateStatus},
      {"shop", Shop},
      {"boss_story", BossStory},
      {"ending", Ending},
  };
  return screens;
}

void Reach(Game& g, const Screen& screen, Language language) {
  ChooseLanguage(g, language);
  screen.reach(g);
}

}  // namespace np::screens
