// Battles: the damage formula, the first move, victory with level-ups and caps, defeat.
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "core/output.h"
#include "journey/journey.h"
#include "testing/fake_platform.h"

namespace np {
namespace {

using test::FakePlatform;
using Lines = std::vector<std::string>;

// The hero's name as the log lines below spell it out.
const std::string kName = "スターダスト";

// --- Damage -------------------------------------------------------------------------------

struct DamageCase {
  // Damage takes its two operands as Integer, so the last two cases show sums outside that range
  // held at its ends.
  Integer attack, defence;
  float r1, r2;
  Integer expected;
};

class DamageWorked : public ::testing::TestWithParam<DamageCase> {};

// Strict draws plus the final emptiness check pin Damage to taking exactly the two draws r1 and
// r2, in that order.
TEST_P(DamageWorked, GivesTheWorkedValue) {
  const DamageCase& c = GetParam();
  FakePlatform pf;
  pf.strict = true;
  pf.draws = {c.r1, c.r2};
  Game g(pf);
  EXPECT_EQ(Damage(g, c.attack, c.defence), c.expected);
  EXPECT_TRUE(pf.draws.empty());
}

// The trailing notes give the intermediate values for each case; e and m compare to choose whether
// r1 or 1 - r1 is used.
INSTANTIATE_TEST_SUITE_P(
    Formula, DamageWorked,
    ::testing::Values(DamageCase{25, 3, 0.5f, 0.5f, 27},  // e 14, m 7: x = r1
                      DamageCase{25, 3, 0.1f, 0.5f, 40},  // m 7 > e 5.2: x = 1 - r1
                      DamageCase{25, 3, 0.5f, 0.1f, 27},  // the draws taken the other way round
                      DamageCase{10, 40, 0.5f, 0.5f, 3},  // no lead: the power alone
                      DamageCase{25, 0, 0.5f, 0.5f, 30},
                      DamageCase{25, 0, 0.0f, 0.0f, 26},   // exponent 0: the least of A + 1..2A
                      DamageCase{25, 0, 0.0f, 0.5f, 50},   // exponent 1: the most
                      DamageCase{0, 0, 0.0f, 0.0f, 1},     // 0 to the power 0
                      DamageCase{0, 0, 0.5f, 0.5f, 0},
                      DamageCase{-5, -10, 0.5f, 0.5f, 5},  // a negative attack: its lead only
                      DamageCase{-5, 3, 0.5f, 0.5f, 0},
                      // Sums beyond the Integer range are held at its ends.
                      DamageCase{32767, -32768, 0.999f, 0.5f, 32767},
                      DamageCase{32767, 32767, 0.0f, 0.999f, 1}));

struct DamageRange {
  Integer attack, defence;
  int least, most;
};

// Draws are not strict here, so only the result's bounds are checked, over every pair from the
// grid for each attack/defence pair.
TEST(Damage, StaysWithinItsBoundsOverAGridOfDraws) {
  const DamageRange ranges[] = {
      {25, 0, 26, 50},   // no defence: A + 1 .. 2A
      {10, 40, 1, 10},   // attack below defence: 1 .. A
      {1, 0, 2, 2},
      {300, 299, 2, 301},
  };
  // The grid runs from 0 to just under 1, covering both ends of the draw range.
  const float draws[] = {0.0f, 0.0001f, 0.1f, 0.25f, 0.5f, 0.75f, 0.9f, 0.99999f};
  for (const DamageRange& range : ranges) {
    for (float r1 : draws) {
      for (float r2 : draws) {
        FakePlatform pf;
        pf.draws = {r1, r2};
        Game g(pf);
        const int d = Damage(g, range.attack, range.defence);
        EXPECT_GE(d, range.least) << range.attack << "/" << range.defence << " r1 " << r1;
        EXPECT_LE(d, range.most) << range.attack << "/" << range.defence << " r1 " << r1;
      }
    }
  }
}

// --- Battle events --------------------------------------------------------------------------

// A program folder with the two tables the title screen reads, for the way back after a defeat.
// Each file is written beside its place and renamed into it, so test processes running at the
// same time never read a half-written table.
std::filesystem::path BaseWithTables() {
  // Built once per process by the static initialiser; every BattleTest fixture shares the same
  // folder.
  static const std::filesystem::path base = [] {
    const auto dir = std::filesystem::temp_directory_path() / "n_petl_battle_test";
    std::filesystem::create_directories(dir / "dat");
    std::string names = "\"";
    // Eleven stage entries, S0 to S10, each followed by 100, all inside one pair of quotes.
    for (int i = 0; i <= 10; ++i) names += "S" + std::to_string(i) + "\r\n100\r\n";
    names += "\"";
    const std::pair<const char*, std::string> files[] = {
        {"STnam.dat", names}, {"Weapon.dat", "\"Stick\r\n25\r\n\""}};
    for (const auto& [name, text] : files) {
      // The process id in the temporary name keeps two processes from ever writing the same
      // partial file.
      const auto part = dir / "dat" / (std::string(name) + "." + std::to_string(::getpid()));
      std::ofstream(part, std::ios::binary) << text;
      // The rename replaces any table already in place, so a reader finds either the old file or
      // the new one.
      std::filesystem::rename(part, dir / "dat" / name);
    }
    return dir;
  }();
  return base;
}

class BattleTest : public ::testing::Test {
 protected:
  // Every enemy slot gets the same stats: level 1, 30 experience, 12 stardust, 40 HP, 3 MP, attack
  // 5.
  void SetUp() override {
    GameState& s = g.s;
    s.Level = 1;
    s.MaxHP = s.HP = 100;
    s.MaxMP = s.MP = 10;
    s.Attack = 25;
    s.StarsDropped = 5;
    s.ScreenMode = 1;
    for (int i = 0; i < kEnemySlots; ++i) {
      s.EnemyNames[i] = "敵" + std::to_string(i);
      s.EnemyLevels[i] = 1;
      s.EnemyExps[i] = 30;
      s.EnemyStardusts[i] = 12;
      s.EnemyMaxHPs[i] = 40;
      s.EnemyMaxMPs[i] = 3;
      s.EnemyAttacks[i] = 5;
      // Only PicENM[0..4] are indexed; slots 5 and 6 write into PicENM[0] again, while the
      // encounter test expects the star and boss pictures for them.
      g.f.PicENM[i < 5 ? i : 0]->picture = Picture{"e0_" + std::to_string(i) + ".bmp", "", 8, 8};
    }
    g.f.PicSTAR->picture = Picture{"e0_star.bmp", "", 8, 8};
    g.f.PicBoss->picture = Picture{"e0_boss.bmp", "", 8, 8};
  }

  // Starts a battle against slot `enemy` as walking does, running the encounter at once.
  void Meet(Byte enemy) {
    g.s.ScreenMode = 1;
    g.s.EnemyNo = enemy;
    g.s.EventKind = ev::kBattle;
    g.s.EventName = "遭遇";
    g.s.EventStep = 0;
    RunEvent(g);
  }

  // The command "戦う".
  void Fight() {
    g.s.ScreenMode = 2;
    g.s.EventName = "主人公の攻撃";
    g.s.EventStep = 0;
    RunEvent(g);
  }

  // Starts a battle event at step 0 as a handing-over step would.
  void Start(const std::string& name) {
    g.s.EventKind = ev::kBattle;
    g.s.EventName = name;
    g.s.EventStep = 0;
    g.s.ScreenMode = 2;
  }

  // Ticks until the event hands over or stops waiting for presses; returns the ticks taken.
  int RunToEnd(int limit = 100) {
    // The name is taken before ticking so that a hand-over to another event ends the loop.
    const std::string name = g.s.EventName;
    int ticks = 0;
    // The limit stops a test from spinning forever if an event never leaves its own name, kind or
    // mode 2.
    while (ticks < limit && g.s.ScreenMode == 2 && g.s.EventName == name &&
           g.s.EventKind == ev::kBattle) {
      RunEvent(g);
      ++ticks;
    }
    return ticks;
  }

  Lines TakeLog() { return pf.TakeLog(); }

  // The platform is declared before the game because the game is built from it.
  FakePlatform pf{BaseWithTables()};
  Game g{pf};
};

struct FirstMoveCase {
  Integer level, enemyLevel;
  float draw;
  bool heroFirst;
};

class FirstMove : public BattleTest, public ::testing::WithParamInterface<FirstMoveCase> {};

TEST_P(FirstMove, IsDrawnFromTheTwoLevels) {
  const FirstMoveCase& c = GetParam();
  g.s.Level = c.level;
  g.s.EnemyLevels[0] = c.enemyLevel;
  pf.strict = true;
  // One strict draw: the encounter must take exactly one draw, the first-move roll.
  pf.draws = {c.draw};
  Meet(0);
  EXPECT_EQ(g.s.EventKind, ev::kBattle);
  EXPECT_EQ(g.s.EventName, c.heroFirst ? "主人公のターン" : "敵のターン");
  EXPECT_EQ(g.s.EventStep, 0);
  EXPECT_EQ(g.s.ScreenMode, 2);
}

// The notes trace the level/draw product at each boundary; a draw one step below the boundary lets
// the hero move first, the boundary itself does not.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, FirstMove,
    ::testing::Values(FirstMoveCase{1, 99, 0.0099f, true},    // 0.99: k 0
                      FirstMoveCase{1, 99, 0.01f, false},     // the product rounds to 1
                      FirstMoveCase{3, 1, 0.7499f, true},     // k 2
                      FirstMoveCase{3, 1, 0.75f, false},      // k 3
                      FirstMoveCase{1, 0, 0.0f, true},        // no enemy level: the hero always
                      FirstMoveCase{1, 0, 0.99999f, true},
                      FirstMoveCase{9999, 0, 0.99999f, true},
                      FirstMoveCase{32767, 32767, 0.4999f, true},  // a sum beyond 16 bits
                      FirstMoveCase{32767, 32767, 0.5f, false}));

TEST_F(BattleTest, EncounterShowsTheOpponentAndItsBanner) {
  struct Case {
    Byte slot;
    std::string picture;
    bool banner;
    std::string caption;
    Rgb colour;
  };
  const Case cases[] = {
      {3, "e0_3.bmp", false, "", {}},
      {5, "e0_star.bmp", true, "ＳｔａｒＥｎｅｍｙ", RGB(255, 255, 0)},
      {6, "e0_boss.bmp", true, "Ｂｏｓｓ！！！！", RGB(128, 0, 255)},
  };
  for (const Case& c : cases) {
    // The banner is hidden before each case, so a banner left by the previous slot cannot pass the
    // check for slot 3.
    HideBanner(g);
    // Only the max HP is changed; EnemyHP 77 shows the opponent's HP is filled from its slot's
    // maximum, and MP likewise from EnemyMaxMPs (3).
    g.s.EnemyMaxHPs[c.slot] = 77;
    pf.draws = {0.0f};
    Meet(c.slot);
    SCOPED_TRACE(static_cast<int>(c.slot));
    EXPECT_EQ(g.s.EnemyName, "敵" + std::to_string(c.slot));
    EXPECT_EQ(g.s.EnemyHP, 77);
    EXPECT_EQ(g.s.EnemyMP, 3);
    EXPECT_EQ(g.f.PicOPP->picture.name, c.picture);
    EXPECT_EQ(g.f.VLabel->visible, c.banner);
    if (c.banner) {
      EXPECT_EQ(g.f.VLabel->caption, c.caption);
      EXPECT_EQ(g.f.VLabel->foreColor, c.colour);
    }
    EXPECT_EQ(TakeLog(), Lines{"敵" + std::to_string(c.slot) + "と遭遇！！"});
  }
}

TEST_F(BattleTest, AWholeBattleWon) {
  // Seven draws in all: 0.0 for the first move, then a pair of 0.5 for each of the three blows.
  pf.strict = true;
  // Hero first; each blow of the hero 25 against level 1 deals 29, the enemy's 5 deals 6.
  pf.draws = {0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f};
  Meet(2);
  // Two more ticks run the hero's turn banner through to the command screen (mode 1).
  RunEvent(g);
  RunEvent(g);
  EXPECT_EQ(g.s.ScreenMode, 1);
  Fight();
  EXPECT_EQ(RunToEnd(), 1);
  // 40 - 29 = 11.
  EXPECT_EQ(g.s.EnemyHP, 11);
  EXPECT_EQ(RunToEnd(), 3);
  // 100 - 6 = 94.
  EXPECT_EQ(g.s.HP, 94);
  EXPECT_EQ(RunToEnd(), 2);
  Fight();
  EXPECT_EQ(RunToEnd(), 1);
  EXPECT_EQ(g.s.EventName, "戦闘勝利");
  // The victory event takes four ticks: defeat line, experience, stardust, then the closing dot.
  EXPECT_EQ(RunToEnd(), 4);

  EXPECT_EQ(TakeLog(), (Lines{
                           "敵2と遭遇！！",
                           "・",
                           "＞" + kName + "のターンです",
                           kName + "の攻撃、",
                           "敵2に 29 ダメージ！",
                           "・",
                           "＞敵2の攻撃、",
                           kName + "に 6 ダメージ！",
                           "・",
                           "＞" + kName + "のターンです",
                           kName + "の攻撃、",
                           "敵2に 29 ダメージ！",
                           "敵2をチリに帰した！！",
                           "30 の経験値を獲得、",
                           "星屑 12 Ｐｓ．を収穫！",
                           "・",
                       }));
  // 11 - 29 = -18; the overshoot is kept, not clamped to 0.
  EXPECT_EQ(g.s.EnemyHP, -18);
  EXPECT_EQ(g.s.ScreenMode, 0);
  EXPECT_EQ(g.s.EnemyName, "");
  EXPECT_EQ(g.s.Exp, 30);
  EXPECT_EQ(g.s.Stardust, 12);
  // Slot 2 is an ordinary enemy, so no star is dropped and StarsDropped stays at 5.
  EXPECT_EQ(g.s.StarsDropped, 5);
  EXPECT_EQ(g.s.Level, 1);
}

TEST_F(BattleTest, ExactDamageEndsTheBattle) {
  // 29 damage to an enemy with 29 HP wins; 6 damage to a hero with 6 HP loses.
  g.s.EnemyMaxHPs[0] = 29;
  pf.draws = {0.0f};
  Meet(0);
  // The first draw went to the first move; Fight's blow takes a fresh pair.
  pf.draws = {0.5f, 0.5f};
  Fight();
  RunEvent(g);
  EXPECT_EQ(g.s.EnemyHP, 0);
  EXPECT_EQ(g.s.EventName, "戦闘勝利");

  // The hero is set to exactly the 6 damage the enemy's 5 attack deals at draws 0.5/0.5.
  g.s.HP = 6;
  Start("敵のターン");
  pf.draws = {0.5f, 0.5f};
  EXPECT_EQ(RunToEnd(), 3);
  EXPECT_EQ(g.s.HP, 0);
  EXPECT_EQ(g.s.EventName, "戦闘敗北");
}

TEST_F(BattleTest, ThreeLevelUpsInARowWithTheirGrowth) {
  // 95 + 210 = 305; after three level-ups 5 experience is left over.
  g.s.Exp = 95;
  g.s.EnemyExps[0] = 210;
  g.s.EnemyStardusts[0] = 0;
  pf.draws = {0.0f};
  Meet(0);
  TakeLog();
  // The fight is skipped: the victory event starts directly, with the enemy's HP still full.
  Start("戦闘勝利");
  pf.strict = true;
  // Level 2: HP +1, MP +1; level 3: HP +5, MP 0 (no line); level 4: HP +3, MP +2.
  pf.draws = {0.0f, 0.5f, 0.99f, 0.0f, 0.5f, 0.9f};
  // Twelve ticks: three opening lines, five lines for the three levels, the three MP lines minus
  // one, and the closing dot, one line per tick.
  EXPECT_EQ(RunToEnd(), 12);
  EXPECT_EQ(TakeLog(), (Lines{
                           "敵0をチリに帰した！！",
                           "210 の経験値を獲得、",
                           "星屑 0 Ｐｓ．を収穫！",
                           kName + "はレベルが上がった！！！",
                           "最大ＨＰが 1 上がった！",
                           "最大ＭＰが 1 上がった！",
                           kName + "はレベルが上がった！！！",
                           "最大ＨＰが 5 上がった！",
                           kName + "はレベルが上がった！！！",
                           "最大ＨＰが 3 上がった！",
                           "最大ＭＰが 2 上がった！",
                           "・",
                       }));
  EXPECT_EQ(g.s.Level, 4);
  EXPECT_EQ(g.s.Exp, 5);
  // 100 + 1 + 5 + 3 = 109; MP 10 + 1 + 0 + 2 = 13.
  EXPECT_EQ(g.s.MaxHP, 109);
  EXPECT_EQ(g.s.MaxMP, 13);
  EXPECT_EQ(g.s.HP, 100);  // a level-up raises only the maxima
  EXPECT_EQ(g.s.MP, 10);
  EXPECT_EQ(g.s.ScreenMode, 0);
}

// One victory case: the state before, the lines expected after the experience line, and the state
// after.
struct CapCase {
  const char* what;
  Byte slot;
  Integer level;
  Long exp, enemyExp, stardust, enemyStardust;
  Integer stars;
  Lines tail;  // the lines after the experience line
  Integer levelAfter;
  Long expAfter, stardustAfter;
  Integer starsAfter;
};

class Caps : public BattleTest, public ::testing::WithParamInterface<CapCase> {};

// Each case sets the hero's figures, jumps straight to victory, and checks both the log and the
// figures that must stop at their caps.
TEST_P(Caps, HoldAtTheirLimits) {
  const CapCase& c = GetParam();
  g.s.Level = c.level;
  g.s.Exp = c.exp;
  g.s.Stardust = c.stardust;
  g.s.StarsDropped = c.stars;
  g.s.EnemyExps[c.slot] = c.enemyExp;
  g.s.EnemyStardusts[c.slot] = c.enemyStardust;
  pf.draws = {0.0f};
  Meet(c.slot);
  TakeLog();
  Start("戦闘勝利");
  pf.strict = true;
  RunToEnd();
  Lines expected = {"敵" + std::to_string(c.slot) + "をチリに帰した！！",
                    std::to_string(c.enemyExp) + " の経験値を獲得、"};
  expected.insert(expected.end(), c.tail.begin(), c.tail.end());
  EXPECT_EQ(TakeLog(), expected);
  EXPECT_EQ(g.s.Level, c.levelAfter);
  EXPECT_EQ(g.s.Exp, c.expAfter);
  EXPECT_EQ(g.s.Stardust, c.stardustAfter);
  EXPECT_EQ(g.s.StarsDropped, c.starsAfter);
  EXPECT_EQ(g.s.ScreenMode, 0);
  EXPECT_FALSE(g.f.VLabel->visible);
}

// level: at 9999 no level-up happens and experience ends at 0; stardust: 99999990 + 500 is held at
// 99999999 and the line says only the 9 actually gained; star: slot 5 drops a star, 5 to 6;
// no_more_stars: at 9999 it stays.
INSTANTIATE_TEST_SUITE_P(
    Victory, Caps,
    ::testing::Values(
        CapCase{"level", 0, 9999, 95, 250, 0, 0, 5,
                {"星屑 0 Ｐｓ．を収穫！", kName + "のレベルは上がらない。", "・"},
                9999, 0, 0, 5},
        CapCase{"stardust", 0, 1, 0, 0, 99999990, 500, 5,
                {"星屑 9 Ｐｓ．を収穫！", "・"}, 1, 0, 99999999, 5},
        CapCase{"star", 5, 1, 0, 0, 0, 7, 5,
                {"星屑 7 Ｐｓ．を収穫！", "星をひとつ堕としたッ！！！！！！！"}, 1, 0, 7, 6},
        CapCase{"no_more_stars", 5, 1, 0, 0, 0, 7, 9999,
                {"星屑 7 Ｐｓ．を収穫！", "もう星は堕ちない。"}, 1, 0, 7, 9999}),
    [](const ::testing::TestParamInfo<CapCase>& info) { return std::string(info.param.what); });

TEST_F(BattleTest, TheBossLeadsIntoTheStageClear) {
  // The boss runs twice, once with stars left to drop and once already at the 9999 cap; the stage
  // clear follows either way.
  for (Integer stars : {5, 9999}) {
    g.s.StarsDropped = stars;
    pf.draws = {0.0f};
    Meet(6);
    EXPECT_TRUE(g.f.VLabel->visible);
    TakeLog();
    Start("戦闘勝利");
    // The fourth tick hands over to the stage-status event instead of returning to walking.
    EXPECT_EQ(RunToEnd(), 4);
    EXPECT_EQ(TakeLog().back(),
              stars == 5 ? "星をひとつ堕としたッ！！！！！！！" : "もう星は堕ちない。");
    EXPECT_EQ(g.s.StarsDropped, stars == 5 ? 6 : 9999);
    EXPECT_FALSE(g.f.VLabel->visible);
    EXPECT_EQ(g.s.EventKind, ev::kStageStatus);
    EXPECT_EQ(g.s.EventName, "ステージクリア");
    EXPECT_EQ(g.s.EventStep, 0);
    EXPECT_EQ(g.s.ScreenMode, 2);
  }
}

TEST_F(BattleTest, ADefeatTakesTwentyOneTicksBackToTheTitle) {
  // A title step other than 0 makes it visible when the way back resets the title animation.
  g.s.TitleAnimStep = 116;
  // 3 HP is below the 6 damage the enemy deals at draws 0.5/0.5, so the enemy's turn ends in
  // defeat.
  g.s.HP = 3;
  pf.draws = {0.0f};
  // Slot 5 is the star enemy, whose banner must survive the game-over lines.
  Meet(5);
  ASSERT_TRUE(g.f.VLabel->visible);
  Start("敵のターン");
  pf.draws = {0.5f, 0.5f};
  RunToEnd();
  ASSERT_EQ(g.s.EventName, "戦闘敗北");
  TakeLog();

  // Twenty ticks give the two closing lines and eighteen GAME OVER lines, one per tick.
  for (int tick = 1; tick <= 20; ++tick) RunEvent(g);
  // Still in play after twenty ticks, the star enemy's banner and name kept.
  EXPECT_EQ(g.s.TitleAnimStep, 116);
  EXPECT_EQ(g.s.EnemyName, "敵5");
  EXPECT_TRUE(g.f.VLabel->visible);
  Lines expected = {kName + "は星クズになった、", "そして宇宙に散り、消えた。"};
  expected.insert(expected.end(), 18, "ＧＡＭＥ  ＯＶＥＲ");
  EXPECT_EQ(TakeLog(), expected);
  // Every log label still showing text holds the GAME OVER line; empty ones are skipped.
  for (const Element* line : g.f.Label1) {
    if (!line->caption.empty()) {
      EXPECT_EQ(line->caption, "ＧＡＭＥ  ＯＶＥＲ");
    }
  }

  // The twenty-first tick returns to the title: mode 3, animation step 0, the enemy and banner
  // cleared and the level back to 1.
  RunEvent(g);
  EXPECT_EQ(g.s.TitleAnimStep, 0);
  EXPECT_EQ(g.s.ScreenMode, 3);
  EXPECT_EQ(g.s.EnemyName, "");
  EXPECT_FALSE(g.f.VLabel->visible);
  EXPECT_EQ(g.s.EventStep, 0);
  EXPECT_EQ(g.s.EventStop, 0);
  EXPECT_EQ(g.s.Level, 1);
}

}  // namespace
}  // namespace np
