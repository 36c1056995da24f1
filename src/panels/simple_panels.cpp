// The simple panels: rest, escape, laugh and the blank.
#include <array>
#include <string>

#include "core/events.h"
#include "core/output.h"
#include "core/text.h"
#include "panels/panel_steps.h"
#include "panels/panels.h"

namespace np {

namespace {

// Ten lines to match UniformInt(g, 10) in PanelRest.
constexpr std::array<Key, 10> kRestLines = {
    "{}「ふーやれやれ・・・」",
    "{}「やってらんねーぜ、ったく」",
    "ひといき入れた。",
    "{}「あ゛ーー、っこらしょぉっ」",
    "{}「あー星はきれいだよなー・・」",
    "{}「フラウは元気かな・・」",
    "深呼吸・・・",
    "{}「あ、流れ星！」",
    "ほんの一瞬、目を閉じる。",
    "{}「だりー」",
};

constexpr std::array<Key, 5> kLaughLines = {
    "{}はくつくつと笑った。",
    "{}「はっはあッ、腐れてんぜ！」",
    "{}「くす」",
    "{}「・・・―――へっ♪」",
    "{}「んぶぷふっ」",
};

// A tenth of the maximum back, rounded to even, never above the maximum.
Long RestoreTenth(Long current, Long maximum) {
  // With maximum 95 and current 50, 59.5 rounds to even as 60; a result above the maximum gives
  // the maximum.
  const double restored = std::nearbyint(maximum / 10.0 + current);
  return restored > maximum ? maximum : RoundToLong(restored);
}

void EscapeLine(Game& g) {
  switch (UniformInt(g, 5)) {
    case 0:
      AddLog(g, HeroLine(g, "{}「うひー、やってらんねー」"));
      break;
    case 1:
      AddLog(g, HeroLine(g, "{}「Ｈｅｙチキン野郎！"));
      AddLog(g, Say(g, "悔しかったら追いついてみろってんだ！」"));
      break;
    case 2:
      AddLog(g, HeroLine(g, "{}「ずらかるニャ」"));
      break;
    case 3:
      AddLog(g, HeroLine(g, "{}「次は必ず殺すからな」"));
      break;
    default:
      AddLog(g, HeroLine(g, "{}「ばーかばーか」"));
      break;
  }
}

}  // namespace

void PanelRest(Game& g) {
  GameState& s = g.s;
  switch (s.EventStep) {
    case 0:
      AddLog(g, HeroLine(g, kRestLines[UniformInt(g, 10)]));
      break;
    case 1:
      s.HP = RestoreTenth(s.HP, s.MaxHP);
      s.MP = RestoreTenth(s.MP, s.MaxMP);
      AddLog(g, Say(g, "ＨＰ・ＭＰがほんの少し回復した。"));
      break;
    case 2:
      // Tension stops at 0, but the line is logged either way.
      if (s.Tension > 0) s.Tension -= 1;
      AddLog(g, Say(g, "テンションが下がった。"));
      PanelDone(g);
      break;
    default:
      break;
  }
}

void PanelEscape(Game& g) {
  GameState& s = g.s;
  // Outside a battle nothing is used up: only step 0 logs and returns to walking, and PanelDone is
  // not called.
  if (!InBattle(g)) {
    if (s.EventStep == 0) {
      AddLog(g, Say(g, "逃げなくていいよ。敵はいない"));
      s.ScreenMode = mode::kWalking;
    }
    return;
  }
  switch (s.EventStep) {
    case 0:
      EscapeLine(g);
      break;
    case 1:
      // The boss cannot be fled; PanelDone then hands the turn to the enemy.
      if (s.EnemyNo == kBossSlot) {
        AddLog(g, Say(g, "逃げられない！！"));
        PanelDone(g);
        break;
      }
      AddLog(g, HeroLine(g, "{}は逃げ出した。"));
      ShowPicture(g, *g.f.Pics[1]);
      HideBanner(g);
      s.EnemyName.clear();
      // A successful escape sets walking directly instead of calling PanelDone, so the enemy gets
      // no turn.
      s.ScreenMode = mode::kWalking;
      break;
    default:
      break;
  }
}

void PanelLaugh(Game& g) {
  GameState& s = g.s;
  const Integer step = s.EventStep;
  if (step == 0) {
    AddLog(g, HeroLine(g, kLaughLines[UniformInt(g, 5)]));
  } else if (step == 1) {
    // Tension stops at 5; reaching 5 skips PanelDone so steps 2 to 11 log the stampede ten times
    // and step 12 ends the panel, while at tension 4 or less the panel ends here.
    if (s.Tension < 5) s.Tension += 1;
    AddLog(g, HeroLine(g, "{}のテンションが上がった。"));
    if (s.Tension < 5) PanelDone(g);
  } else if (step >= 2 && step <= 11) {
    AddLog(g, Say(g, "暴走！！！！"));
  } else if (step == 12) {
    PanelDone(g);
  }
}

void PanelBlank(Game& g) {
  // Only step 0 acts; later steps do nothing.
  if (g.s.EventStep != 0) return;
  AddLog(g, Say(g, "スカ"));
  PanelDone(g);
}

}  // namespace np
