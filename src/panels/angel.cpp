// The angel summon: 20 MP for a full recovery of HP, with one of five angels and its line.
#include <array>
#include <string>

#include "core/events.h"
#include "core/output.h"
#include "core/text.h"
#include "panels/panel_steps.h"
#include "panels/panels.h"

namespace np {

namespace {

// MP the summon takes from the hero, checked before anything else happens.
constexpr Long kAngelCost = 20;

struct Angel {
  Key name;
  std::array<Key, 5> lines;  // each follows the angel's name
};

// Five angels of five lines each, so both indexes drawn below stay in range.
constexpr std::array<Angel, 5> kAngels = {{
    {"モイスト",
     {"「痛いの？お傷見せて」", "「羽根で包んであげる」", "「もう大丈夫よ」",
      "「ありがと。呼んでくれて」", "「無理しちゃだめよ」"}},
    {"エキル",
     {"「るーるる♪」", "「わんわんわんわんわんわん」", "「ちゃーっと治すぅ」",
      "「こんちわ回復係だお」", "「さするさする」"}},
    {"ジャハナ",
     {"「うっわ、グロい傷」", "「眠いのによー」", "「泣きそうな顔してんなオマエ」",
      "「かなり戦い過ぎでしょ」", "「うげ、オレの羽根に血がついた」"}},
    {"ランピルーゴ",
     {"「さっさと患部を見せろ」", "「・・・・・」", "「一人で歩けるな？」", "「・・・済んだぞ」",
      "「回復だ」"}},
    {"サイック",
     {"「モイストはいい娘だよね」", "「エキルってヘン」", "「ジャハナを嫌っちゃだめだよ」",
      "「ランピルーゴさん・・・」", "「ボクは何者？」"}},
}};

}  // namespace

void PanelAngel(Game& g) {
  GameState& s = g.s;
  switch (s.EventStep) {
    case 0:
      // With too little MP the panel ends at once and nothing is spent; in a battle PanelDone
      // still gives the enemy its turn.
      if (s.MP < kAngelCost) {
        AddLog(g, Say(g, "ＭＰが足りない！！"));
        PanelDone(g);
        break;
      }
      AddLog(g, HeroLine(g, "{}は天使術を唱えた、"));
      // MP is taken on step 0, before the angel appears on a later step.
      s.MP -= kAngelCost;
      break;
    case 1:
      // The angel is kept in g.panel so that step 2 speaks for the same angel step 1 named.
      g.panel.AngelNo = static_cast<Byte>(UniformInt(g, 5));
      AddLog(g, Say(g, "天使{}を召喚した！", Say(g, kAngels[g.panel.AngelNo].name)));
      break;
    case 2: {
      const Angel& angel = kAngels[g.panel.AngelNo];
      // The line is drawn apart from the angel, so any of its five lines can follow.
      AddLog(g, Say(g, angel.name) + Say(g, angel.lines[UniformInt(g, 5)]));
      break;
    }
    case 3:
      // HP becomes the maximum, whatever it was.
      s.HP = s.MaxHP;
      AddLog(g, HeroLine(g, "{}のＨＰが完全に回復した！！"));
      PanelDone(g);
      break;
    default:
      break;
  }
}

}  // namespace np
