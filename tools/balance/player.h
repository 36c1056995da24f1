// A simulated player: what it can do to the game (press what a hand can reach, click a panel of
// the hand) and the policies that decide what to do at each of its actions.
#pragma once

#include <memory>

#include "core/game.h"

namespace np::balance {

// Panel codes the players care about.
enum Code : int {
  kRest = 1, kEscape = 2, kInn = 3, kWeaponShop = 4, kSkillShop = 5, kMagicShop = 6,
  kLaugh = 7, kBlank = 8, kAngel = 9, kFirstSpecial = 11, kLastSpecial = 15,
};

inline constexpr int kAngelMp = 20;
inline constexpr int kMostAngels = 10;
inline constexpr int kBossSlot = 6;

// The player's hands on the game: a press goes through the same entry point as a click.
class Hands {
 public:
  virtual ~Hands() = default;
  virtual Game& game() = 0;
  // Presses an element when a click at its centre reaches it; false otherwise.
  virtual bool Press(Element* e) = 0;

  // Clicks a panel of the hand holding `code`; false when none is there or none is reachable.
  bool ClickPanel(int code);
  bool InHand(int code);
  // Presses the second command button when it shows `caption` ("ひといき" or "逃げる").
  bool PressSecond(const char* caption);
};

class Player {
 public:
  virtual ~Player() = default;
  // One action in play (the title screen is the session's business).
  virtual void Act(Hands& hands) = 0;
  // The pause before each action, drawn uniformly from this range of milliseconds.
  virtual int FastestMs() const { return 500; }
  virtual int SlowestMs() const { return 700; }
};

std::unique_ptr<Player> MakeCarefulPlayer();
std::unique_ptr<Player> MakeHumanPlayer();
std::unique_ptr<Player> MakeNaivePlayer();

// The largest hit an attack of power a can deal against defence d.
long MaxHit(long a, long d);
// The smallest hit: the power part is at least 1.
long MinHit(long a, long d);
// The price of the next weapon; -1 when the list has no next weapon.
long NextWeaponPrice(const GameState& s);
long InnPrice(const GameState& s);
// The price of the next angel; -1 when all are bought.
long NextAngelPrice(const GameState& s);
// True while a battle is on and the opponent still stands.
bool Fighting(const GameState& s);

}  // namespace np::balance
