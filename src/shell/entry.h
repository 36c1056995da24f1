// The only ways into the engine. A front end calls these and nothing else, then brings its
// view up to date from the form model.
#pragma once

#include <string_view>

#include "shell/game.h"

namespace np {

void Form_Load(Game& g);
void Form_Unload(Game& g);
void Click(Game& g, Element& e);
void MouseMove(Game& g, Element& e);
// A menu command by its caption ("ロード", "リセット", "ゲームの終了", "バージョン情報", "タンマ").
// Returns false when there is no such command.
bool MenuCommand(Game& g, std::string_view command);
// A tick of Timer1..Timer4.
void TimerTick(Game& g, int timer);

}  // namespace np
