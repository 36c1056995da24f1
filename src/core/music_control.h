// Music control: which piece plays, and restarting it when it reaches its end.
#pragma once

#include <string>

#include "core/game.h"

namespace np {

void PlayMusic(Game& g, const std::string& name);
void LoopMusic(Game& g);
void HaltMusic(Game& g);
void StopMusic(Game& g);
void ResumeMusic(Game& g);
// Stops the player and releases it (the game is saying goodbye).
void ReleaseMidi(Game& g);

}  // namespace np
