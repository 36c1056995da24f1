// The panels: catalogue, the deal of the hand and what each panel does.
#pragma once

#include <string>

#include "shell/game.h"

namespace np {

std::string PanelName(int code);
void FillDrawPool(Game& g);
void DrawPanel(Game& g, int slot);
void CopyPanel(Game& g, int from, int to);
void DealHand(Game& g);
void HidePanels(Game& g);
bool ChosenPanelReady(const Game& g);

void PanelEvent(Game& g);
void PanelDone(Game& g);

}  // namespace np
