// The window's own procedures: title, status display, routing of presses, menu commands.
#pragma once

#include "shell/game.h"

namespace np {

void スタート(Game& g);
void 初期化(Game& g);
void 題名ランダム配置(Game& g);
void タイトルのボタンの色戻し(Game& g);
void TitleAnimationStep(Game& g);

void RefreshStatus(Game& g);
std::string DistanceText(const GameState& s);  // the three lines of Label8

void Push(Game& g, int index);
void ResetPanelColours(Game& g);

void GoodNight(Game& g);
void ステージの画像読み込み(Game& g);

}  // namespace np
