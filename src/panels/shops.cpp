// The inn and the three shops: a price quoted on the first tick, the purchase on the next.
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include "battle/battle.h"
#include "core/events.h"
#include "core/output.h"
#include "panels/panel_steps.h"
#include "panels/panels.h"
#include "panels/prices.h"

namespace np {

namespace {

const std::string kName = kHero;
constexpr const char* kTooPoor = "星屑が足りない！！";

// The second step of every shop: the price quoted on the first step is paid, or the hero is
// too poor and the panel is done. True when it was paid.
bool Pay(Game& g, Long price) {
  if (g.s.Stardust < price) {
    AddLog(g, kTooPoor);
    PanelDone(g);
    return false;
  }
  g.s.Stardust = SaturatedAdd(g.s.Stardust, -std::int64_t{price});
  return true;
}

void InnLine(Game& g) {
  switch (UniformInt(g, 5)) {
    case 0:
      AddLog(g, kName + "「大人一人、スィートで」");
      break;
    case 1:
      AddLog(g, kName + "「よっ、グーグー。");
      AddLog(g, "月ベッド空いてっか？」");
      break;
    case 2:
      AddLog(g, kName + "「おやすみんさい」");
      break;
    case 3:
      AddLog(g, kName + "「ぐんがーーー」");
      break;
    default:
      AddLog(g, kName + "「馬小屋かよ・・・」");
      break;
  }
}

}  // namespace

void PanelInn(Game& g) {
  GameState& s = g.s;
  PanelFigures& p = g.panel;
  switch (s.EventStep) {
    case 0:
      p.InnPrice = InnPrice(s);
      AddLog(g, fmt::format("一泊 {} Ｐｓ．", p.InnPrice));
      break;
    case 1:
      if (Pay(g, p.InnPrice)) AddLog(g, kName + "は宿屋に泊まった。");
      break;
    case 2:
      InnLine(g);
      break;
    case 3:
      s.HP = s.MaxHP;
      s.MP = s.MaxMP;
      AddLog(g, "ＨＰ・ＭＰ、全快！！");
      PanelDone(g);
      break;
    default:
      break;
  }
}

void PanelWeaponShop(Game& g) {
  GameState& s = g.s;
  PanelFigures& p = g.panel;
  switch (s.EventStep) {
    case 0: {
      const auto price = WeaponPrice(s);
      if (!price) {
        AddLog(g, kName + "の武器はこれ以上強くならない。");
        PanelDone(g);
        break;
      }
      p.WeaponPrice = *price;
      AddLog(g, fmt::format("交換料金 {} Ｐｓ．", p.WeaponPrice));
      break;
    }
    case 1:
      if (Pay(g, p.WeaponPrice)) AddLog(g, kName + "の武器をチェンジ、");
      break;
    case 2:
      s.WeaponNo += 1;
      s.Attack = s.WeaponPowers[s.WeaponNo];
      AddLog(g, s.WeaponNames[s.WeaponNo] + "を装備した！！");
      PanelDone(g);
      break;
    default:
      break;
  }
}

void PanelSkillShop(Game& g) {
  GameState& s = g.s;
  PanelFigures& p = g.panel;
  switch (s.EventStep) {
    case 0: {
      const Byte code = SkillOnSale(s);
      if (code == 0) {
        AddLog(g, "＊＊只今閉店中＊＊");
        PanelDone(g);
        break;
      }
      p.SkillCode = code;
      const auto price = SkillPrice(s);
      if (!price) {
        AddLog(g, "『" + PanelName(p.SkillCode) + "』は売り切れです。");
        PanelDone(g);
        break;
      }
      p.SkillPrice = *price;
      AddLog(g, fmt::format("修得代 {} Ｐｓ．", p.SkillPrice));
      break;
    }
    case 1:
      if (!Pay(g, p.SkillPrice)) break;
      AddLog(g, "技パネル『" + PanelName(p.SkillCode) + "』ゲット！");
      s.PanelStock[p.SkillCode] += 1;
      s.StagePanels[p.SkillCode] += 1;
      PanelDone(g);
      break;
    default:
      break;
  }
}

void PanelMagicShop(Game& g) {
  GameState& s = g.s;
  PanelFigures& p = g.panel;
  const std::string angel = PanelName(panel::kAngel);
  switch (s.EventStep) {
    case 0: {
      const auto price = MagicPrice(s);
      if (!price) {
        AddLog(g, "『" + angel + "』は売り切れです。");
        PanelDone(g);
        break;
      }
      p.MagicPrice = *price;
      AddLog(g, fmt::format("習得代 {} Ｐｓ．", p.MagicPrice));
      break;
    }
    case 1:
      if (!Pay(g, p.MagicPrice)) break;
      AddLog(g, "魔法パネル『" + angel + "』ゲット！");
      s.PanelStock[panel::kAngel] += 1;
      s.StagePanels[panel::kAngel] += 1;
      PanelDone(g);
      break;
    default:
      break;
  }
}

}  // namespace np
