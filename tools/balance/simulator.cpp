/*
 * Plays one whole game per call without a screen, driving the engine's entry points on a virtual
 * clock. Session owns the platform, the game and the policy. Run alternates between the player's
 * next action, spaced by a random pause, and whichever of the form's four timers is due first.
 * After every entry point, AfterEntry resyncs the timer clocks with what the game set, and Observe
 * reads the state to mark stage arrivals, beaten bosses, the ending, a defeat and the return to
 * the title. With Another on, the save question at the last main stage is answered Yes into a
 * temporary folder, and ロード on the title resumes from it.
 */
#include "simulator.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "files/files.h"
#include "player.h"
#include "shell/entry.h"
#include "core/form.h"
#include "sim_platform.h"

namespace np::balance {
namespace {

// Run stops a game that reaches this many entry points and marks it capped.
constexpr long kEntryCap = 2'000'000;  // no game needs this many entry points

std::unique_ptr<Player> MakePlayer(Policy policy) {
  switch (policy) {
    case Policy::Careful: return MakeCarefulPlayer();
    case Policy::Human: return MakeHumanPlayer();
    case Policy::Naive: return MakeNaivePlayer();
  }
  // This line is reached only for a value outside the three listed policies.
  return nullptr;
}

// A fresh folder for the one save the Another stage is resumed from.
std::filesystem::path MakeSaveFolder() {
  // mkdtemp rewrites the trailing XXXXXX in place, which is why the pattern is held in a writable
  // string.
  std::string pattern = (std::filesystem::temp_directory_path() / "n_petl-balance-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  return pattern;
}

class Session : public Hands {
 public:
  Session(const std::filesystem::path& base, std::uint64_t seed, Policy policy,
          const PlayOptions& options)
      : platform_(base, seed), game_(platform_), pace_(seed ^ 0x5eedf00dull),
        player_(MakePlayer(policy)), options_(options) {
    platform_.TraceTo(options.trace);
  }
  ~Session() override {
    std::error_code ignored;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    if (!saveFolder_.empty()) std::filesystem::remove_all(saveFolder_, ignored);
  }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  GameRecord Run();
  Game& game() override { return game_; }
  bool Press(Element* e) override;

 private:
  // Mirrors one form timer: it next fires at start + interval, where start is its last firing or
  // the time of its last change.
  struct Clock {
    long start = 0;
    int interval = 0;
    bool enabled = false;
  };

  // An inclusive range; for the human policy, 1500 to 2500 ms.
  long NextPause() { return pace_.Between(player_->FastestMs(), player_->SlowestMs()); }
  void AfterEntry();
  void Observe();
  void OnTitle();
  void Arrive(int stage);
  void Beat(int stage);
  bool TimerIdle(int i) const;
  void Act();

  SimPlatform platform_;
  Game game_;
  FastRandom pace_;
  std::unique_ptr<Player> player_;
  PlayOptions options_;
  GameRecord record_;
  std::array<Clock, 4> clocks_{};
  long now_ = 0;
  bool started_ = false;
  bool mainOver_ = false;   // the main route has ended: lost, or won and back at the title
  bool loadTried_ = false;  // ロード has been pressed for the Another stage
  bool finished_ = false;
  int stage_ = -1;          // the stage being played
  long stageStart_ = 0;
  std::filesystem::path saveFolder_;
};

GameRecord Session::Run() {
  Element* timers[4] = {game_.f.Timer1, game_.f.Timer2, game_.f.Timer3, game_.f.Timer4};
  Form_Load(game_);
  ++record_.entries;
  // The clocks are snapshotted after Form_Load, which counts as the first entry point and may have
  // set the timers.
  for (int i = 0; i < 4; ++i) clocks_[i] = {0, timers[i]->interval, timers[i]->enabled};
  long humanAt = NextPause();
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
      // The comparison is strict, so on equal due times the lowest-numbered timer fires.
      if (next < 0 || d < due) {
        next = i;
        due = d;
      }
    }
    // The player acts when no timer is running or when the action comes strictly earlier; on a
    // tie, the timer fires first.
    if (next < 0 || humanAt < due) {
      now_ = humanAt;
      Act();
      humanAt = now_ + NextPause();
      continue;
    }
    now_ = due;
    // The next due time counts from the scheduled time, so a timer does not drift.
    clocks_[next].start = due;
    // A tick the game would ignore changes nothing, so it is counted as time only.
    if (TimerIdle(next)) continue;
    // TimerTick numbers timers from 1.
    TimerTick(game_, next + 1);
    ++record_.entries;
    AfterEntry();
  }
  // If the main route never ended, the whole run's time is recorded; otherwise the time set in
  // OnTitle stands.
  if (!mainOver_) record_.ms = now_;
  return record_;
}

// Timer1 does nothing in play at Tension 0 or during a story; Timer3 only jitters the banner.
bool Session::TimerIdle(int i) const {
  const GameState& s = game_.s;
  if (s.Paused) return true;
  if (i == 0) return s.TitleAnimStep > 114 && (s.Tension == 0 || s.ScreenMode == 3);
  // Outside a pause, Timer3 is always skipped, and Timer2 and Timer4 always tick.
  return i == 2;
}

void Session::AfterEntry() {
  Element* timers[4] = {game_.f.Timer1, game_.f.Timer2, game_.f.Timer3, game_.f.Timer4};
  for (int i = 0; i < 4; ++i) {
    Clock& c = clocks_[i];
    // A clock is reset only when the game changed the interval or the enabled flag, so unchanged
    // timers keep their phase.
    if (timers[i]->interval != c.interval || timers[i]->enabled != c.enabled)
      c = {now_, timers[i]->interval, timers[i]->enabled};
  }
  Observe();
}

void Session::Arrive(int stage) {
  // Arriving at a new stage counts the previous one as beaten, timed up to now.
  if (stage_ >= 0) Beat(stage_);
  stage_ = stage;
  stageStart_ = now_;
  StageRecord& r = record_.stages[static_cast<size_t>(stage)];
  r.reached = true;
  r.levelOnArrival = game_.s.Level;
  // The save after stage 9 is the one the Another stage resumes; every other question is No.
  if (options_.another && stage == kMainStages - 1) {
    if (saveFolder_.empty()) saveFolder_ = MakeSaveFolder();
    platform_.SaveTo(saveFolder_);
  }
  // Set again on every arrival, so the save question is answered Yes only at the last main stage
  // with Another on.
  platform_.AnswerYes(options_.another && stage == kMainStages - 1);
}

void Session::Beat(int stage) {
  StageRecord& r = record_.stages[static_cast<size_t>(stage)];
  // Only the first call records the time; later calls keep it.
  if (r.beaten) return;
  r.beaten = true;
  r.msTaken = now_ - stageStart_;
}

// Back at the title: the main route is over, the Another stage is next or done.
void Session::OnTitle() {
  if (!mainOver_) {
    mainOver_ = true;
    record_.ms = now_;
  }
  // Returning to the title from the Another stage without losing there counts as beating it.
  if (stage_ == kAnotherStage && record_.lostAt != kAnotherStage) Beat(stage_);
  // The session goes on only if Another is on, the game was won and ロード has not yet been pressed;
  // the next return to the title ends it.
  finished_ = !(options_.another && record_.won && !loadTried_);
}

// Follows the game's course: stage arrivals, bosses beaten, the ending, a defeat, the title.
void Session::Observe() {
  const GameState& s = game_.s;
  if (game_.ended || platform_.quitCalled()) {
    finished_ = true;
    return;
  }
  bool title = game_.f.PicTitle->visible;
  // The title shown before the first start is not a return to the title.
  if (!started_) {
    started_ = !title;
    if (!started_) return;
  }
  if (title) {
    OnTitle();
    return;
  }
  if (s.ScreenMode == 4) {
    // Reaching the ending while on the last main stage counts as beating its boss.
    if (stage_ == kMainStages - 1) Beat(stage_);
    record_.won = true;
    return;
  }
  // An arrival is a kind-1 story screen for a stage number other than the current one; numbers of
  // kStages or more are ignored.
  if (s.ScriptKind == 1 && s.ScreenMode == 3 && s.StageNo != stage_ && s.StageNo < kStages)
    Arrive(s.StageNo);
  // Only the first defeat is recorded, along with whether it came in the boss slot.
  if (record_.lostAt < 0 && s.EventKind == ev::kBattle && s.EventName == "戦闘敗北") {
    record_.lostAt = stage_;
    record_.lostToBoss = s.EnemyNo == kBossSlot;
  }
}

bool Session::Press(Element* e) {
  // A null or unreachable element is refused with false, so the policies' chains of alternatives
  // fall through to the next option.
  if (!e || !Reachable(game_.f, *e)) return false;
  if (options_.trace)
    std::printf("%7.1f s click %s \"%s\" HP %d/%d MP %d T%d\n", now_ / 1000.0, e->name.c_str(),
                e->caption.c_str(), game_.s.HP, game_.s.MaxHP, game_.s.MP, game_.s.Tension);
  Click(game_, *e);
  ++record_.entries;
  AfterEntry();
  return true;
}

void Session::Act() {
  // The title belongs to the session: 始めから first, ロード once after the main route, and otherwise
  // nothing is pressed while time passes.
  if (game_.f.PicTitle->visible) {
    if (!mainOver_) {
      Press(game_.f.Command2);  // 始めから
    } else if (!loadTried_) {
      loadTried_ = true;
      Press(game_.f.Command3);  // ロード
    }
    return;
  }
  player_->Act(*this);
}

}  // namespace

GameRecord PlayGame(const std::filesystem::path& base, std::uint64_t seed, Policy policy,
                    const PlayOptions& options) {
  Session session(base, seed, policy, options);
  return session.Run();
}

std::array<StageLevels, kStages> ReadStageLevels(const std::filesystem::path& base) {
  SimPlatform platform(base, 0);
  Game g(platform);
  std::array<StageLevels, kStages> levels{};
  // Each stage's enemy file is loaded by setting StageNo and running LoadEnemyFile inside Enter.
  // If the game ends, the remaining stages stay zero.
  for (int stage = 0; stage < kStages && !g.ended; ++stage) {
    g.s.StageNo = static_cast<Byte>(stage);
    Enter(g, [&] { LoadEnemyFile(g); });
    const auto& l = g.s.EnemyLevels;
    // The ordinary range is the minimum and maximum over slots 0 to kBossSlot−2; the boss level
    // comes from slot kBossSlot.
    auto [low, high] = std::minmax_element(l.begin(), l.begin() + kBossSlot - 1);
    levels[static_cast<size_t>(stage)] = {{*low, *high}, l[kBossSlot]};
  }
  return levels;
}

}  // namespace np::balance
