// The game's own data: every file reads, every picture and piece a script names is there,
// every enemy has its picture, and every stage can be started.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "testing/fake_platform.h"
#include "files/files.h"
#include "journey/journey.h"
#include "music/midi_file.h"
#include "shell/entry.h"

namespace np {
namespace {

const std::filesystem::path kProgram = N_PETL_PROGRAM_DIR;

struct ContentTest : ::testing::Test {
  test::FakePlatform platform{kProgram};
  Game g{platform};

  // Every line of a script that names a file: "**file" pictures and "#file" music.
  void CheckScript(const std::string& where, std::string script) {
    while (!script.empty()) {
      std::string line = TakeToken(script, "\r\n");
      if (line.rfind("**", 0) == 0 && line.size() > 2) {
        Picture p = ReadPicture(kProgram / "cg" / line.substr(2), line.substr(2));
        EXPECT_FALSE(p.empty()) << where << ": picture " << line.substr(2);
        EXPECT_LE(p.width, 266) << where << ": " << line;
        EXPECT_LE(p.height, 200) << where << ": " << line;
      } else if (line.rfind("#", 0) == 0 && line.size() > 1) {
        EXPECT_TRUE(ReadMidiTiming((kProgram / "midi" / line.substr(1)).string()))
            << where << ": music " << line.substr(1);
      }
    }
  }
};

TEST_F(ContentTest, EveryStageReadsWithItsPicturesAndMusic) {
  LoadNamesAndWeapons(g);
  ASSERT_FALSE(g.ended) << "the names and weapons read";
  EXPECT_EQ(g.s.WeaponPowers[0], 25);
  for (int stage = 0; stage <= 10; ++stage) {
    SCOPED_TRACE(stage);
    g.s.StageNo = static_cast<Byte>(stage);
    EXPECT_FALSE(g.s.StageNames[stage].empty());
    EXPECT_GT(g.s.StageTimes[stage], 0);
    LoadEnemyFile(g);
    LoadStageFile(g);
    ASSERT_FALSE(g.ended);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(g.f.PicENM[i]->picture.empty()) << "enemy " << i;
    EXPECT_FALSE(g.f.PicSTAR->picture.empty());
    EXPECT_FALSE(g.f.PicBoss->picture.empty());
    for (int i = 0; i < 7; ++i) {
      EXPECT_FALSE(g.s.EnemyNames[i].empty());
      EXPECT_GT(g.s.EnemyMaxHPs[i], 0);
    }
    CheckScript("opening " + std::to_string(stage), g.s.OpeningScript);
    CheckScript("boss " + std::to_string(stage), g.s.BossScript);
  }
  CheckScript("ending", ReadDataFile(g, "ending.dat"));
  EXPECT_TRUE(platform.boxes.empty());
}

TEST_F(ContentTest, TheWindowsOwnPicturesAndTheTitlePieceAreThere) {
  for (const char* name : {"title.bmp", "night.bmp", "z_star.bmp"})
    EXPECT_FALSE(ReadPicture(kProgram / "cg" / name, name).empty()) << name;
  EXPECT_TRUE(ReadMidiTiming((kProgram / "midi" / "aqua.mid").string()));
}

// The banners of the star enemy and the boss lie under the enemy's picture: their pictures
// leave the banner's line free.
TEST_F(ContentTest, StarAndBossPicturesLeaveTheirBannersVisible) {
  for (int stage = 0; stage <= 10; ++stage) {
    auto star = ReadPicture(kProgram / "cg" / ("e" + std::to_string(stage) + "_star.bmp"), "s");
    auto boss = ReadPicture(kProgram / "cg" / ("e" + std::to_string(stage) + "_boss.bmp"), "b");
    // Centred in the 200-pixel-high picture area; the banners start at 160 and 180 pixels.
    EXPECT_LE(100 + star.height / 2, 160) << stage;
    EXPECT_LE(100 + boss.height / 2, 180) << stage;
  }
}

}  // namespace
}  // namespace np
