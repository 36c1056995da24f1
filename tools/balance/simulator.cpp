#include "simulator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "shell/entry.h"
#include "core/form.h"
#include "sim_platform.h"

namespace np::balance {
namespace {

// Panel codes the player cares about.
enum Code : int {
  kRest = 1, kEscape = 2, kInn = 3, kWeaponShop = 4, kSkillShop = 5, kMagicShop = 6,
  kLaugh = 7, kBlank = 8, kAngel = 9, kFirstSpecial = 11, kLastSpecial = 15,
};

constexpr long kEntryCap = 2'000'000;  // no game needs this many entry points
constexpr int kHumanMinMs = 500;       // a human press comes every 500..700 ms
constexpr int kHumanMaxMs = 700;
constexpr int kAngelMp = 20;
constexpr int kMostAngels = 10;
constexpr int kSafeTension = 3;        // above it the hero acts faster than a hand can follow

// The largest hit an attack of power a can deal against defence d.
long MaxHit(long a, long d) { return a + std::max(0L, a - d); }
// The smallest hit: the power part is at least 1.
long MinHit(long a, long d) { return 1 + std::max(0L, a - d); }

class Session {
 public:
  Session(const std::filesystem::path& base, std::uint64_t seed, Policy policy, bool trace)
      : platform_(base, seed), game_(platform_), human_(seed ^ 0x5eedf00dull), policy_(policy),
        trace_(trace) {
    platform_.TraceTo(trace);
  }

  GameRecord Run();

 private:
  struct Clock {
    long start = 0;
    int interval = 0;
    bool enabled = false;
  };

  void AfterEntry();
  void Observe();
  bool TimerIdle(int i) const;
  void Act();
  void ActCareful();
  bool Press(Element* e);
  bool ClickPanel(int code);
  bool InHand(int code) const;
  bool CarefulBattle();
  bool CarefulWalk();
  long StageMaxHit() const;
  long NextWeaponPrice() const;

  SimPlatform platform_;
  Game game_;
  FastRandom human_;
  Policy policy_;
  bool trace_;
  GameRecord record_;
  std::array<Clock, 4> clocks_{};
  long now_ = 0;
  bool started_ = false;
  bool finished_ = false;
  int stage_ = -1;        // the stage being played
  long stageStart_ = 0;
};

GameRecord Session::Run() {
  Element* timers[4] = {game_.f.Timer1, game_.f.Timer2, game_.f.Timer3, game_.f.Timer4};
  Form_Load(game_);
  ++record_.entries;
  for (int i = 0; i < 4; ++i) clocks_[i] = {0, timers[i]->interval, timers[i]->enabled};
  long humanAt = human_.Between(kHumanMinMs, kHumanMaxMs);
  while (!finished_) {
    if (record_.entries >= kEntryCap) {
      record_.capped = true;
      break;
    }
    int next = -1;
    long due = 0;
    for (int i = 0; i < 4; ++i) {
      const Clock& c = clocks_[i];
      if (!c.enabled || c.interval <= 0) continue;
      long d = c.start + c.interval;
      if (next < 0 || d < due) {
        next = i;
        due = d;
      }
    }
    if (next < 0 || humanAt < due) {
      now_ = humanAt;
      Act();
      humanAt = now_ + human_.Between(kHumanMinMs, kHumanMaxMs);
      continue;
    }
    now_ = due;
    clocks_[next].start = due;
    // A tick the game would ignore changes nothing, so it is counted as time only.
    if (TimerIdle(next)) continue;
    TimerTick(game_, next + 1);
    ++record_.entries;
    AfterEntry();
  }
  record_.ms = now_;
  return record_;
}

// Timer1 does nothing in play at Tension 0 or during a story; Timer3 only jitters the banner.
bool Session::TimerIdle(int i) const {
  const GameState& s = game_.s;
  if (s.Paused) return true;
  if (i == 0) return s.TitleAnimStep > 114 && (s.Tension == 0 || s.ScreenMode == 3);
  return i == 2;
}

void Session::AfterEntry() {
  Element* timers[4] = {game_.f.Timer1, game_.f.Timer2, game_.f.Timer3, game_.f.Timer4};
  for (int i = 0; i < 4; ++i) {
    Clock& c = clocks_[i];
    if (timers[i]->interval != c.interval || timers[i]->enabled != c.enabled)
      c = {now_, timers[i]->interval, timers[i]->enabled};
  }
  Observe();
}

// Follows the game's course: stage arrivals, bosses beaten, the ending, a defeat, the title.
void Session::Observe() {
  const GameState& s = game_.s;
  if (game_.ended || platform_.quitCalled()) {
    finished_ = true;
    return;
  }
  bool title = game_.f.PicTitle->visible;
  if (!started_) {
    started_ = !title;
    if (!started_) return;
  }
  if (title) {
    finished_ = true;
    return;
  }
  auto beat = [&](int stage) {
    StageRecord& r = record_.stages[static_cast<size_t>(stage)];
    if (r.beaten) return;
    r.beaten = true;
    r.msTaken = now_ - stageStart_;
  };
  if (s.ScreenMode == 4) {
    if (stage_ == kMainStages - 1) beat(stage_);
    record_.won = true;
    return;
  }
  if (s.ScriptKind == 1 && s.ScreenMode == 3 && s.StageNo != stage_ && s.StageNo < kMainStages) {
    if (stage_ >= 0) beat(stage_);
    stage_ = s.StageNo;
    stageStart_ = now_;
    StageRecord& r = record_.stages[static_cast<size_t>(stage_)];
    r.reached = true;
    r.levelOnArrival = s.Level;
  }
  if (record_.lostAt < 0 && s.EventKind == ev::kBattle && s.EventName == "戦闘敗北") {
    record_.lostAt = stage_;
    record_.lostToBoss = s.EnemyNo == 6;
  }
}

bool Session::Press(Element* e) {
  if (!e || !Reachable(game_.f, *e)) return false;
  if (trace_) std::printf("%7.1f s click %s \"%s\" HP %d/%d MP %d T%d\n", now_ / 1000.0,
                          e->name.c_str(), e->caption.c_str(), game_.s.HP, game_.s.MaxHP,
                          game_.s.MP, game_.s.Tension);
  Click(game_, *e);
  ++record_.entries;
  AfterEntry();
  return true;
}

bool Session::InHand(int code) const {
  for (int i = 0; i < kHandSlots; ++i)
    if (game_.s.Hand[static_cast<size_t>(i)] == code && Reachable(game_.f, *game_.f.Panel[static_cast<size_t>(i)]))
      return true;
  return false;
}

bool Session::ClickPanel(int code) {
  for (int i = 0; i < kHandSlots; ++i)
    if (game_.s.Hand[static_cast<size_t>(i)] == code) {
      if (Press(game_.f.Panel[static_cast<size_t>(i)])) return true;
    }
  return false;
}

void Session::Act() {
  Form& f = game_.f;
  if (f.PicTitle->visible) {
    Press(f.Command2);  // 始めから
    return;
  }
  if (policy_ == Policy::Naive) {
    Press(f.Command1[0]);
    return;
  }
  ActCareful();
}

// The heaviest hit an ordinary or star enemy of this stage can deal the hero now.
long Session::StageMaxHit() const {
  const GameState& s = game_.s;
  long worst = 0;
  for (int i = 0; i < 6; ++i)
    worst = std::max(worst, MaxHit(s.EnemyAttacks[static_cast<size_t>(i)], s.Level));
  return worst;
}

// The price of the next weapon, the best buy in the game; -1 when there is none.
long Session::NextWeaponPrice() const {
  const GameState& s = game_.s;
  if (s.WeaponNames[static_cast<size_t>(s.WeaponNo) + 1].empty()) return -1;
  return static_cast<long>(s.WeaponNo) * 500;
}

void Session::ActCareful() {
  const GameState& s = game_.s;
  Form& f = game_.f;
  if (s.ScreenMode == 4) return;  // the ending plays by itself
  if (s.ScreenMode == 3) {
    Press(f.Command1[0]);  // reads the story one line a press
    return;
  }
  if (s.PanelPending) {
    Press(f.Command1[0]);  // confirms the chosen panel, or lets Timer1 do it
    return;
  }
  bool fighting = !s.EnemyName.empty() && s.EnemyHP >= 1 &&
                  s.EventName != "戦闘勝利" && s.EventName != "戦闘敗北";
  if (fighting && (s.ScreenMode == 1 || s.EventKind == ev::kBattle)) {
    if (CarefulBattle()) return;
  } else if (s.ScreenMode == 0) {
    if (CarefulWalk()) return;
  }
  Press(f.Command1[0]);  // すすむ, 戦う or ≫, while the hand can still reach it
}

// In battle: flee an ordinary enemy that may kill before the next look; against a boss heal
// with an angel when low and spend the special attacks.
bool Session::CarefulBattle() {
  const GameState& s = game_.s;
  Form& f = game_.f;
  long hit = MaxHit(s.EnemyAttack, s.Level);
  long hp = s.HP;
  bool boss = s.EnemyNo == 6;
  if (!boss) {
    bool finishing = static_cast<long>(s.EnemyHP) <= MinHit(s.Attack, s.EnemyLevel);
    if (hp <= 2 * hit && !finishing) {
      if (f.Command1[1]->caption == "逃げる" && Press(f.Command1[1])) return true;
      if (ClickPanel(kEscape)) return true;
    }
    return false;
  }
  if (hp <= 2 * hit + hit / 2 && s.MP >= kAngelMp && ClickPanel(kAngel)) return true;
  for (int code = kLastSpecial; code >= kFirstSpecial; --code)
    if (ClickPanel(code)) return true;
  return false;
}

// While walking: heal when low (the inn when it pays, else a rest), buy the next weapon, then
// angels and special attacks with what is left, and laugh when the hero can take the pace.
bool Session::CarefulWalk() {
  const GameState& s = game_.s;
  Form& f = game_.f;
  long hit = StageMaxHit();
  long bossHit = MaxHit(s.EnemyAttacks[6], s.Level);
  long hp = s.HP, maxHp = s.MaxHP;
  bool bossNext = s.TimeLeft <= 3;
  long want = std::min(maxHp * 9 / 10, std::max(maxHp / 2, 3 * hit));
  if (bossNext) want = std::max(maxHp * 9 / 10, std::min(maxHp, 3 * bossHit));
  if (hp < want) {
    long innPrice = static_cast<long>(s.StageNo) * 100;
    if (maxHp - hp >= maxHp * 3 / 10 && s.Stardust >= innPrice && ClickPanel(kInn)) return true;
    if (hp < maxHp / 2 && s.MP >= 2 * kAngelMp && ClickPanel(kAngel)) return true;
    if (f.Command1[1]->caption == "ひといき" && Press(f.Command1[1])) return true;
    if (ClickPanel(kRest)) return true;
    return ClickPanel(kBlank);  // a new hand may hold a rest
  }
  long weapon = NextWeaponPrice();
  if (weapon >= 0 && s.Stardust >= weapon && ClickPanel(kWeaponShop)) return true;
  long reserve = std::max(0L, weapon);  // angels and skills only with what the weapon leaves
  if (s.PanelStock[kAngel] < kMostAngels && InHand(kMagicShop)) {
    long n = s.PanelStock[kAngel] + 1;
    if (s.Stardust >= n * n * n * 1000 + reserve && ClickPanel(kMagicShop)) return true;
  }
  if (s.Tension >= 1 && s.Tension <= kSafeTension && InHand(kSkillShop)) {
    static constexpr long kBase[] = {0, 500, 2000, 5000, 25000, 999999};
    int code = s.Tension + 10;
    int owned = s.PanelStock[static_cast<size_t>(code)];
    if (owned < 6 - s.Tension) {
      long price = kBase[s.Tension] * static_cast<long>(std::pow(10, owned));
      if (s.Stardust >= price + reserve && ClickPanel(kSkillShop)) return true;
    }
  }
  bool safe = hp >= maxHp * 8 / 10 && hp > 4 * hit && !bossNext;
  if (safe && s.Tension < kSafeTension && ClickPanel(kLaugh)) return true;
  return false;
}

}  // namespace

GameRecord PlayGame(const std::filesystem::path& base, std::uint64_t seed, Policy policy,
                    bool trace) {
  Session session(base, seed, policy, trace);
  return session.Run();
}

}  // namespace np::balance
