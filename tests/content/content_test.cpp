// The game's own data: every file reads, every picture and piece a script names is there,
// every enemy has its picture, and every stage can be started; the English edition's files
// match the Japanese ones record for record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string_view>
#include <vector>

#include "testing/fake_platform.h"
#include "files/files.h"
#include "files/sjis.h"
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

// One data file of the English edition and how wide each of its text records may be, in
// half-width cells: a log line of a script, a stage name in its box, a weapon name in the
// status line, an enemy name in its box.
struct EnglishFile {
  std::string name;
  bool script;
  std::size_t widest;
};

std::vector<EnglishFile> EnglishFiles() {
  std::vector<EnglishFile> files;
  for (int stage = 0; stage <= 10; ++stage) {
    files.push_back({"stage" + std::to_string(stage), true, 38});
    files.push_back({"enemy" + std::to_string(stage), false, 14});
  }
  files.push_back({"ending", true, 38});
  files.push_back({"STnam", false, 20});
  files.push_back({"Weapon", false, 22});
  return files;
}

// The texts of a data file as the game reads them: both scripts of a stage file, the one text
// of any other file.
std::vector<std::string> Texts(Game& g, const EnglishFile& file) {
  if (file.name.starts_with("stage")) {
    g.s.StageNo = static_cast<Byte>(std::stoi(file.name.substr(5)));
    LoadStageFile(g);
    return {g.s.OpeningScript, g.s.BossScript};
  }
  return {ReadDataFile(g, file.name + ".dat")};
}

std::vector<std::string> Records(std::string text) {
  std::vector<std::string> records;
  while (!text.empty()) records.push_back(TakeToken(text, "\r\n"));
  return records;
}

bool IsCommand(const std::string& line) { return line.starts_with('*') || line.starts_with('#'); }

bool IsNumber(std::string_view record) {
  if (record.starts_with('-')) record.remove_prefix(1);
  return !record.empty() && record.find_first_not_of("0123456789") == std::string_view::npos;
}

// A full-width character takes two cells of the log, as it takes two bytes in code page 932.
std::size_t Cells(const std::string& text) { return EncodeSjis(text).value_or(text).size(); }

// English text is plain ASCII and the few marks that read well in it; anything else is a line
// left untranslated or a typographic quote that code page 932 draws full-width.
bool IsEnglish(std::string_view text) {
  static constexpr std::string_view kMarks[] = {"★", "♪", "『", "』"};
  while (!text.empty()) {
    auto mark = std::find_if(std::begin(kMarks), std::end(kMarks),
                             [&](std::string_view m) { return text.starts_with(m); });
    if (mark != std::end(kMarks)) {
      text.remove_prefix(mark->size());
    } else if (auto c = static_cast<unsigned char>(text.front()); c >= 0x20 && c <= 0x7e) {
      text.remove_prefix(1);
    } else {
      return false;
    }
  }
  return true;
}

// A program folder whose dat/ is the English dat/en, so that the game's own readers take the
// English files exactly as they take the Japanese ones.
struct EnglishProgramFolder {
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                                     ("n_petl_en_" + std::to_string(::getpid()));
  EnglishProgramFolder() {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    std::filesystem::create_directory_symlink(kProgram / "dat" / "en", path / "dat");
  }
  ~EnglishProgramFolder() { std::filesystem::remove_all(path); }
};

TEST(EnglishContent, EveryFileMatchesItsJapaneseCounterpartAndFitsTheWindow) {
  const EnglishProgramFolder english;
  test::FakePlatform ja_platform{kProgram}, en_platform{english.path};
  Game ja{ja_platform}, en{en_platform};

  for (const EnglishFile& file : EnglishFiles()) {
    SCOPED_TRACE(file.name);
    const auto ja_texts = Texts(ja, file);
    const auto en_texts = Texts(en, file);
    for (std::size_t t = 0; t < ja_texts.size(); ++t) {
      SCOPED_TRACE("text " + std::to_string(t + 1));
      const auto ja_records = Records(ja_texts[t]);
      const auto en_records = Records(en_texts[t]);
      std::vector<std::string> ja_commands, en_commands;
      for (const auto& r : ja_records)
        if (IsCommand(r)) ja_commands.push_back(r);
      for (const auto& r : en_records) {
        if (IsCommand(r)) {
          en_commands.push_back(r);
          continue;
        }
        EXPECT_TRUE(IsEnglish(r)) << r;
        EXPECT_LE(Cells(r), file.widest) << r;
      }
      EXPECT_EQ(en_commands, ja_commands);
      if (file.script) continue;
      // A table keeps its layout: the same records, numbers where the Japanese has numbers.
      EXPECT_EQ(en_records.size(), ja_records.size());
      if (en_records.size() != ja_records.size()) continue;
      for (std::size_t i = 0; i < ja_records.size(); ++i) {
        if (IsNumber(ja_records[i])) {
          EXPECT_EQ(en_records[i], ja_records[i]) << "record " << i + 1;
        } else {
          EXPECT_FALSE(IsNumber(en_records[i])) << "record " << i + 1;
          EXPECT_EQ(en_records[i].empty(), ja_records[i].empty()) << "record " << i + 1;
        }
      }
    }
  }
  EXPECT_TRUE(ja_platform.boxes.empty());
  EXPECT_TRUE(en_platform.boxes.empty());
}

}  // namespace
}  // namespace np
