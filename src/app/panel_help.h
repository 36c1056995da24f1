// What a panel does and what it costs at this moment, shown as the tooltip of a panel (and of
// the second command button, which uses the rest and escape panels).
#pragma once

#include <QObject>
#include <string>

#include "core/game.h"

namespace np {

class FormCanvas;

// The panel's name, what it does and its price, one per line, in the game's language.
std::string PanelHelp(const Game& g, int code);

// The panel code an element stands for now, 0 for none.
int PanelShownBy(const Game& g, const Element& e);

// Answers the canvas's tooltip requests with the help of the panel under the mouse.
class PanelToolTips : public QObject {
 public:
  PanelToolTips(FormCanvas& canvas, const Game& game);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FormCanvas& canvas_;
  const Game& game_;
};

}  // namespace np
