// The simple panels: rest, escape, laugh and the blank.
#include <array>
#include <string>

#include "core/events.h"
#include "core/output.h"
#include "panels/panel_steps.h"
#include "panels/panels.h"

namespace np {

namespace {

const std::string kName = kHero;

const std::array<std::string, 10> kRestLines = {
    kName + "「ふーやれやれ・・・」",
    kName + "「やってらんねーぜ、ったく」",
    "ひといき入れた。",
    kName + "「あ゛ーー、っこらしょぉっ」",
    kName + "「あー星はきれいだよなー・・」",
    kName + "「フラウは元気かな・・」",
    "深呼吸・・・",
    kName + "「あ、流れ星！」",
    "ほんの一瞬、目を閉じる。",
    kName + "「だりー」",
};

const std::array<std::string, 5> kLaughLines = {
    kName + "はくつくつと笑った。",
    kName + "「はっはあッ、腐れてんぜ！」",
    kName + "「くす」",
    kName + "「・・・―――へっ♪」",
    kName + "「んぶぷふっ」",
};

// A tenth of the maximum back, rounded to even, never above the maximum.
Long RestoreTenth(Long current, Long maximum) {
  const double restored = std::nearbyint(maximum / 10.0 + current);
  return restored > maximum ? maximum : RoundToLong(restored);
}

void EscapeLine(Game& g) {
  switch (UniformInt(g, 5)) {
    case 0:
      AddLog(g, kName + "「うひー、やってらんねー」");
      break;
    case 1:
      AddLog(g, kName + "「Ｈｅｙチキン野郎！");
      AddLog(g, "悔しかったら追いついてみろってんだ！」");
      break;
    case 2:
      AddLog(g, kName + "「ずらかるニャ」");
      break;
    case 3:
      AddLog(g, kName + "「次は必ず殺すからな」");
      break;
    default:
      AddLog(g, kName + "「ばーかばーか」");
      break;
  }
}

}  // namespace

void PanelRest(Game& g) {
  GameState& s = g.s;
  switch (s.EventStep) {
    case 0:
      AddLog(g, kRestLines[UniformInt(g, 10)]);
      break;
    case 1:
      s.HP = RestoreTenth(s.HP, s.MaxHP);
      s.MP = RestoreTenth(s.MP, s.MaxMP);
      AddLog(g, "ＨＰ・ＭＰがほんの少し回復した。");
      break;
    case 2:
      if (s.Tension > 0) s.Tension -= 1;
      AddLog(g, "テンションが下がった。");
      PanelDone(g);
      break;
    default:
      break;
  }
}

void PanelEscape(Game& g) {
  GameState& s = g.s;
  if (!InBattle(g)) {
    if (s.EventStep == 0) {
      AddLog(g, "逃げなくていいよ。敵はいない");
      s.ScreenMode = mode::kWalking;
    }
    return;
  }
  switch (s.EventStep) {
    case 0:
      EscapeLine(g);
      break;
    case 1:
      if (s.EnemyNo == kBossSlot) {
        AddLog(g, "逃げられない！！");
        PanelDone(g);
        break;
      }
      AddLog(g, kName + "は逃げ出した。");
      ShowPicture(g, *g.f.Pics[1]);
      HideBanner(g);
      s.EnemyName.clear();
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
    AddLog(g, kLaughLines[UniformInt(g, 5)]);
  } else if (step == 1) {
    if (s.Tension < 5) s.Tension += 1;
    AddLog(g, kName + "のテンションが上がった。");
    if (s.Tension < 5) PanelDone(g);
  } else if (step >= 2 && step <= 11) {
    AddLog(g, "暴走！！！！");
  } else if (step == 12) {
    PanelDone(g);
  }
}

void PanelBlank(Game& g) {
  if (g.s.EventStep != 0) return;
  AddLog(g, "スカ");
  PanelDone(g);
}

}  // namespace np
