// The panels: the catalogue, the deal of the hand, and every panel walking and in battle.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "testing/fake_platform.h"
#include "journey/journey.h"
#include "panels/panels.h"

namespace np {
namespace {

using test::FakePlatform;
using Lines = std::vector<std::string>;

// The hero's name, which prefixes the hero's spoken lines and several narration lines in the
// expected logs.
const std::string kName = "スターダスト";

// A hero on stage 0 of a new game, walking or facing 敵 in battle.
class PanelTest : public ::testing::Test {
 protected:
  // The fixture is walking (ScreenMode 0) at level 1 with 100 HP and 10 MP. The stage panels start
  // equal to the stock, and Attack 25 matches the power of weapon 0.
  PanelTest() {
    GameState& s = g.s;
    s.Level = 1;
    s.MaxHP = s.HP = 100;
    s.MaxMP = s.MP = 10;
    s.Attack = 25;
    s.StarsDropped = 5;
    // Index 0 holds no panel. Codes 1 to 8 hold 5+5+2+1+1+1+2+5 = 22 panels, and the angel and the
    // special attacks (9 and up) start at 0, so a default deal draws from a pool of 22.
    s.PanelStock = {0, 5, 5, 2, 1, 1, 1, 2, 5, 0, 0, 0, 0, 0, 0, 0};
    s.StagePanels = s.PanelStock;
    s.WeaponNames[0] = "棒";
    s.WeaponNames[1] = "剣";
    s.WeaponNames[2] = "槍";
    // Every other weapon's power is cleared first, so a weapon past index 2 has power 0 unless a
    // case's setup gives it one, as the 16-bit fee case does for weapon 101.
    s.WeaponPowers = {};
    s.WeaponPowers[0] = 25;
    s.WeaponPowers[1] = 40;
    s.WeaponPowers[2] = 60;
    s.ScreenMode = 0;
  }

  // Enemy HP of 1000 keeps every single hit in these tests from winning the fight, unless a test
  // lowers it. ScreenMode 1 with a battle event is the state in which a panel counts as used in
  // battle.
  void EnterBattle(Byte enemy = 0) {
    GameState& s = g.s;
    s.ScreenMode = 1;
    s.EventKind = ev::kBattle;
    s.EventName = "主人公のターン";
    s.EnemyNo = enemy;
    s.EnemyName = "敵";
    s.EnemyLevel = 1;
    s.EnemyMaxHP = s.EnemyHP = 1000;
    s.EnemyAttack = 5;
  }

  // Uses the panel and runs its steps until it hands over; returns the ticks taken.
  int Use(Byte code, int limit = 3000) {
    // The use itself counts as tick 1. Each RunEvent that follows is one more tick, so a panel
    // that refuses at once, such as a special attack while walking, returns 1.
    UsePanel(g, code);
    int ticks = 1;
    // The loop stops once the panel leaves ScreenMode 2 or its panel event kind. The limit keeps a
    // runaway panel from hanging the test; the default of 3000 is above the 2006 ticks of ThBt.
    while (ticks < limit && g.s.ScreenMode == 2 &&
           (g.s.EventKind == ev::kPanelInBattle || g.s.EventKind == ev::kPanelInWalk)) {
      RunEvent(g);
      ++ticks;
    }
    return ticks;
  }

  Lines TakeLog() { return pf.TakeLog(); }

  // pf is declared before g because g is built from it and members are initialised in declaration
  // order.
  FakePlatform pf;
  Game g{pf};
};

// --- Catalogue ------------------------------------------------------------------------------

TEST(PanelName, CoversTheFifteenCodesAndNothingElse) {
  // There are 17 entries so that code 16, one past the last panel, is checked to have an empty
  // name. Codes 8 and 10 share the same name.
  const std::vector<std::string> names = {
      "",     "ひといき", "逃げる", "宿屋", "武器屋", "技屋", "魔法屋", "笑う",
      "スカ", "天使(20)", "スカ",   "TgFg", "StSw",   "MssL", "NcPt",   "ThBt", ""};
  for (int code = 0; code < static_cast<int>(names.size()); ++code) {
    EXPECT_EQ(PanelName(code), names[code]) << code;
  }
  // Names outside the table, on either side, are empty rather than an error.
  EXPECT_EQ(PanelName(-1), "");
  EXPECT_EQ(PanelName(255), "");
}

TEST_F(PanelTest, AChosenPanelIsReadyOnlyOutsideAnEvent) {
  struct Case {
    Byte pending, mode;
    bool ready;
  };
  // A pending panel is ready in ScreenMode 0 or 1 but not in 2 or 3. With nothing pending it is
  // never ready, whatever the mode.
  for (const Case& c : {Case{1, 0, true}, Case{1, 1, true}, Case{1, 2, false}, Case{1, 3, false},
                        Case{0, 0, false}, Case{0, 1, false}}) {
    g.s.PanelPending = c.pending;
    g.s.ScreenMode = c.mode;
    EXPECT_EQ(ChosenPanelReady(g), c.ready) << int{c.pending} << " " << int{c.mode};
  }
}

// --- The deal -------------------------------------------------------------------------------

std::vector<int> HandCodes(const Game& g) { return {g.s.Hand.begin(), g.s.Hand.end()}; }

// With the default pool of 22, every deal fills all five slots. The test checks that no code
// exceeds its stage count and that the pool keeps exactly what the hand didn't take.
TEST_F(PanelTest, ADealNeverGivesMoreOfACodeThanItsCount) {
  for (int deal = 0; deal < 300; ++deal) {
    DealHand(g);
    for (int c = 1; c <= kPanelCodes; ++c) {
      const auto held = std::count(g.s.Hand.begin(), g.s.Hand.end(), c);
      EXPECT_LE(held, g.s.StagePanels[c]) << PanelName(c);
      EXPECT_EQ(g.s.DrawPool[c], g.s.StagePanels[c] - held);
    }
    for (int slot = 0; slot < kHandSlots; ++slot) {
      EXPECT_TRUE(g.f.Panel[slot]->visible);
      EXPECT_EQ(g.f.Panel[slot]->caption, PanelName(g.s.Hand[slot]));
    }
  }
}

TEST_F(PanelTest, TheDrawWalksTheCountsInCodeOrder) {
  // r = 1 is the first ひといき, r = 21 of the 21 left the last スカ, r = 10 of 20 the first 宿屋.
  pf.strict = true;
  // Each draw picks from a pool that shrinks by one: 22, 21, 20, 19, 18. For example, 0.475 × 20
  // gives r = 10; after one ひといき is gone, ひといき has 4 and 逃げる has 5 (total 9), so r = 10 is the
  // first 宿屋. The last two zeros take two more ひといき, leaving DrawPool[1] = 5 − 3 = 2.
  pf.draws = {0.0f, 0.99f, 0.475f, 0.0f, 0.0f};
  DealHand(g);
  EXPECT_EQ(HandCodes(g), (std::vector<int>{1, 8, 3, 1, 1}));
  EXPECT_EQ(g.f.Panel[2]->caption, "宿屋");
  EXPECT_EQ(g.s.DrawPool[1], 2);
}

// At tension 5 the single ThBt joins the 22 ordinary panels, for a pool of 23, and 0.99 × 23 picks
// the 23rd. The test then checks that only that one panel left the pool: the four copies take
// nothing, so DrawPool[8] keeps all 5.
TEST_F(PanelTest, StampedeCopiesOneDrawToAllFiveSlots) {
  g.s.Tension = 5;
  g.s.StagePanels[15] = 1;
  pf.strict = true;
  pf.draws = {0.99f};  // the last of 23: ThBt
  DealHand(g);
  EXPECT_EQ(HandCodes(g), (std::vector<int>{15, 15, 15, 15, 15}));
  for (const Element* panel : g.f.Panel) {
    EXPECT_EQ(panel->caption, "ThBt");
    EXPECT_TRUE(panel->visible);
  }
  EXPECT_EQ(g.s.DrawPool[15], 0);
  EXPECT_EQ(g.s.DrawPool[8], 5);
}

// A code enters the pool only if it is at most tension + 10. So codes 11 to 15 appear one at a
// time from tension 1 to 5, while codes 1 to 10 are always eligible.
TEST_F(PanelTest, TensionLimitsTheCodesInTheDeal) {
  for (int c = 11; c <= 15; ++c) g.s.StagePanels[c] = 3;
  for (Byte tension = 0; tension <= 5; ++tension) {
    g.s.Tension = tension;
    FillDrawPool(g);
    for (int c = 1; c <= kPanelCodes; ++c) {
      EXPECT_EQ(g.s.DrawPool[c], c <= tension + 10 ? g.s.StagePanels[c] : 0)
          << int{tension} << " " << c;
    }
    for (int deal = 0; deal < 50; ++deal) {
      DealHand(g);
      for (Byte code : g.s.Hand) EXPECT_LE(code, tension + 10);
    }
  }
}

// Slots beyond the eligible panels hold code 0, are hidden and take an empty caption. A count
// below zero is treated as none.
TEST_F(PanelTest, APoolSmallerThanTheHandLeavesSlotsEmpty) {
  struct Case {
    Byte tension;
    std::vector<std::pair<int, Integer>> counts;
    std::vector<int> hand;
  };
  const Case cases[] = {
      {0, {{2, 2}}, {2, 2, 0, 0, 0}},
      {0, {{1, 1}, {14, 4}}, {1, 0, 0, 0, 0}},  // NcPt is beyond the tension
      {4, {{14, 1}, {9, -3}}, {14, 0, 0, 0, 0}},  // a count below 0 holds nothing
      {0, {}, {0, 0, 0, 0, 0}},
      {5, {}, {0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    DealHand(g);  // a full hand first, so the empty slots are seen to be cleared
    g.s.Tension = c.tension;
    g.s.StagePanels.fill(0);
    for (auto [code, count] : c.counts) g.s.StagePanels[code] = count;
    DealHand(g);
    EXPECT_EQ(HandCodes(g), c.hand);
    for (int slot = 0; slot < kHandSlots; ++slot) {
      EXPECT_EQ(g.f.Panel[slot]->visible, c.hand[slot] != 0) << slot;
      EXPECT_EQ(g.f.Panel[slot]->caption, PanelName(c.hand[slot])) << slot;
    }
    // The stock is restored so that the next case's opening deal is full again.
    g.s.StagePanels = g.s.PanelStock;
    g.s.Tension = 0;
  }
}

TEST_F(PanelTest, HidePanelsHidesTheWholeHand) {
  DealHand(g);
  HidePanels(g);
  for (const Element* panel : g.f.Panel) EXPECT_FALSE(panel->visible);
}

// --- Every panel ----------------------------------------------------------------------------

enum class Ending { Walking, EnemyTurn, Escaped, Won };

// The case's setup runs after EnterBattle, so it can override the enemy. Its draws must all be
// consumed, and its check inspects the final state.
struct PanelCase {
  const char* what;
  Byte code;
  bool battle;
  std::function<void(GameState&)> setup;
  std::vector<float> draws;
  Lines lines;
  Ending ending;
  std::function<void(const GameState&)> check;
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.what; }

class EveryPanel : public PanelTest, public ::testing::WithParamInterface<PanelCase> {};

TEST_P(EveryPanel, LogsItsLinesAndHandsOver) {
  const PanelCase& c = GetParam();
  if (c.battle) EnterBattle();
  // The setup runs after EnterBattle so that a case like escape_boss can replace the enemy number.
  if (c.setup) c.setup(g.s);
  pf.strict = true;
  pf.draws.assign(c.draws.begin(), c.draws.end());
  Use(c.code);
  EXPECT_EQ(TakeLog(), c.lines);
  // An empty draw list proves the panel used exactly the draws the case lists.
  EXPECT_TRUE(pf.draws.empty());
  // Walking and escaping both return to ScreenMode 0. An enemy turn or a win stays in ScreenMode
  // 2, with the battle event reset to step 0 under the named phase.
  switch (c.ending) {
    case Ending::Walking:
    case Ending::Escaped:
      EXPECT_EQ(g.s.ScreenMode, 0);
      break;
    case Ending::EnemyTurn:
    case Ending::Won:
      EXPECT_EQ(g.s.EventKind, ev::kBattle);
      EXPECT_EQ(g.s.EventName, c.ending == Ending::Won ? "戦闘勝利" : "敵のターン");
      EXPECT_EQ(g.s.EventStep, 0);
      EXPECT_EQ(g.s.ScreenMode, 2);
      break;
  }
  // The enemy's name is empty only after an escape, or when the test never entered a battle.
  EXPECT_EQ(g.s.EnemyName.empty(), c.ending == Ending::Escaped || !c.battle);
  if (c.check) c.check(g.s);
}

// These ten lines follow the tension message whenever a laugh leaves tension at 5, whether it rose
// to 5 or was already there.
const Lines kTenStampedes(10, "暴走！！！！");

// a is taken by value, so the caller's list is copied and left unchanged.
Lines Join(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Rest adds a tenth of MaxHP with ties going to the even value: 105 gives +10 (50 → 60) and 115
// gives +12 (50 → 62). It adds 1 MP, capped at MaxMP, and lowers tension by 1, never below 0. The
// inn charges 100 times the stage number, so stage 7 costs 700 and stage 0 is free. A purchase
// must have at least the price; exact money leaves 0.
const PanelCase kPanelCases[] = {
    // Rest.
    {"rest_rounds_down_to_even", 1, false,
     [](GameState& s) { s.MaxHP = 105; s.HP = 50; s.MP = 3; s.Tension = 2; },
     {0.2f},
     {"ひといき入れた。", "ＨＰ・ＭＰがほんの少し回復した。", "テンションが下がった。"},
     Ending::Walking,
     [](const GameState& s) { EXPECT_EQ(s.HP, 60); EXPECT_EQ(s.MP, 4); EXPECT_EQ(s.Tension, 1); }},
    {"rest_rounds_up_to_even_and_caps", 1, true,
     [](GameState& s) { s.MaxHP = 115; s.HP = 50; s.MaxMP = 15; s.MP = 14; },
     {0.95f},
     {kName + "「だりー」", "ＨＰ・ＭＰがほんの少し回復した。", "テンションが下がった。"},
     Ending::EnemyTurn,
     [](const GameState& s) { EXPECT_EQ(s.HP, 62); EXPECT_EQ(s.MP, 15); EXPECT_EQ(s.Tension, 0); }},
    {"rest_at_full", 1, false, nullptr, {0.0f},
     {kName + "「ふーやれやれ・・・」", "ＨＰ・ＭＰがほんの少し回復した。", "テンションが下がった。"},
     Ending::Walking,
     [](const GameState& s) { EXPECT_EQ(s.HP, 100); EXPECT_EQ(s.MP, 10); }},
    // Escape.
    {"escape_walking", 2, false, nullptr, {}, {"逃げなくていいよ。敵はいない"}, Ending::Walking,
     nullptr},
    {"escape_battle", 2, true, nullptr, {0.2f},
     {kName + "「Ｈｅｙチキン野郎！", "悔しかったら追いついてみろってんだ！」",
      kName + "は逃げ出した。"},
     Ending::Escaped, nullptr},
    {"escape_boss", 2, true, [](GameState& s) { s.EnemyNo = 6; }, {0.9f},
     {kName + "「ばーかばーか」", "逃げられない！！"}, Ending::EnemyTurn, nullptr},
    // Laugh.
    {"laugh_0_to_1", 7, false, nullptr, {0.0f},
     {kName + "はくつくつと笑った。", kName + "のテンションが上がった。"}, Ending::Walking,
     [](const GameState& s) { EXPECT_EQ(s.Tension, 1); }},
    {"laugh_4_to_5", 7, true, [](GameState& s) { s.Tension = 4; }, {0.4f},
     Join({kName + "「くす」", kName + "のテンションが上がった。"}, kTenStampedes),
     Ending::EnemyTurn, [](const GameState& s) { EXPECT_EQ(s.Tension, 5); }},
    {"laugh_at_5", 7, false, [](GameState& s) { s.Tension = 5; }, {0.99f},
     Join({kName + "「んぶぷふっ」", kName + "のテンションが上がった。"}, kTenStampedes),
     Ending::Walking, [](const GameState& s) { EXPECT_EQ(s.Tension, 5); }},
    // Blank, both codes.
    {"blank", 8, true, nullptr, {}, {"スカ"}, Ending::EnemyTurn, nullptr},
    {"second_blank", 10, false, nullptr, {}, {"スカ"}, Ending::Walking, nullptr},
    // Inn.
    {"inn_free_on_stage_0", 3, false, [](GameState& s) { s.HP = 1; s.MP = 0; }, {0.99f},
     {"一泊 0 Ｐｓ．", kName + "は宿屋に泊まった。", kName + "「馬小屋かよ・・・」",
      "ＨＰ・ＭＰ、全快！！"},
     Ending::Walking,
     [](const GameState& s) { EXPECT_EQ(s.HP, 100); EXPECT_EQ(s.MP, 10); }},
    {"inn_exact_money", 3, true,
     [](GameState& s) { s.StageNo = 7; s.Stardust = 700; s.HP = 1; }, {0.2f},
     {"一泊 700 Ｐｓ．", kName + "は宿屋に泊まった。", kName + "「よっ、グーグー。",
      "月ベッド空いてっか？」", "ＨＰ・ＭＰ、全快！！"},
     Ending::EnemyTurn,
     [](const GameState& s) { EXPECT_EQ(s.Stardust, 0); EXPECT_EQ(s.HP, 100); }},
    {"inn_too_little_money", 3, true,
     [](GameState& s) { s.StageNo = 7; s.Stardust = 699; s.HP = 1; }, {},
     {"一泊 700 Ｐｓ．", "星屑が足りない！！"}, Ending::EnemyTurn,
     [](const GameState& s) { EXPECT_EQ(s.Stardust, 699); EXPECT_EQ(s.HP, 1); }},
    {"inn_another_stage", 3, false, [](GameState& s) { s.StageNo = 10; s.Stardust = 5000; },
     {0.6f},
     {"一泊 1000 Ｐｓ．", kName + "は宿屋に泊まった。", kName + "「ぐんがーーー」",
      "ＨＰ・ＭＰ、全快！！"},
     Ending::Walking, [](const GameState& s) { EXPECT_EQ(s.Stardust, 4000); }},
    // Weapon shop.
    {"weapon_first_exchange_free", 4, false, nullptr, {},
     {"交換料金 0 Ｐｓ．", kName + "の武器をチェンジ、", "剣を装備した！！"}, Ending::Walking,
     [](const GameState& s) { EXPECT_EQ(s.WeaponNo, 1); EXPECT_EQ(s.Attack, 40); }},
    {"weapon_too_little_money", 4, true, [](GameState& s) { s.WeaponNo = 1; s.Stardust = 499; },
     {}, {"交換料金 500 Ｐｓ．", "星屑が足りない！！"}, Ending::EnemyTurn,
     [](const GameState& s) { EXPECT_EQ(s.WeaponNo, 1); EXPECT_EQ(s.Stardust, 499); }},
    {"weapon_end_of_list", 4, false, [](GameState& s) { s.WeaponNo = 2; s.Stardust = 99999; },
     {}, {kName + "の武器はこれ以上強くならない。"}, Ending::Walking,
     [](const GameState& s) { EXPECT_EQ(s.WeaponNo, 2); EXPECT_EQ(s.Stardust, 99999); }},
    {"weapon_fee_beyond_16_bits", 4, false,
     [](GameState& s) {
       // Every slot gets a name because an empty next name ends the weapon list, as
       // weapon_end_of_list shows at WeaponNo 2.
       for (int k = 0; k < kWeapons; ++k) s.WeaponNames[k] = fmt::format("W{}", k);
       // The next weapon's power becomes Attack. The fee is 500 × WeaponNo, so weapon 100 costs
       // 50000, which is past the signed 16-bit range.
       s.WeaponPowers[101] = 900;
       s.WeaponNo = 100;
       s.Stardust = 50000;
     },
     {}, {"交換料金 50000 Ｐｓ．", kName + "の武器をチェンジ、", "W101を装備した！！"},
     Ending::Walking,
     [](const GameState& s) { EXPECT_EQ(s.Stardust, 0); EXPECT_EQ(s.Attack, 900); }},
    {"weapon_full_list_ends", 4, true,
     [](GameState& s) {
       // Even with every name set, WeaponNo 255 has no next weapon, whatever the money.
       for (int k = 0; k < kWeapons; ++k) s.WeaponNames[k] = fmt::format("W{}", k);
       s.WeaponNo = 255;
       s.Stardust = 99999999;
     },
     {}, {kName + "の武器はこれ以上強くならない。"}, Ending::EnemyTurn,
     [](const GameState& s) { EXPECT_EQ(s.WeaponNo, 255); }},
    // Skill shop.
    {"skill_closed_at_0", 5, false, [](GameState& s) { s.Stardust = 99999; }, {},
     {"＊＊只今閉店中＊＊"}, Ending::Walking,
     [](const GameState& s) { EXPECT_EQ(s.Stardust, 99999); }},
    {"skill_sold_out", 5, true, [](GameState& s) { s.Tension = 2; s.PanelStock[12] = 4; }, {},
     {"『StSw』は売り切れです。"}, Ending::EnemyTurn, nullptr},
    {"skill_bought_with_exact_money", 5, false,
     [](GameState& s) { s.Tension = 2; s.PanelStock[12] = 2; s.Stardust = 200000; }, {},
     {"修得代 200000 Ｐｓ．", "技パネル『StSw』ゲット！"}, Ending::Walking,
     [](const GameState& s) {
       // At tension 2 the skill is StSw (code 12). Owning 2 sets the price at 2000 × 10² = 200000;
       // buying raises the stock to 3 and adds one to the current stage's panels.
       EXPECT_EQ(s.Stardust, 0);
       EXPECT_EQ(s.PanelStock[12], 3);
       EXPECT_EQ(s.StagePanels[12], 1);
     }},
    {"skill_too_little_money", 5, true, [](GameState& s) { s.Tension = 5; s.Stardust = 999998; },
     {}, {"修得代 999999 Ｐｓ．", "星屑が足りない！！"}, Ending::EnemyTurn,
     [](const GameState& s) { EXPECT_EQ(s.PanelStock[15], 0); }},
    // Magic shop.
    {"magic_bought", 6, true, [](GameState& s) { s.PanelStock[9] = 2; s.Stardust = 30000; }, {},
     {"習得代 27000 Ｐｓ．", "魔法パネル『天使(20)』ゲット！"}, Ending::EnemyTurn,
     [](const GameState& s) {
       // Owning 2 angels sets the price at 3³ × 1000 = 27000, leaving 30000 − 27000 = 3000.
       EXPECT_EQ(s.Stardust, 3000);
       EXPECT_EQ(s.PanelStock[9], 3);
       EXPECT_EQ(s.StagePanels[9], 1);
     }},
    {"magic_too_little_money", 6, false, [](GameState& s) { s.Stardust = 999; }, {},
     {"習得代 1000 Ｐｓ．", "星屑が足りない！！"}, Ending::Walking,
     [](const GameState& s) { EXPECT_EQ(s.PanelStock[9], 0); }},
    {"magic_sold_out_after_ten", 6, false,
     [](GameState& s) { s.PanelStock[9] = 10; s.Stardust = 99999999; }, {},
     {"『天使(20)』は売り切れです。"}, Ending::Walking, nullptr},
    // Angel.
    {"angel_mp_19", 9, true, [](GameState& s) { s.MP = 19; s.HP = 5; }, {},
     {"ＭＰが足りない！！"}, Ending::EnemyTurn,
     [](const GameState& s) { EXPECT_EQ(s.MP, 19); EXPECT_EQ(s.HP, 5); }},
    {"angel_mp_20", 9, false, [](GameState& s) { s.MaxMP = s.MP = 20; s.HP = 5; },
     {0.6f, 0.2f},
     {kName + "は天使術を唱えた、", "天使ランピルーゴを召喚した！", "ランピルーゴ「・・・・・」",
      kName + "のＨＰが完全に回復した！！"},
     Ending::Walking,
     [](const GameState& s) { EXPECT_EQ(s.MP, 0); EXPECT_EQ(s.HP, 100); }},
    {"angel_at_full_hp", 9, true, [](GameState& s) { s.MP = 25; }, {0.99f, 0.99f},
     {kName + "は天使術を唱えた、", "天使サイックを召喚した！", "サイック「ボクは何者？」",
      kName + "のＨＰが完全に回復した！！"},
     Ending::EnemyTurn, [](const GameState& s) { EXPECT_EQ(s.MP, 5); }},
};

// Each instance is named by its case's what field.
INSTANTIATE_TEST_SUITE_P(
    Panels, EveryPanel, ::testing::ValuesIn(kPanelCases),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.what); });

// The skill is code tension + 10, priced at base × 10^owned. Tension t allows 6 − t purchases; at
// tension 2, for example, the fifth attempt reports the skill sold out.
TEST_F(PanelTest, SkillShopPricesRiseTenfoldUpToTheLimit) {
  const std::vector<std::vector<Long>> prices = {
      {500, 5000, 50000, 500000, 5000000},
      {2000, 20000, 200000, 2000000},
      {5000, 50000, 500000},
      {25000, 250000},
      {999999},
  };
  for (Byte tension = 1; tension <= 5; ++tension) {
    const Byte code = static_cast<Byte>(tension + 10);
    const auto& row = prices[tension - 1];
    for (size_t owned = 0; owned <= row.size(); ++owned) {
      g.s.Tension = tension;
      g.s.PanelStock[code] = static_cast<Integer>(owned);
      // Each attempt starts from walking. Only the first log line is checked because it always
      // states the price or the sold-out notice.
      g.s.ScreenMode = 0;
      Use(5);
      const std::string expected =
          owned < row.size() ? fmt::format("修得代 {} Ｐｓ．", row[owned])
                             : "『" + PanelName(code) + "』は売り切れです。";
      EXPECT_EQ(TakeLog().front(), expected) << int{tension} << " " << owned;
    }
  }
}

// The price is (owned + 1)³ × 1000, from 1000 for the first angel to 1000000 for the tenth. At 10
// owned the shop reports sold out.
TEST_F(PanelTest, MagicShopPricesAreCubesOfThousands) {
  for (Integer owned = 0; owned < 10; ++owned) {
    g.s.PanelStock[9] = owned;
    g.s.ScreenMode = 0;
    Use(6);
    EXPECT_EQ(TakeLog().front(), fmt::format("習得代 {} Ｐｓ．", (owned + 1) * (owned + 1) *
                                                                      (owned + 1) * 1000));
  }
}

// At tension 3 the skill is code 13, whose first copy costs exactly 5000. Dropping tension to 2
// lowers the cutoff to code 12, so the bought panel stays in StagePanels but is never dealt.
TEST_F(PanelTest, ABoughtSpecialPanelWaitsForItsTension) {
  g.s.Tension = 3;
  g.s.Stardust = 5000;
  Use(5);
  ASSERT_EQ(g.s.StagePanels[13], 1);
  g.s.Tension = 2;
  for (int deal = 0; deal < 100; ++deal) {
    DealHand(g);
    EXPECT_EQ(std::count(g.s.Hand.begin(), g.s.Hand.end(), 13), 0);
  }
}

// --- Special attacks ------------------------------------------------------------------------

TEST_F(PanelTest, SpecialAttacksDoNothingWhileWalking) {
  // Walking, each special attack logs its refusal in one tick and keeps its stage panel.
  for (Byte code = 11; code <= 15; ++code) {
    g.s.StagePanels[code] = 1;
    g.s.ScreenMode = 0;
    EXPECT_EQ(Use(code), 1);
    EXPECT_EQ(TakeLog(), Lines{"戦闘時以外では発動しません"});
    EXPECT_EQ(g.s.ScreenMode, 0);
    EXPECT_EQ(g.s.StagePanels[code], 1);
  }
}

// The pair of 0.5 draws yields 30 damage. Each of the 8 ticks logs one line here. The stage count
// drops from 2 to 1 while the stock stays at 0.
TEST_F(PanelTest, TigerFangTranscript) {
  EnterBattle();
  g.s.StagePanels[11] = 2;
  pf.strict = true;
  pf.draws = {0.5f, 0.5f};
  EXPECT_EQ(Use(11), 8);
  EXPECT_EQ(TakeLog(), (Lines{kName + "「肉食、四肢、暴力性、", "おまえの前ではすべてがウサギ。",
                              "俺の右手であぎとを開け、", "鉄骨噛み砕く『タイガーファング』！！」",
                              "＞特殊パネル発動", "牙が引き裂く", "敵に 30 ダメージ！", "・"}));
  EXPECT_EQ(g.s.EnemyHP, 970);
  EXPECT_EQ(g.s.EventName, "敵のターン");
  EXPECT_EQ(g.s.StagePanels[11], 1);
  EXPECT_EQ(g.s.PanelStock[11], 0);
}

// A draw of d gives floor(5d) + 1 hits, so 0.01 gives 1 and 0.81 gives 5. Each hit adds 2 ticks to
// a base of 9, so 3 hits take 15 ticks. The panel is used up afterwards.
TEST_F(PanelTest, StarSwordTicksFollowItsHits) {
  for (int hits = 1; hits <= 5; ++hits) {
    EnterBattle();
    g.s.StagePanels[12] = 1;
    pf.draws = {(hits - 1) / 5.0f + 0.01f};
    EXPECT_EQ(Use(12), 9 + 2 * hits);
    const Lines log = TakeLog();
    EXPECT_EQ(std::count(log.begin(), log.end(), "剣が舞い踊る"), hits);
    EXPECT_EQ(log[6], "銀光まいて飛翔する『スターソード』」");
    EXPECT_EQ(g.s.StagePanels[12], 0);
  }
}

// All ten missiles fire even though the first already brings the enemy's 1 HP down. That gives 5
// incantation lines, 20 hit lines and the closing line, 26 in all, and leaves HP at −299 with a
// win.
TEST_F(PanelTest, EveryMissileLandsOnAFallenEnemy) {
  EnterBattle();
  g.s.EnemyHP = 1;
  g.s.StagePanels[13] = 1;
  pf.strict = true;
  for (int i = 0; i < 10; ++i) pf.draws.insert(pf.draws.end(), {0.5f, 0.5f});
  EXPECT_EQ(Use(13), 26);
  const Lines log = TakeLog();
  // The slice skips the 5 incantation lines and the closing line.
  Lines hits(log.begin() + 5, log.end() - 1);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(hits[2 * i], fmt::format("Ａｃｔ．{}発射", i + 1));
    EXPECT_EQ(hits[2 * i + 1], "敵に 30 ダメージ！");
  }
  EXPECT_EQ(log.back(), "・");
  EXPECT_EQ(g.s.EnemyHP, 1 - 300);
  EXPECT_EQ(g.s.EventName, "戦闘勝利");
}

TEST_F(PanelTest, NocturnePetalStarsSetItsHits) {
  struct Case {
    Integer stars;
    int ticks, starLines, hits;
  };
  // The number of stars is the count of dropped stars, but at least 1: 5 stars give 25 ticks and
  // 1, 0 or −3 give 13. So each star adds 3 ticks to a base of 10.
  for (const Case& c : {Case{5, 25, 5, 5}, Case{1, 13, 1, 1}, Case{0, 13, 1, 1},
                        Case{-3, 13, 1, 1}}) {
    EnterBattle();
    g.s.StarsDropped = c.stars;
    g.s.StagePanels[14] = 1;
    EXPECT_EQ(Use(14), c.ticks) << c.stars;
    const Lines log = TakeLog();
    EXPECT_EQ(log[4], "");  // the empty line of the incantation
    EXPECT_EQ(std::count(log.begin(), log.end(), "★"), c.starLines);
    EXPECT_EQ(std::count(log.begin(), log.end(), "星が堕ちる"), c.hits);
    // The stars all fall before the first hit.
    EXPECT_EQ(log[9 + c.starLines], "星が堕ちる");
  }
}

TEST_F(PanelTest, ThousandSlapsTakes2006Ticks) {
  EnterBattle();
  g.s.EnemyHP = 100000;
  g.s.StagePanels[15] = 1;
  // The first shout the hero's, the second the enemy's.
  pf.draws = {0.0f, 0.5f, 0.5f, 0.55f, 0.5f, 0.5f};
  // 2006 ticks, matching the 2006 log lines, stays under Use's default limit of 3000.
  EXPECT_EQ(Use(15), 2006);
  const Lines log = TakeLog();
  EXPECT_EQ(log[5], kName + "「喰らえ！！」");
  EXPECT_EQ(log[6], "敵に 30 ダメージ！");
  EXPECT_EQ(log[7], "敵「いたぁっ！！」");
  EXPECT_EQ(log.size(), 2006u);
  // The other 998 hits deal 26..50 each.
  EXPECT_LE(g.s.EnemyHP, 100000 - 60 - 998 * 26);
  EXPECT_GE(g.s.EnemyHP, 100000 - 60 - 998 * 50);
  EXPECT_EQ(g.s.EventName, "敵のターン");
}

}  // namespace
}  // namespace np
