// The five special attacks: an incantation, the announcement, a run of hits that ignore the
// enemy's defence, and then victory or the enemy's turn. One runner serves them all; each
// attack is a row of the table below.
#include <algorithm>
#include <span>
#include <string>

#include "battle/battle.h"
#include "core/events.h"
#include "core/output.h"
#include "core/text.h"
#include "panels/panel_steps.h"
#include "panels/panels.h"

namespace np {

namespace {

struct SpecialAttack {
  Byte code;
  // Recited one line per tick; the first follows the hero's name.
  std::span<const Key> incantation;
  // How many hits this use deals, fixed when the attack is announced.
  Integer (*hits)(Game& g);
  // One "★" per hit is shown before the hits begin.
  bool countsStars;
  // The line before each hit.
  std::string (*beforeHit)(Game& g, Integer hitsLeft);
};

constexpr Key kTgFgLines[] = {
    "「肉食、四肢、暴力性、",
    "おまえの前ではすべてがウサギ。",
    "俺の右手であぎとを開け、",
    "鉄骨噛み砕く『タイガーファング』！！」",
};

constexpr Key kStSwLines[] = {
    "「消費せよ。",
    "剣一本に生涯捧げるは、愚者の道なり",
    "真の戦士は千の剣を打ち潰し、",
    "葬る命はその倍を超える。",
    "消費せよ。",
    "我が背に負うは戦士の魂、",
    "銀光まいて飛翔する『スターソード』」",
};

constexpr Key kMssLLines[] = {
    "「弾頭に育つは子供のこころ",
    "悪も痛みも弱さも抱えて",
    "世界の果てまで追走せよ、",
    "ノーストリリアより来たりし悪魔の『ミサイル』！！」",
};

constexpr Key kNcPtLines[] = {
    "「宵の明星は君の夢",
    "明けの明星は誰がものでもなく",
    "光れ",
    "夜空に散らばるどれよりも強く",
    "",
    "宇宙の底へと堕落し続ける、",
    "密かなアンチテーゼ・",
    "『ノックターン★ペタル』」",
};

constexpr Key kThBtLines[] = {
    "「右も左も差し出そう",
    "平手に己の全てを捧げた、",
    "愚かな男の物語。",
    "再現しよう『サウザンド・ビンタ』！！！！」",
};

// The shouts of the thousand slaps: the first five the hero's, the rest the enemy's.
constexpr Key kThBtShouts[] = {
    "「喰らえ！！」", "「まだまだ！」", "「うりゃぁっ！」", "「ヘイ！」",   "「この野郎！！！」",
    "「いたぁっ！！」", "「もう許して」", "「やめて」",       "「タスケテ」", "「ぐええっ」",
};

const SpecialAttack kTgFg{
    panel::kTgFg, kTgFgLines, [](Game&) -> Integer { return 1; }, false,
    [](Game& g, Integer) { return Say(g, "牙が引き裂く"); }};

const SpecialAttack kStSw{
    panel::kStSw, kStSwLines,
    [](Game& g) { return static_cast<Integer>(UniformInt(g, 5) + 1); }, false,
    [](Game& g, Integer) { return Say(g, "剣が舞い踊る"); }};

const SpecialAttack kMssL{
    panel::kMssL, kMssLLines, [](Game&) -> Integer { return 10; }, false,
    [](Game& g, Integer hitsLeft) { return Say(g, "Ａｃｔ．{}発射", 11 - hitsLeft); }};

// One star falls for every star dropped, and at least one.
const SpecialAttack kNcPt{
    panel::kNcPt, kNcPtLines, [](Game& g) { return std::max<Integer>(g.s.StarsDropped, 1); }, true,
    [](Game& g, Integer) { return Say(g, "星が堕ちる"); }};

const SpecialAttack kThBt{
    panel::kThBt, kThBtLines, [](Game&) -> Integer { return 1000; }, false,
    [](Game& g, Integer) {
      const int k = UniformInt(g, 10);
      return (k < 5 ? Say(g, kHero) : g.s.EnemyName) + Say(g, kThBtShouts[k]);
    }};

void RunSpecialAttack(Game& g, const SpecialAttack& attack) {
  GameState& s = g.s;
  const int step = s.EventStep;
  const int announce = static_cast<int>(attack.incantation.size());
  const int stars = attack.countsStars ? announce + 1 : -1;
  const int beforeHit = attack.countsStars ? announce + 2 : announce + 1;
  const int hit = beforeHit + 1;
  const int last = hit + 1;
  const int slot = attack.code - panel::kTgFg;
  Integer& hitsLeft = g.panel.HitsLeft[slot];

  if (!InBattle(g)) {
    // Outside a battle the panel does nothing and is not used up.
    if (step == 0) {
      AddLog(g, Say(g, "戦闘時以外では発動しません"));
      s.ScreenMode = mode::kWalking;
    }
    return;
  }

  if (step < announce) {
    if (step == 0) {
      AddLog(g, Say(g, kHero) + Say(g, attack.incantation[0]));
      s.StagePanels[attack.code] -= 1;
    } else {
      AddLog(g, Say(g, attack.incantation[step]));
    }
  } else if (step == announce) {
    AddLog(g, Say(g, "＞特殊パネル発動"));
    hitsLeft = attack.hits(g);
  } else if (step == stars) {
    AddLog(g, Say(g, "★"));
    hitsLeft -= 1;
    if (hitsLeft > 0) {
      s.EventStep = static_cast<Integer>(stars - 1);
    } else {
      // As many hits follow as stars were shown.
      hitsLeft = attack.hits(g);
    }
  } else if (step == beforeHit) {
    AddLog(g, attack.beforeHit(g, hitsLeft));
  } else if (step == hit) {
    // Every hit lands, even on an enemy already down.
    Integer& damage = g.panel.HitDamage[slot];
    damage = Damage(g, s.Attack, 0);
    s.EnemyHP = SaturatedAdd(s.EnemyHP, -damage);
    AddLog(g, DamageLine(g, s.EnemyName, damage));
    hitsLeft -= 1;
    if (hitsLeft > 0) s.EventStep = static_cast<Integer>(beforeHit - 1);
  } else if (step == last) {
    AddLog(g, Say(g, "・"));
    StartEvent(g, ev::kBattle, s.EnemyHP <= 0 ? ev::kBattleWon : ev::kEnemyTurn);
  }
}

}  // namespace

void PanelTgFg(Game& g) { RunSpecialAttack(g, kTgFg); }
void PanelStSw(Game& g) { RunSpecialAttack(g, kStSw); }
void PanelMssL(Game& g) { RunSpecialAttack(g, kMssL); }
void PanelNcPt(Game& g) { RunSpecialAttack(g, kNcPt); }
void PanelThBt(Game& g) { RunSpecialAttack(g, kThBt); }

}  // namespace np
