// The only ways into the engine. A front end calls these and nothing else, then brings its
// view up to date from the form model.
#pragma once

#include <string_view>

#include "core/game.h"

namespace np {

// The menu commands, by their captions.
namespace menu {
inline constexpr std::string_view kLoad = "ロード";
inline constexpr std::string_view kReset = "リセット";
inline constexpr std::string_view kQuit = "ゲームの終了";
inline constexpr std::string_view kVersion = "バージョン情報";
inline constexpr std::string_view kPause = "タンマ";
}  // namespace menu

void Form_Load(Game& g);
void Form_Unload(Game& g);
void Click(Game& g, Element& e);
void MouseMove(Game& g, Element& e);
// A menu command by its caption; false when there is no such command.
bool MenuCommand(Game& g, std::string_view command);
// A tick of Timer1..Timer4.
void TimerTick(Game& g, int timer);
// The player chose the edition: a game in progress keeps its language, which changes when the
// game next shows its title - at once when the title is showing.
void ChooseLanguage(Game& g, Language language);

}  // namespace np
