// The whole running game in one record: every variable under the game's own name and width.
#pragma once

#include <array>
#include <string>

#include "state/codes.h"
#include "state/types.h"

namespace np {

constexpr int kPanelCodes = 15;    // panel codes 1..15
constexpr int kHandSlots = 5;
constexpr int kEnemySlots = 7;     // ordinary enemies, the star enemy and the boss
constexpr int kStages = 11;        // 0..9 and the "Another" stage 10
constexpr int kWeapons = 256;
constexpr int kTitleLetters = 10;

// Panel counts are indexed by code 1..15; entry 0 is never used.
using PanelCounts = std::array<Integer, kPanelCodes + 1>;

// The hero's progress: kept across stages, saved and loaded.
struct Hero {
  Integer Level = 0;
  Long Exp = 0;
  Long MaxHP = 0;
  Long MaxMP = 0;
  Byte WeaponNo = 0;
  Byte StageNo = 0;
  Long Stardust = 0;
  Integer StarsDropped = 0;
  Long LightYears = 0;
  PanelCounts PanelStock{};
};

// Calls f(name, variable) for each of the hero's variables in the order a save holds them;
// an array passes the first index it uses as a third argument.
template <class H, class F>
void VisitHeroFields(H& hero, F&& f) {
  f("Level", hero.Level);
  f("Exp", hero.Exp);
  f("MaxHP", hero.MaxHP);
  f("MaxMP", hero.MaxMP);
  f("WeaponNo", hero.WeaponNo);
  f("StageNo", hero.StageNo);
  f("Stardust", hero.Stardust);
  f("StarsDropped", hero.StarsDropped);
  f("LightYears", hero.LightYears);
  f("PanelStock", hero.PanelStock, 1);
}

struct GameState : Hero {
  // The current stage.
  Long HP = 0;
  Long MP = 0;
  Integer Attack = 0;
  Byte Tension = 0;
  PanelCounts StagePanels{};
  PanelCounts DrawPool{};
  std::array<Byte, kHandSlots> Hand{};
  Long TimeLeft = 0;
  std::string OpeningScript;
  std::string BossScript;
  std::array<std::string, kEnemySlots> EnemyNames;
  std::array<Integer, kEnemySlots> EnemyLevels{};
  std::array<Long, kEnemySlots> EnemyExps{};
  std::array<Long, kEnemySlots> EnemyStardusts{};
  std::array<Long, kEnemySlots> EnemyMaxHPs{};
  std::array<Long, kEnemySlots> EnemyMaxMPs{};
  std::array<Integer, kEnemySlots> EnemyAttacks{};

  // Tables read at start-up.
  std::array<std::string, kStages> StageNames;
  std::array<Long, kStages> StageTimes{};
  std::array<std::string, kWeapons> WeaponNames;
  std::array<Integer, kWeapons> WeaponPowers{};

  // Screen mode and the running event.
  Byte ScreenMode = mode::kStory;
  std::string EventKind;
  std::string EventName;
  Integer EventStep = 0;
  Byte EventStop = 0;

  // The enemy being fought.
  Byte EnemyNo = 0;
  std::string EnemyName;
  Integer EnemyLevel = 0;
  Long EnemyExp = 0;
  Long EnemyStardust = 0;
  Long EnemyMaxHP = 0;
  Long EnemyHP = 0;
  Long EnemyMaxMP = 0;
  Long EnemyMP = 0;
  Integer EnemyAttack = 0;

  // A panel chosen while an event ran, waiting to be used.
  Byte ChosenPanel = 0;
  Byte PanelPending = 0;

  // Story scripts.
  Byte ScriptKind = 0;
  std::string EndingScript;
  Byte StoryPictureSlot = 0;

  // Display, music and housekeeping.
  Byte LogLine = 0;
  Integer VLabelTop = 0;
  Byte TitleAnimStep = 0;
  std::array<Integer, kTitleLetters> TitleLetterTop{};
  std::array<Integer, kTitleLetters> TitleLetterLeft{};
  Byte Paused = 0;
  Byte LoadedFromSave = 0;
  std::string PendingMusic;
  Byte MusicPlaying = 0;
  Long SaveCheckSum = 0;
};

// Values of the battle steps, kept from one step to the next.
struct BattleFigures {
  Integer HeroDamage = 0;
  Integer EnemyDamage = 0;
  Integer Growth = 0;
};

// Values of the panel steps, kept from one step to the next.
struct PanelFigures {
  Long InnPrice = 0;
  Long WeaponPrice = 0;
  Long SkillPrice = 0;
  Byte SkillCode = 0;
  Long MagicPrice = 0;
  Byte AngelNo = 0;
  // Each special attack keeps its own hit counters, indexed by code - panel::kTgFg.
  std::array<Integer, 5> HitDamage{};
  std::array<Integer, 5> HitsLeft{};
};

}  // namespace np
