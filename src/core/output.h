// Screen output: the one way the game writes a message (the log), the trembling banner, and
// the picture shown in the picture area.
#pragma once

#include <cstddef>
#include <string>

#include "core/game.h"

namespace np {

void AddLog(Game& g, const std::string& text);
// The program's own texts go through Say (core/text.h), so that each edition writes its words.
template <std::size_t N>
void AddLog(Game& g, const char (&text)[N]) = delete;
// The stage as the texts write it: its number, or "Another".
std::string StageText(Byte stageNo);
void ShowBanner(Game& g, const std::string& text, Byte size, Rgb colour, Byte position);
template <std::size_t N>
void ShowBanner(Game& g, const char (&text)[N], Byte size, Rgb colour, Byte position) = delete;
void HideBanner(Game& g);

// Shows a stored picture centred in the picture area; HidePicture takes it away.
void ShowPicture(Game& g, Element& box);
void HidePicture(Game& g);

}  // namespace np
