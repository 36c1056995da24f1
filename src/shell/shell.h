// The window's own handlers: routing of presses and panel clicks, the timers and the menu
// commands outside play. The entry points (shell/entry.h) call them.
#pragma once

#include "core/game.h"

namespace np {

// The command executor of the two command buttons; Timer1's automatic advance presses 0.
void Push(Game& g, int index);
void Command1_Click(Game& g, int index);
void Panel_Click(Game& g, int index);
void ResetPanelColours(Game& g);

void Timer1_Timer(Game& g);
void Timer2_Timer(Game& g);
void Timer3_Timer(Game& g);
void Timer4_Timer(Game& g);

void Pause(Game& g);
void VersionBox(Game& g);
void GoodNight(Game& g);

}  // namespace np
