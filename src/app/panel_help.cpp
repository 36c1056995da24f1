/*
 * Builds a panel's tooltip text from the live game state and shows it when the mouse rests on the
 * canvas. PanelShownBy maps an element to the panel code it stands for. PanelHelp joins that
 * code's caption to the description and price that Describe gives. PanelToolTips filters the
 * canvas's events, hit-tests the mouse in twips and asks for that help. Prices and stock are read
 * at each request, so the text follows the player's stardust, tension and purchases.
 */
#include "app/panel_help.h"

#include <QHelpEvent>
#include <QToolTip>

#include "app/form_canvas.h"
#include "core/text.h"
#include "panels/panels.h"
#include "panels/prices.h"

namespace np {

namespace {

// Puts the price beside the stardust on hand, so the player can see whether it can be paid.
std::string Price(const Game& g, Long price) {
  return Say(g, "{} Ｐｓ．（手持ち {} Ｐｓ．）", price, g.s.Stardust);
}

// What the panel does, then its price.
std::pair<std::string, std::string> Describe(const Game& g, int code) {
  const GameState& s = g.s;
  const std::string free = Say(g, "タダ");
  const std::string bought = Say(g, "使うとすぐ買う。星屑が足りなければ何も買えない。");
  switch (code) {
    case panel::kRest:
      return {Say(g, "ＨＰとＭＰが最大値の1割ずつ回復し、テンションが1下がる。"), free};
    case panel::kEscape:
      return {Say(g, "戦闘から必ず逃げ出す。ボスからは逃げられない。"
                     "経験値も星屑も手に入らない。"),
              free};
    case panel::kInn:
      return {Say(g, "ＨＰとＭＰが全快する。{}", bought), Say(g, "一泊 {}", Price(g, InnPrice(s)))};
    case panel::kWeaponShop: {
      const auto price = WeaponPrice(s);
      // An empty WeaponPrice means nothing is left to sell. Otherwise the next entries of
      // WeaponNames and WeaponPowers are quoted.
      if (!price) return {HeroLine(g, "{}の武器はこれ以上強くならない。"), Say(g, "売り物なし")};
      const int next = s.WeaponNo + 1;
      return {Say(g, "武器を次の『{}』（攻撃力{}）に交換する。{}", s.WeaponNames[next],
                  s.WeaponPowers[next], bought),
              Say(g, "交換料金 {}", Price(g, *price))};
    }
    case panel::kSkillShop: {
      const Byte onSale = SkillOnSale(s);
      // A zero from SkillOnSale is read as the shop being closed.
      if (onSale == 0)
        return {Say(g, "テンションに合った技パネルを売る店。テンション0の今は閉まっている。"),
                Say(g, "＊＊只今閉店中＊＊")};
      const std::string name = PanelCaption(g, onSale);
      const auto price = SkillPrice(s);
      if (!price)
        return {Say(g, "技パネル『{}』を売る店。", name), Say(g, "『{}』は売り切れです。", name)};
      return {Say(g, "技パネル『{}』を売る（テンション{}の品）。{}", name, s.Tension, bought),
              Say(g, "修得代 {}", Price(g, *price))};
    }
    case panel::kMagicShop: {
      const std::string angel = PanelCaption(g, panel::kAngel);
      const auto price = MagicPrice(s);
      if (!price)
        return {Say(g, "魔法パネル『{}』を売る店。", angel),
                Say(g, "『{}』は売り切れです。", angel)};
      return {Say(g, "魔法パネル『{}』を売る。{}", angel, bought),
              Say(g, "習得代 {}", Price(g, *price))};
    }
    case panel::kLaugh:
      return {HeroLine(g, "テンションが1上がる。テンションが高いほど{}は勝手に進み、"
                          "5（Stampede!）で暴走する。"),
              free};
    case panel::kBlank:
    case panel::kSecondBlank:
      return {Say(g, "何も起きない。"), free};
    case panel::kAngel:
      return {Say(g, "天使を呼んで、ＨＰが全快する。"), Say(g, "ＭＰ 20")};
    default:
      break;
  }
  // Indexed by the code's offset from panel::kTgFg, so the codes from kTgFg to kThBt must run
  // without gaps and number at most five.
  static constexpr Key kHits[] = {"1回", "1～5回", "10回", "堕とした星の数だけ", "1000回"};
  if (code >= panel::kTgFg && code <= panel::kThBt)
    return {Say(g, "技パネル。戦闘中だけ使え、敵の防御を無視して{}攻撃する。"
                   "使うとこのステージの間はなくなる。",
                Say(g, kHits[code - panel::kTgFg])),
            Say(g, "ＭＰ不要")};
  // Any other code gives empty parts, and PanelHelp then gives no help for it.
  return {};
}

}  // namespace

std::string PanelHelp(const Game& g, int code) {
  const auto [what, price] = Describe(g, code);
  if (what.empty()) return {};
  return PanelCaption(g, code) + "\n" + what + "\n" + price;
}

int PanelShownBy(const Game& g, const Element& e) {
  // Panel(i) shows hand slot i. The bound check keeps any other index out of Hand.
  if (e.base == "Panel" && e.index >= 0 && e.index < kHandSlots) return g.s.Hand[e.index];
  // The second command button stands for whichever panel secondCommand holds at this moment.
  if (&e == g.f.Command1[1]) return g.secondCommand;
  return 0;
}

PanelToolTips::PanelToolTips(FormCanvas& canvas, const Game& game)
    : QObject(&canvas), canvas_(canvas), game_(game) {
  canvas.installEventFilter(this);
}

bool PanelToolTips::eventFilter(QObject* watched, QEvent* event) {
  // Other events pass through untouched. A tooltip request is always answered here, so the canvas
  // shows no tooltip of its own.
  if (watched != &canvas_ || event->type() != QEvent::ToolTip) return false;
  const auto* help = static_cast<QHelpEvent*>(event);
  const auto twips = canvas_.ToTwips(help->pos());
  // With no twips point there is no hit, and that case ends in the empty-text branch.
  const Element* e = twips ? HitTest(game_.f, twips->x(), twips->y()) : nullptr;
  const std::string text = e ? PanelHelp(game_, PanelShownBy(game_, *e)) : std::string();
  if (text.empty()) {
    // Hides a tooltip still open from an earlier panel when the mouse is now over something with
    // no help.
    QToolTip::hideText();
    return true;
  }
  // The element's rectangle in widget coordinates keeps the tooltip up only while the mouse stays
  // on that element.
  const QPointF topLeft = canvas_.ToWidget(AbsoluteLeft(*e), AbsoluteTop(*e));
  const QPointF bottomRight =
      canvas_.ToWidget(AbsoluteLeft(*e) + e->width, AbsoluteTop(*e) + e->height);
  QToolTip::showText(help->globalPos(), QString::fromStdString(text), &canvas_,
                     QRectF(topLeft, bottomRight).toRect());
  return true;
}

}  // namespace np
