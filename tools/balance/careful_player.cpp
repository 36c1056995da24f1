// The careful player: reads, walks, rests, shops, laughs when safe, spends panels on bosses.
#include <algorithm>
#include <cmath>

#include "player.h"
#include "core/form.h"

namespace np::balance {
namespace {

constexpr int kSafeTension = 3;  // above it the hero acts faster than a hand can follow

class CarefulPlayer : public Player {
 public:
  void Act(Hands& hands) override;

 private:
  static bool Battle(Hands& hands);
  static bool Walk(Hands& hands);
};

// The heaviest hit an ordinary or star enemy of this stage can deal the hero now.
long StageMaxHit(const GameState& s) {
  long worst = 0;
  for (int i = 0; i < kBossSlot; ++i)
    worst = std::max(worst, MaxHit(s.EnemyAttacks[static_cast<size_t>(i)], s.Level));
  return worst;
}

void CarefulPlayer::Act(Hands& hands) {
  const GameState& s = hands.game().s;
  Element* first = hands.game().f.Command1[0];
  if (s.ScreenMode == 4) return;  // the ending plays by itself
  // A story line a press; a chosen panel is confirmed (or Timer1 confirms it).
  if (s.ScreenMode == 3 || s.PanelPending) {
    hands.Press(first);
    return;
  }
  if (Fighting(s)) {
    if (Battle(hands)) return;
  } else if (s.ScreenMode == 0) {
    if (Walk(hands)) return;
  }
  hands.Press(first);  // すすむ, 戦う or ≫, while the hand can still reach it
}

// In battle: flee an ordinary enemy that may kill before the next look; against a boss heal
// with an angel when low and spend the special attacks.
bool CarefulPlayer::Battle(Hands& hands) {
  const GameState& s = hands.game().s;
  long hit = MaxHit(s.EnemyAttack, s.Level);
  long hp = s.HP;
  if (s.EnemyNo != kBossSlot) {
    bool finishing = static_cast<long>(s.EnemyHP) <= MinHit(s.Attack, s.EnemyLevel);
    if (hp <= 2 * hit && !finishing) {
      if (hands.PressSecond("逃げる")) return true;
      if (hands.ClickPanel(kEscape)) return true;
    }
    return false;
  }
  if (hp <= 2 * hit + hit / 2 && s.MP >= kAngelMp && hands.ClickPanel(kAngel)) return true;
  for (int code = kLastSpecial; code >= kFirstSpecial; --code)
    if (hands.ClickPanel(code)) return true;
  return false;
}

// While walking: heal when low (the inn when it pays, else a rest), buy the next weapon, then
// angels and special attacks with what is left, and laugh when the hero can take the pace.
bool CarefulPlayer::Walk(Hands& hands) {
  const GameState& s = hands.game().s;
  long hit = StageMaxHit(s);
  long bossHit = MaxHit(s.EnemyAttacks[kBossSlot], s.Level);
  long hp = s.HP, maxHp = s.MaxHP;
  bool bossNext = s.TimeLeft <= 3;
  long want = std::min(maxHp * 9 / 10, std::max(maxHp / 2, 3 * hit));
  if (bossNext) want = std::max(maxHp * 9 / 10, std::min(maxHp, 3 * bossHit));
  if (hp < want) {
    if (maxHp - hp >= maxHp * 3 / 10 && s.Stardust >= InnPrice(s) && hands.ClickPanel(kInn))
      return true;
    if (hp < maxHp / 2 && s.MP >= 2 * kAngelMp && hands.ClickPanel(kAngel)) return true;
    if (hands.PressSecond("ひといき")) return true;
    if (hands.ClickPanel(kRest)) return true;
    return hands.ClickPanel(kBlank);  // a new hand may hold a rest
  }
  long weapon = NextWeaponPrice(s);
  if (weapon >= 0 && s.Stardust >= weapon && hands.ClickPanel(kWeaponShop)) return true;
  long reserve = std::max(0L, weapon);  // angels and skills only with what the weapon leaves
  long angel = NextAngelPrice(s);
  if (angel >= 0 && s.Stardust >= angel + reserve && hands.ClickPanel(kMagicShop)) return true;
  if (s.Tension >= 1 && s.Tension <= kSafeTension && hands.InHand(kSkillShop)) {
    static constexpr long kBase[] = {0, 500, 2000, 5000, 25000, 999999};
    int code = s.Tension + 10;
    int owned = s.PanelStock[static_cast<size_t>(code)];
    if (owned < 6 - s.Tension) {
      long price = kBase[s.Tension] * static_cast<long>(std::pow(10, owned));
      if (s.Stardust >= price + reserve && hands.ClickPanel(kSkillShop)) return true;
    }
  }
  bool safe = hp >= maxHp * 8 / 10 && hp > 4 * hit && !bossNext;
  if (safe && s.Tension < kSafeTension && hands.ClickPanel(kLaugh)) return true;
  return false;
}

}  // namespace

std::unique_ptr<Player> MakeCarefulPlayer() { return std::make_unique<CarefulPlayer>(); }

}  // namespace np::balance
