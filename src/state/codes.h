// The game's codes, each under one name: screen modes, script kinds, enemy slots, panel codes,
// event kinds and event names.
#pragma once

#include "state/types.h"

namespace np {

// ScreenMode: what a press of the command buttons does.
namespace mode {
inline constexpr Byte kWalking = 0;
inline constexpr Byte kBattleCommand = 1;  // the hero's turn: fight, flee or a panel
inline constexpr Byte kEventRunning = 2;   // each press runs the event's next step
inline constexpr Byte kStory = 3;          // a story script, or no game (the title)
inline constexpr Byte kEnding = 4;
}  // namespace mode

// ScriptKind: the story script a press reads on.
namespace script {
inline constexpr Byte kOpening = 1;
inline constexpr Byte kBoss = 2;
inline constexpr Byte kEnding = 3;
}  // namespace script

// Stages 0..9 lead to the ending; stage 10, "Another", is for a player who resumes the save
// made after the ending.
inline constexpr Byte kLastStage = 9;
inline constexpr Byte kAnotherStage = 10;

// Rows of a stage's enemy table.
inline constexpr int kOrdinaryEnemies = 5;  // slots 0..4
inline constexpr Byte kStarEnemySlot = 5;
inline constexpr Byte kBossSlot = 6;

// Panel codes 1..15, the index of the panel counts.
namespace panel {
inline constexpr Byte kRest = 1;
inline constexpr Byte kEscape = 2;
inline constexpr Byte kInn = 3;
inline constexpr Byte kWeaponShop = 4;
inline constexpr Byte kSkillShop = 5;
inline constexpr Byte kMagicShop = 6;
inline constexpr Byte kLaugh = 7;
inline constexpr Byte kBlank = 8;
inline constexpr Byte kAngel = 9;
inline constexpr Byte kSecondBlank = 10;
inline constexpr Byte kTgFg = 11;  // the special attacks, one per tension 1..5
inline constexpr Byte kStSw = 12;
inline constexpr Byte kMssL = 13;
inline constexpr Byte kNcPt = 14;
inline constexpr Byte kThBt = 15;
}  // namespace panel

// EventKind, and the EventName of every event that is not a panel (a panel's event is named
// after the panel).
namespace ev {
inline constexpr const char* kStageStatus = "ステージ状況";
inline constexpr const char* kBattle = "バトル";
inline constexpr const char* kPanelInBattle = "パネルインバトル";
inline constexpr const char* kPanelInWalk = "パネルインウォーク";

inline constexpr const char* kOpeningEnd = "オープニング終了";
inline constexpr const char* kStageClear = "ステージクリア";

inline constexpr const char* kEncounter = "遭遇";
inline constexpr const char* kHeroTurn = "主人公のターン";
inline constexpr const char* kHeroAttack = "主人公の攻撃";
inline constexpr const char* kEnemyTurn = "敵のターン";
inline constexpr const char* kBattleWon = "戦闘勝利";
inline constexpr const char* kBattleLost = "戦闘敗北";
}  // namespace ev

}  // namespace np
