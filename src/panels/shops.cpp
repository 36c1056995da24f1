// The inn and the three shops: a price quoted on the first tick, the purchase on the next.
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "core/events.h"
#include "core/output.h"
#include "core/text.h"
#include "panels/panel_steps.h"
#include "panels/panels.h"
#include "panels/prices.h"

namespace np {

namespace {

// The second step of every shop: the price quoted on the first step is paid, or the hero is
// too poor and the panel is done. True when it was paid.
bool Pay(Game& g, Long price) {
  // The check comes before paying, so the stardust never drops for a purchase it cannot cover; on
  // failure PanelDone already ends the panel, and the caller's step does nothing more.
  if (g.s.Stardust < price) {
    AddLog(g, Say(g, "星屑が足りない！！"));
    PanelDone(g);
    return false;
  }
  // The price is subtracted by adding its negation through SaturatedAdd.
  g.s.Stardust = SaturatedAdd(g.s.Stardust, -std::int64_t{price});
  return true;
}

void InnLine(Game& g) {
  switch (UniformInt(g, 5)) {
    case 0:
      AddLog(g, HeroLine(g, "{}「大人一人、スィートで」"));
      break;
    case 1:
      AddLog(g, HeroLine(g, "{}「よっ、グーグー。"));
      AddLog(g, Say(g, "月ベッド空いてっか？」"));
      break;
    case 2:
      AddLog(g, HeroLine(g, "{}「おやすみんさい」"));
      break;
    case 3:
      AddLog(g, HeroLine(g, "{}「ぐんがーーー」"));
      break;
    default:
      AddLog(g, HeroLine(g, "{}「馬小屋かよ・・・」"));
      break;
  }
}

}  // namespace

void PanelInn(Game& g) {
  GameState& s = g.s;
  PanelFigures& p = g.panel;
  switch (s.EventStep) {
    case 0:
      // The price is kept in g.panel, so step 1 charges exactly the figure quoted on step 0.
      p.InnPrice = InnPrice(s);
      AddLog(g, Say(g, "一泊 {} Ｐｓ．", p.InnPrice));
      break;
    case 1:
      if (Pay(g, p.InnPrice)) AddLog(g, HeroLine(g, "{}は宿屋に泊まった。"));
      break;
    case 2:
      InnLine(g);
      break;
    case 3:
      // HP and MP are both restored only on step 3, two steps after payment.
      s.HP = s.MaxHP;
      s.MP = s.MaxMP;
      AddLog(g, Say(g, "ＨＰ・ＭＰ、全快！！"));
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
      // No price means the next weapon slot is past the list or its name is empty.
      if (!price) {
        AddLog(g, HeroLine(g, "{}の武器はこれ以上強くならない。"));
        PanelDone(g);
        break;
      }
      p.WeaponPrice = *price;
      AddLog(g, Say(g, "交換料金 {} Ｐｓ．", p.WeaponPrice));
      break;
    }
    case 1:
      if (Pay(g, p.WeaponPrice)) AddLog(g, HeroLine(g, "{}の武器をチェンジ、"));
      break;
    case 2:
      // WeaponPrice already proved on step 0 that this next index is inside the list and named.
      s.WeaponNo += 1;
      s.Attack = s.WeaponPowers[s.WeaponNo];
      AddLog(g, Say(g, "{}を装備した！！", s.WeaponNames[s.WeaponNo]));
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
      // SkillOnSale gives 0 only at tension 0.
      if (code == 0) {
        AddLog(g, Say(g, "＊＊只今閉店中＊＊"));
        PanelDone(g);
        break;
      }
      // The code is stored before the price check so the sold-out line can name the panel.
      p.SkillCode = code;
      // At tension 2 the base is 2000: with one owned it costs 20000, and with four owned (6 minus
      // 2) it is sold out.
      const auto price = SkillPrice(s);
      if (!price) {
        AddLog(g, Say(g, "『{}』は売り切れです。", PanelCaption(g, p.SkillCode)));
        PanelDone(g);
        break;
      }
      p.SkillPrice = *price;
      AddLog(g, Say(g, "修得代 {} Ｐｓ．", p.SkillPrice));
      break;
    }
    case 1:
      if (!Pay(g, p.SkillPrice)) break;
      AddLog(g, Say(g, "技パネル『{}』ゲット！", PanelCaption(g, p.SkillCode)));
      // PanelStock counts what the hero owns and sets the next price; StagePanels is what
      // FillDrawPool deals from, so the new panel can come up in a hand.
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
  // The caption is fetched on every step, since both the sold-out and the purchase lines use it.
  const std::string angel = PanelCaption(g, panel::kAngel);
  switch (s.EventStep) {
    case 0: {
      // The price is the cube of one more than the angels owned, times 1000: with two owned it is
      // 27000.
      const auto price = MagicPrice(s);
      if (!price) {
        AddLog(g, Say(g, "『{}』は売り切れです。", angel));
        PanelDone(g);
        break;
      }
      p.MagicPrice = *price;
      AddLog(g, Say(g, "習得代 {} Ｐｓ．", p.MagicPrice));
      break;
    }
    case 1:
      if (!Pay(g, p.MagicPrice)) break;
      AddLog(g, Say(g, "魔法パネル『{}』ゲット！", angel));
      s.PanelStock[panel::kAngel] += 1;
      s.StagePanels[panel::kAngel] += 1;
      PanelDone(g);
      break;
    default:
      break;
  }
}

}  // namespace np
