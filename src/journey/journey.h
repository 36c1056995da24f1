// The journey: the title and the start of a game, the status display, walking, story scripts,
// the command buttons, the event table and the frame of a stage, defeat and loading a save.
#pragma once

#include <string>

#include "core/game.h"

namespace np {

// Start-up and the title screen.
void スタート(Game& g);
void 初期化(Game& g);
void 題名ランダム配置(Game& g);
void タイトルのボタンの色戻し(Game& g);
void TitleAnimationStep(Game& g);

// The status display.
void RefreshStatus(Game& g);
std::string DistanceText(const Game& g);  // the three lines of Label8
void ShowStatus(Game& g, bool visible);

// Walking.
void Advance(Game& g);

// Story scripts.
void ScriptStep(Game& g);
void SkipScript(Game& g);
void ScriptEnd(Game& g);

// Command buttons and automatic play.
void SetCommands(Game& g);
void Rest(Game& g);
void Escape(Game& g);
void Fight(Game& g);
void NextStep(Game& g);
void SetAutoSpeed(Game& g);
void InitPanelStock(Game& g);

// Events: one step of the running event per press.
void RunEvent(Game& g);
void UsePanel(Game& g, Byte code);

// The frame of a stage.
void StartStage(Game& g);
void OpeningEvent(Game& g);
void StageClearEvent(Game& g);
void SavePrompt(Game& g);
void StartEnding(Game& g);
void ステージの画像読み込み(Game& g);

// Defeat, and the way back to the title.
void BattleLost(Game& g);

// Resumes the saved game; a save that fails its check ends the program.
void LoadGame(Game& g);

}  // namespace np
