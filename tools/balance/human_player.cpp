// The human player: a person at a relaxed pace who reads the story, walks at Tension 0 (1 only
// to buy or bring out a special attack) and judges by the bars on the screen rather than by
// the numbers behind them.
#include <algorithm>

#include "player.h"
#include "core/form.h"

namespace np::balance {
namespace {

constexpr long kNearlyOut = 10;      // seconds left on the stage clock that make one get ready
constexpr long kFirstSkillPrice = 500;
constexpr int kMostTgFg = 5;

class HumanPlayer : public Player {
 public:
  void Act(Hands& hands) override;
  int FastestMs() const override { return 1500; }
  int SlowestMs() const override { return 2500; }

 private:
  static bool Battle(Hands& hands);
  static bool Walk(Hands& hands);
  static bool Shop(Hands& hands);
};

// The price of the next TgFg, the one special attack the skill shop sells at Tension 1;
// -1 when all are bought.
long NextTgFgPrice(const GameState& s) {
  long price = kFirstSkillPrice;
  for (int owned = s.PanelStock[kFirstSpecial]; owned > 0; --owned) price *= 10;
  return s.PanelStock[kFirstSpecial] >= kMostTgFg ? -1 : price;
}

void HumanPlayer::Act(Hands& hands) {
  const GameState& s = hands.game().s;
  Element* first = hands.game().f.Command1[0];
  if (s.ScreenMode == 4) return;  // the ending plays by itself
  if (s.ScreenMode == 3 || s.PanelPending) {
    hands.Press(first);  // a story line a press; a chosen panel is confirmed
    return;
  }
  if (Fighting(s)) {
    if (Battle(hands)) return;
  } else if (s.ScreenMode == 0) {
    if (Walk(hands)) return;
  }
  hands.Press(first);  // すすむ, 戦う or ≫
}

// An ordinary enemy is fled from in the red zone unless its own bar is nearly empty; a boss is
// met with an angel below half HP and every special attack in hand.
bool HumanPlayer::Battle(Hands& hands) {
  const GameState& s = hands.game().s;
  if (s.EnemyNo != kBossSlot) {
    bool red = s.HP < s.MaxHP / 4;
    bool enemyDown = s.EnemyHP < s.EnemyMaxHP / 4;
    return red && !enemyDown && (hands.PressSecond("逃げる") || hands.ClickPanel(kEscape));
  }
  if (s.HP < s.MaxHP / 2 && s.MP >= kAngelMp && hands.ClickPanel(kAngel)) return true;
  for (int code = kLastSpecial; code >= kFirstSpecial; --code)
    if (hands.ClickPanel(code)) return true;
  return false;
}

// Below half HP, or short of full when the clock is nearly out: the inn when it is in hand and
// the loss is worth it, else a rest. Then the shops.
bool HumanPlayer::Walk(Hands& hands) {
  const GameState& s = hands.game().s;
  bool nearlyOut = s.TimeLeft <= kNearlyOut;
  if (s.HP < s.MaxHP / 2 || (nearlyOut && s.HP < s.MaxHP)) {
    bool worthIt = s.MaxHP - s.HP >= s.MaxHP * 3 / 10 && s.Stardust >= InnPrice(s);
    if (worthIt && hands.ClickPanel(kInn)) return true;
    return hands.PressSecond("ひといき") || hands.ClickPanel(kRest);
  }
  return Shop(hands);
}

// The next weapon whenever it is affordable; angels and TgFg only with what the weapon leaves.
// TgFg is sold and dealt only at Tension 1: one laugh opens the skill shop, and a rest closes it
// once nothing more can be bought there; when the clock is nearly out, one laugh brings an
// owned TgFg into the boss's hands.
bool HumanPlayer::Shop(Hands& hands) {
  const GameState& s = hands.game().s;
  long weapon = NextWeaponPrice(s);
  if (weapon >= 0 && s.Stardust >= weapon && hands.ClickPanel(kWeaponShop)) return true;
  long reserve = std::max(0L, weapon);
  long angel = NextAngelPrice(s);
  if (angel >= 0 && s.Stardust >= angel + reserve && hands.ClickPanel(kMagicShop)) return true;
  long skill = NextTgFgPrice(s);
  bool canBuy = skill >= 0 && s.Stardust >= skill + reserve;
  bool forBoss = s.TimeLeft <= kNearlyOut && s.StagePanels[kFirstSpecial] > 0;
  if (s.Tension == 0) return (canBuy || forBoss) && hands.ClickPanel(kLaugh);
  if (canBuy) return hands.ClickPanel(kSkillShop);
  return !forBoss && hands.PressSecond("ひといき");
}

}  // namespace

std::unique_ptr<Player> MakeHumanPlayer() { return std::make_unique<HumanPlayer>(); }

}  // namespace np::balance
