// The frame of a stage: its start, the opening announcement, the stage clear, the save
// question and the start of the ending.

#include "core/output.h"
#include "core/text.h"
#include "files/files.h"
#include "journey/journey.h"
#include "panels/panels.h"

namespace np {
namespace {

// A stage number at or past kStages has no name, so the log and banner show empty brackets.
std::string StageName(const GameState& s) {
  return s.StageNo < kStages ? s.StageNames[s.StageNo] : std::string();
}

constexpr Rgb kBannerGrey{192, 192, 192};

}  // namespace

void StartStage(Game& g) {
  GameState& s = g.s;
  // At 116 the title animation is over: each tick raises the counter past 115, where
  // TitleAnimationStep has no branch.
  s.TitleAnimStep = 116;
  s.MP = s.MaxMP;
  s.HP = s.MaxHP;
  s.Tension = 0;
  s.Attack = s.WeaponPowers[s.WeaponNo];
  s.PanelPending = 0;
  s.StagePanels = s.PanelStock;
  s.ScreenMode = mode::kStory;
  DealHand(g);
  HidePanels(g);
  SetCommands(g);
  // A stage number at or past kStages takes the last entry's time.
  s.TimeLeft = s.StageTimes[s.StageNo < kStages ? s.StageNo : kStages - 1];
  ステージの画像読み込み(g);
  LoadEnemyFile(g);
  RefreshStatus(g);
  ShowStatus(g, false);
  g.f.PicTitle->visible = false;
  g.f.Pic1->visible = true;
  LoadStageFile(g);
  // The opening script's first line is logged now; when the script runs out, ScriptEnd hands over
  // to OpeningEvent.
  s.ScriptKind = script::kOpening;
  ScriptStep(g);
}

void ステージの画像読み込み(Game& g) {
  LoadCG(g, *g.f.Pics[0], "z_star.bmp");
  LoadCG(g, *g.f.Pics[1], "night.bmp");
}

// RunEvent calls this once per press and then raises EventStep, so each case is one press; steps
// after 5 do nothing.
void OpeningEvent(Game& g) {
  GameState& s = g.s;
  switch (s.EventStep) {
    case 0:
    case 2:
      AddLog(g, Say(g, ">"));
      break;
    case 1:
      AddLog(g, ">>>>>stage" + StageText(s.StageNo));
      ShowBanner(g, s.StageNo >= kAnotherStage ? "stage\rAnother" : "stage" + StageText(s.StageNo),
                 24, kBannerGrey, 2);
      break;
    case 3:
      AddLog(g, Say(g, ">『{}』", StageName(s)));
      ShowBanner(g, Say(g, "『{}』", StageName(s)), 14, kBannerGrey, 2);
      break;
    case 4:
      AddLog(g, Say(g, ">"));
      ShowStatus(g, true);
      break;
    case 5:
      AddLog(g, Say(g, "Ｇｏ！"));
      HideBanner(g);
      s.ScreenMode = mode::kWalking;
      // With an empty kind, RunEvent finds no step and reports nothing, so later presses go to
      // walking.
      s.EventKind.clear();
      s.PanelPending = 0;
      ShowPicture(g, *g.f.Pics[1]);
      break;
    default:
      break;
  }
}

void StageClearEvent(Game& g) {
  GameState& s = g.s;
  // Twenty presses repeat the clear line; the twenty-first moves on.
  if (s.EventStep >= 0 && s.EventStep <= 19) {
    AddLog(g, Say(g, "ｓｔａｇｅ{} ＣＬＥＡＲ！！", StageText(s.StageNo)));
  } else if (s.EventStep == 20) {
    // StageNo is set before the question, so a save made here resumes at the Another stage, where
    // LoadGame offers a return to the last stage.
    if (s.StageNo == kLastStage) {
      s.StageNo = kAnotherStage;
      SavePrompt(g);
      StartEnding(g);
    } else if (s.StageNo >= kAnotherStage) {
      SavePrompt(g);
      スタート(g);
    } else {
      // The number is raised before saving, so the save starts at the next stage.
      ++s.StageNo;
      SavePrompt(g);
      StartStage(g);
    }
  }
}

void SavePrompt(Game& g) {
  GameState& s = g.s;
  s.Paused = 1;
  // A save that could not be written says so and is not reported as saved: the game goes on
  // as after answering No, with the previous save as it was.
  const std::string title = Say(g, kGameTitle);
  if (Box(g, Say(g, "セーブしますか？"), title, BoxButtons::YesNo) == BoxAnswer::Yes && SaveGame(g)) {
    // A game loaded from a save gets no posting file.
    if (s.LoadedFromSave == 1) {
      Box(g, Say(g, "セーブしました。\r（ただし投稿データはセーブされません。）"), title);
    } else {
      WritePostingFile(g);
      Box(g, Say(g, "セーブしました。"), title);
    }
  }
  s.Paused = 0;
}

void StartEnding(Game& g) {
  GameState& s = g.s;
  s.Tension = 3;
  s.ScreenMode = mode::kEnding;
  s.ScriptKind = script::kEnding;
  ShowStatus(g, false);
  HidePanels(g);
  SetCommands(g);
  s.EndingScript = ReadDataFile(g, "ending.dat");
}

}  // namespace np
