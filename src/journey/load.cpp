// Loading: the saved hero comes back, the window is set up again, and the saved stage starts
// (after the last stage, the player chooses the Another stage or stage 9 again).
#include "core/text.h"
#include "files/files.h"
#include "files/save_file.h"
#include "journey/journey.h"

namespace np {

void LoadGame(Game& g) {
  const SaveReading reading = ReadSave(g.pf.Files(), g.pf.SaveFolder(), WeaponCount(g.s));
  switch (reading.verdict) {
    case SaveVerdict::NoSave:
    case SaveVerdict::NotASave:
      return;
    case SaveVerdict::Unreadable:
      UnexpectedError(g, reading.error);
      return;
    case SaveVerdict::Tampered:
      Box(g, Say(g, "セーブデータ改ざんの痕跡を確認しました。ゲームを終了します。"), kAppTitle,
          BoxButtons::Ok, BoxIcon::Critical);
      EndProgram(g, ExitStatus::SaveTampered);
    case SaveVerdict::Good:
      break;
  }
  Box(g, Say(g, "ロードしました。"), Say(g, "ロード完了"));

  static_cast<Hero&>(g.s) = reading.game;
  g.s.SaveCheckSum = reading.game.CheckSum;

  初期化(g);
  if (g.s.StageNo == kAnotherStage) {
    g.s.LoadedFromSave = 1;
    if (Box(g, Say(g, "Do you go to the another?"), Say(g, kGameTitle), BoxButtons::YesNo) !=
        BoxAnswer::Yes) {
      g.s.StageNo = kLastStage;
    }
  }
  StartStage(g);
}

}  // namespace np
