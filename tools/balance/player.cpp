/*
 * Implements the actions shared by every policy, the game arithmetic the policies share, and the
 * naive policy. ClickPanel and InHand scan the hand's slots for a panel code, and PressSecond
 * checks the second command button's caption. Both ClickPanel and PressSecond act only through the
 * virtual Press, so the session decides whether a click reaches the element.
 */
#include "player.h"

#include <algorithm>

#include "core/form.h"

namespace np::balance {

bool Hands::ClickPanel(int code) {
  Game& g = game();
  // The first slot holding the code whose press succeeds wins; if a matching slot's panel cannot
  // be reached, the scan moves on to the next matching slot.
  for (int i = 0; i < kHandSlots; ++i)
    if (g.s.Hand[static_cast<size_t>(i)] == code && Press(g.f.Panel[static_cast<size_t>(i)]))
      return true;
  return false;
}

bool Hands::InHand(int code) {
  Game& g = game();
  for (int i = 0; i < kHandSlots; ++i)
    if (g.s.Hand[static_cast<size_t>(i)] == code &&
        Reachable(g.f, *g.f.Panel[static_cast<size_t>(i)]))
      return true;
  return false;
}

bool Hands::PressSecond(const char* caption) {
  Element* second = game().f.Command1[1];
  return second->caption == caption && Press(second);
}

// For example, power 10 against defence 4 gives MaxHit 16 and MinHit 7.
long MaxHit(long a, long d) { return a + std::max(0L, a - d); }
long MinHit(long a, long d) { return 1 + std::max(0L, a - d); }

long NextWeaponPrice(const GameState& s) {
  // A next weapon exists only while the following name in the list is non-empty. Its price grows
  // with the current number, so WeaponNo 3 costs 1500.
  if (s.WeaponNames[static_cast<size_t>(s.WeaponNo) + 1].empty()) return -1;
  return static_cast<long>(s.WeaponNo) * 500;
}

long InnPrice(const GameState& s) { return static_cast<long>(s.StageNo) * 100; }

long NextAngelPrice(const GameState& s) {
  long n = s.PanelStock[kAngel] + 1;
  // The price grows with the cube of the angel's ordinal: the first costs 1000, the second 8000,
  // the third 27000.
  return n > kMostAngels ? -1 : n * n * n * 1000;
}

bool Fighting(const GameState& s) {
  return !s.EnemyName.empty() && s.EnemyHP >= 1 && s.EventName != "戦闘勝利" &&
         s.EventName != "戦闘敗北" && (s.ScreenMode == 1 || s.EventKind == ev::kBattle);
}

namespace {

// Presses only the first command button: すすむ, 戦う and ≫.
class NaivePlayer : public Player {
 public:
  void Act(Hands& hands) override { hands.Press(hands.game().f.Command1[0]); }
};

}  // namespace

std::unique_ptr<Player> MakeNaivePlayer() { return std::make_unique<NaivePlayer>(); }

}  // namespace np::balance
