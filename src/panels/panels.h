// The panels: catalogue, the deal of the hand and what each panel does.
#pragma once

#include <string>
#include <string_view>

#include "core/events.h"
#include "core/game.h"

namespace np {

// The panel's name as the game's events know it, whatever the edition.
std::string PanelName(int code);
// The panel's name as the player sees it, in the game's language.
std::string PanelCaption(const Game& g, int code);
void FillDrawPool(Game& g);
void DrawPanel(Game& g, int slot);
void CopyPanel(Game& g, int from, int to);
void DealHand(Game& g);
void HidePanels(Game& g);
bool ChosenPanelReady(const Game& g);

// The steps of the panel named `name`; null when no panel has that name.
StepProcedure PanelSteps(std::string_view name);
// A panel is done: the enemy's turn in a battle, walking otherwise.
void PanelDone(Game& g);

}  // namespace np
