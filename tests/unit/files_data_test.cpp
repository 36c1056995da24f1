// The data files: records, quoted texts, stage, name, weapon and enemy files, and bitmaps.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

#include "testing/fake_platform.h"
#include "files/files.h"
#include "files/sjis.h"

namespace np {
namespace {

namespace fs = std::filesystem;
using test::FakePlatform;

// Fixture folder from the build-defined N_PETL_FIXTURES; DataFileTest reads its dat files through
// a FakePlatform rooted here, so those tests only read and never write.
const fs::path kFixture = fs::path(N_PETL_FIXTURES) / "files_data";

// A fresh program folder of the running test, under the temporary folder.
fs::path FreshFolder() {
  // The folder name joins suite, test and process id, so parameterized cases and parallel runs
  // each get their own folder.
  const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = fmt::format("{}.{}.{}", t->test_suite_name(), t->name(), getpid());
  // Parameterized suite and test names contain '/', which would otherwise make nested folders.
  std::replace(name.begin(), name.end(), '/', '_');
  fs::path dir = fs::path(testing::TempDir()) / "n_petl_files" / name;
  // Anything a previous run left behind is removed first, so a case sees only the files it writes.
  fs::remove_all(dir);
  // The loaders look for their files under dat/, so that subfolder is made up front.
  fs::create_directories(dir / "dat");
  return dir;
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  // Binary mode keeps "\r\n" and lone lead bytes such as "\x81" exactly as written.
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

// A good STnam.dat text: stage i is named "S<i>" and lasts 100 + i seconds.
std::string StageNamesText() {
  std::string text;
  // Each stage adds two records, its name and then its time; for i = 0 that is "S0\r\n100\r\n".
  for (int i = 0; i < kStages; ++i) text += fmt::format("S{}\r\n{}\r\n", i, 100 + i);
  return text;
}

// ---- TakeToken ----

struct TokenCase {
  std::string text, separator;
  std::vector<std::string> records;  // what successive calls return
  std::string rest;                  // the text after them
};

class TakeTokenTest : public testing::TestWithParam<TokenCase> {};

TEST_P(TakeTokenTest, CutsRecordsOffTheFront) {
  const TokenCase& c = GetParam();
  std::string text = c.text;
  for (std::size_t i = 0; i < c.records.size(); ++i) {
    // Each call must return the next record and cut it, with its separator, from the front of
    // `text`; calls past the end keep returning "".
    EXPECT_EQ(TakeToken(text, c.separator), c.records[i]) << "call " << i;
  }
  EXPECT_EQ(text, c.rest);
}

// The separator must match whole: a lone "\r" or "\n" stays inside a record. "A\r\nB" gives "A",
// "B", then "". An empty separator returns "" and leaves the text as it was. A multi-byte
// separator such as "、" cuts like a single-byte one.
INSTANTIATE_TEST_SUITE_P(
    Records, TakeTokenTest,
    testing::Values(TokenCase{"A\r\nB", "\r\n", {"A", "B", "", ""}, ""},
                    TokenCase{"A\r\nB\r\n", "\r\n", {"A", "B", ""}, ""},
                    TokenCase{"A\r\n\r\nB", "\r\n", {"A", "", "B"}, ""},
                    TokenCase{"\r\n", "\r\n", {""}, ""},
                    TokenCase{"A\rB\nC\r\nD", "\r\n", {"A\rB\nC"}, "D"},
                    TokenCase{"", "\r\n", {""}, ""},
                    TokenCase{"abc", "", {"", ""}, "abc"},
                    TokenCase{"★～\r\n―・", "\r\n", {"★～"}, "―・"},
                    TokenCase{"あ、いう、", "、", {"あ", "いう", ""}, ""}));

// ---- Quoted texts and the stage files ----

class DataFileTest : public testing::Test {
 protected:
  // `pf` records every message box in `boxes`, so a test can check that a load showed none.
  FakePlatform pf{kFixture};
  Game g{pf};
};

TEST_F(DataFileTest, StageFileHoldsOpeningAndBossTexts) {
  g.s.StageNo = 0;
  LoadStageFile(g);
  EXPECT_EQ(g.s.OpeningScript, "開幕の一行目\r\n二行目♪\r\n");
  EXPECT_EQ(g.s.BossScript, "ボスだ―\r\n");

  // Stage 10's file holds an empty opening text, which must load as "" and not count as a missing
  // text.
  g.s.StageNo = 10;
  LoadStageFile(g);
  EXPECT_EQ(g.s.OpeningScript, "");
  EXPECT_EQ(g.s.BossScript, "ボス・アナザー");
  EXPECT_TRUE(pf.boxes.empty());
}

TEST_F(DataFileTest, UnquotedTextEndsAtCommaAndEmptyQuotesGiveEmptyText) {
  EXPECT_EQ(ReadDataFile(g, "unquoted.dat"), "ＡＢＣ ｄｅｆ");
  EXPECT_EQ(ReadDataFile(g, "empty.dat"), "");
  EXPECT_TRUE(pf.boxes.empty());
}

TEST(DataFileBytes, TextsMayFollowEachOtherAfterCommasAndBareLineFeeds) {
  fs::path base = FreshFolder();
  // A tab before the first quote, spaces after it, a comma and a bare "\n" between the texts are
  // all skipped. Line ends inside the quotes stay in the text.
  WriteBytes(base / "dat" / "stage3.dat", "\t\"a\r\nb\"  ,\n \"c\"");
  // Unquoted texts end at the comma, so "one,two" yields two texts.
  WriteBytes(base / "dat" / "stage4.dat", "one,two");
  FakePlatform pf(base);
  Game g(pf);
  g.s.StageNo = 3;
  LoadStageFile(g);
  EXPECT_EQ(g.s.OpeningScript, "a\r\nb");
  EXPECT_EQ(g.s.BossScript, "c");
  g.s.StageNo = 4;
  LoadStageFile(g);
  EXPECT_EQ(g.s.OpeningScript, "one");
  EXPECT_EQ(g.s.BossScript, "two");
}

TEST(DataFileBytes, LongestTextIsRead) {
  fs::path base = FreshFolder();
  // 32766 one-byte characters plus one two-byte character make 32767 characters, the most
  // accepted; the too_long case below, with 32768, is refused.
  WriteBytes(base / "dat" / "ending.dat", "\"" + std::string(32766, 'a') + "\x81\x9a\"");
  FakePlatform pf(base);
  Game g(pf);
  std::string text = ReadDataFile(g, "ending.dat");
  // Characters are counted, not bytes: the two-byte character counts once.
  EXPECT_EQ(CharacterCount(text), 32767u);
  // The result is converted text, so its last three bytes are the single two-byte character after
  // conversion.
  EXPECT_EQ(text.substr(text.size() - 3), "★");
}

// ---- Files that cannot be read ----

struct UnreadableCase {
  std::string name;
  std::map<std::string, std::string> files;  // dat/ file name -> bytes
  // Any loader that should hit the unreadable-data path, run against this case's files.
  std::function<void(Game&)> load;
};

// The wrappers fit `load`'s void(Game&) signature and drop the text that is read.
void ReadEnding(Game& g) { ReadDataFile(g, "ending.dat"); }
void ReadStage(Game& g) { LoadStageFile(g); }

// An enemy file with `records` good records.
std::string EnemyText(int records) {
  std::string text = "\"";
  // Every seventh record (r % 7 == 0) is a name and the rest are the number 1, so 49 records fill
  // seven rows of a name and six numbers.
  for (int r = 0; r < records; ++r) text += r % 7 == 0 ? fmt::format("E{}\r\n", r) : "1\r\n";
  return text + "\"";
}

class UnreadableTest : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableTest, ShowsTheDataMessageAndEndsTheProgram) {
  const UnreadableCase& c = GetParam();
  fs::path base = FreshFolder();
  for (const auto& [file, bytes] : c.files) {
    // "<folder>" and "<pipe>" are markers for making a directory or a FIFO in place of a plain
    // file.
    if (bytes == "<folder>") {
      fs::create_directories(base / "dat" / file);
    } else if (bytes == "<pipe>") {
      // A loader that opened the FIFO and waited on it would hang this test instead of failing it.
      ASSERT_EQ(mkfifo((base / "dat" / file).c_str(), 0600), 0);
    } else {
      WriteBytes(base / "dat" / file, bytes);
    }
  }
  FakePlatform pf(base);
  Game g(pf);
  // An unreadable file ends the program by throwing ProgramEnd after the box, so no partial result
  // is used.
  EXPECT_THROW(c.load(g), ProgramEnd);
  // Exactly one box: the failure is reported once, with no second message for the same file.
  ASSERT_EQ(pf.boxes.size(), 1u);
  EXPECT_EQ(pf.boxes[0].text, "データを読み込めません。");
  EXPECT_EQ(pf.boxes[0].caption, "n_petl");
  EXPECT_EQ(pf.boxes[0].buttons, BoxButtons::Ok);
  EXPECT_EQ(pf.boxes[0].icon, BoxIcon::Critical);
  EXPECT_TRUE(pf.quit);
  EXPECT_EQ(pf.exitStatus, ExitStatus::DataUnreadable);
  EXPECT_TRUE(g.ended);
}

// A complete, good STnam.dat, used by the cases that break only Weapon.dat.
const std::string kNames = "\"" + StageNamesText() + "\"";

// The cases cover a missing file, a directory, a FIFO, nothing but blanks, an unclosed quote,
// broken two-byte characters inside and after the text, one character too many, a stage file with
// only one text, stage names one record short, no weapon file, a name without its power, a power
// of 32768 (beyond 16 bits), an enemy file one record short, and a two-byte character in place of
// the first number. The lambda gives each case its name in the test output.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableTest,
    testing::Values(
        UnreadableCase{"missing", {}, ReadEnding},
        UnreadableCase{"folder", {{"ending.dat", "<folder>"}}, ReadEnding},
        UnreadableCase{"named_pipe", {{"ending.dat", "<pipe>"}}, ReadEnding},
        UnreadableCase{"empty_file", {{"ending.dat", ""}}, ReadEnding},
        UnreadableCase{"blanks_only", {{"ending.dat", "\r\n \t\r\n"}}, ReadEnding},
        UnreadableCase{"open_quote", {{"ending.dat", "\"no end\r\n"}}, ReadEnding},
        UnreadableCase{"lone_lead_byte", {{"ending.dat", "\"\x82\""}}, ReadEnding},
        UnreadableCase{"not_a_lead_byte", {{"ending.dat", "\"a\xa0\x80\""}}, ReadEnding},
        UnreadableCase{"cut_character_after_text", {{"ending.dat", "\"a\"\r\n\x81"}}, ReadEnding},
        UnreadableCase{"too_long", {{"ending.dat", "\"" + std::string(32768, 'a') + "\""}},
                       ReadEnding},
        UnreadableCase{"one_text_stage", {{"stage0.dat", "\"opening\"\r\n"}}, ReadStage},
        UnreadableCase{"names_21_records",
                       {{"STnam.dat", "\"" + StageNamesText().substr(0, StageNamesText().size() - 5) + "\""}},
                       LoadNamesAndWeapons},
        UnreadableCase{"names_only_missing_weapons", {{"STnam.dat", kNames}}, LoadNamesAndWeapons},
        UnreadableCase{"weapon_power_missing",
                       {{"STnam.dat", kNames}, {"Weapon.dat", "\"A\r\n10\r\nB\""}},
                       LoadNamesAndWeapons},
        UnreadableCase{"weapon_power_too_wide",
                       {{"STnam.dat", kNames}, {"Weapon.dat", "\"A\r\n32768\""}},
                       LoadNamesAndWeapons},
        UnreadableCase{"enemy_48_records", {{"enemy0.dat", EnemyText(48)}}, LoadEnemyFile},
        UnreadableCase{"enemy_full_width_digits",
                       {{"enemy0.dat", EnemyText(49).replace(5, 1, "\x82\x50")}},
                       LoadEnemyFile}),
    [](const testing::TestParamInfo<UnreadableCase>& info) { return info.param.name; });

// ---- Numbers ----

struct NumberCase {
  std::string record;
  // An empty optional means the record must make the names file unreadable.
  std::optional<Long> value;  // nothing: the file is unreadable
};

class NumberRecordTest : public testing::TestWithParam<NumberCase> {};

TEST_P(NumberRecordTest, StageTimeIsADecimalWholeNumberOfItsWidth) {
  const NumberCase& c = GetParam();
  std::string names = StageNamesText();
  // The first "100" in the text is stage 0's time, so only StageTimes[0] changes.
  names.replace(names.find("100"), 3, c.record);
  fs::path base = FreshFolder();
  WriteBytes(base / "dat" / "STnam.dat", "\"" + names + "\"");
  // An empty quoted weapon list, so that any failure comes from the stage time alone.
  WriteBytes(base / "dat" / "Weapon.dat", "\"\"");
  FakePlatform pf(base);
  Game g(pf);
  if (c.value) {
    LoadNamesAndWeapons(g);
    EXPECT_EQ(g.s.StageTimes[0], *c.value);
    EXPECT_TRUE(pf.boxes.empty());
  } else {
    EXPECT_THROW(LoadNamesAndWeapons(g), ProgramEnd);
    EXPECT_EQ(pf.boxes.size(), 1u);
  }
}

// Blanks around the number and a leading '+' are accepted. The range is exactly that of a signed
// 32-bit value, so 2147483648 is refused. Empty records, letters, decimals, trailing letters, two
// signs, a blank after the sign and hexadecimal are all refused.
INSTANTIATE_TEST_SUITE_P(
    Records, NumberRecordTest,
    testing::Values(NumberCase{"150", 150}, NumberCase{" +7\t", 7}, NumberCase{"-3", -3},
                    NumberCase{"2147483647", INT32_MAX}, NumberCase{"-2147483648", INT32_MIN},
                    NumberCase{"2147483648", std::nullopt}, NumberCase{"", std::nullopt},
                    NumberCase{"abc", std::nullopt}, NumberCase{"1.5", std::nullopt},
                    NumberCase{"12a", std::nullopt}, NumberCase{"+-1", std::nullopt},
                    NumberCase{"- 1", std::nullopt}, NumberCase{"0x10", std::nullopt}));

// ---- Stage names and weapons ----

TEST_F(DataFileTest, NamesAndWeaponsFillTheTablesAndEndTheWeaponListAtAnEmptyName) {
  // These preset values show that slots past the end of the list keep what they held before the
  // load.
  g.s.WeaponPowers[3] = 99;
  g.s.WeaponNames[4] = "older";
  LoadNamesAndWeapons(g);
  EXPECT_EQ(g.s.StageNames[0], "月の裏側★");
  EXPECT_EQ(g.s.StageNames[1], "彗星街道～");
  EXPECT_EQ(g.s.StageTimes[0], 150);
  EXPECT_EQ(g.s.StageNames[10], "夜の裏側");
  EXPECT_EQ(g.s.StageTimes[10], -300);
  EXPECT_EQ(g.s.WeaponNames[0], "木の棒");
  EXPECT_EQ(g.s.WeaponPowers[1], -5);
  EXPECT_EQ(g.s.WeaponNames[2], "★の杖");
  EXPECT_EQ(g.s.WeaponPowers[2], 32767);
  // The empty name that ends the list is stored in its slot, but the power in that slot is left as
  // it was.
  EXPECT_EQ(g.s.WeaponNames[3], "");
  EXPECT_EQ(g.s.WeaponPowers[3], 99);
  EXPECT_EQ(g.s.WeaponNames[4], "older");

  const auto names = g.s.StageNames;
  const auto powers = g.s.WeaponPowers;
  // A second load must give the same tables, so loading again, as LoadGame does, changes nothing.
  LoadNamesAndWeapons(g);
  EXPECT_EQ(g.s.StageNames, names);
  EXPECT_EQ(g.s.WeaponPowers, powers);
  EXPECT_TRUE(pf.boxes.empty());
}

TEST(WeaponFile, TrailingLineEndEndsTheListAndNoMoreThan256AreRead) {
  fs::path base = FreshFolder();
  WriteBytes(base / "dat" / "STnam.dat", "\"" + StageNamesText() + "\"");
  FakePlatform pf(base);
  Game g(pf);

  // The "\r\n" after the last power makes one more, empty, record that ends the list and
  // overwrites slot 2 with "".
  WriteBytes(base / "dat" / "Weapon.dat", "\"A\r\n1\r\nB\r\n2\r\n\"");
  g.s.WeaponNames[2] = "stale";
  LoadNamesAndWeapons(g);
  EXPECT_EQ(g.s.WeaponNames[1], "B");
  EXPECT_EQ(g.s.WeaponNames[2], "");

  std::string many;
  for (int k = 0; k < 300; ++k) many += fmt::format("W{}\r\n{}\r\n", k, k);
  WriteBytes(base / "dat" / "Weapon.dat", "\"" + many + "\"");
  LoadNamesAndWeapons(g);
  // From 300 entries only the first 256 are read (slots 0 to 255), and no box reports the rest.
  EXPECT_EQ(g.s.WeaponNames[255], "W255");
  EXPECT_EQ(g.s.WeaponPowers[255], 255);
  EXPECT_TRUE(pf.boxes.empty());
}

// ---- Enemy files and pictures ----

TEST_F(DataFileTest, EnemyFileFillsSevenRowsAndLoadsTheirPictures) {
  g.s.StageNo = 10;
  // The stage number picks both the enemy file and the e<stage>_ prefix of the picture names.
  LoadEnemyFile(g);
  EXPECT_EQ(g.s.EnemyNames[0], "つき10");
  EXPECT_EQ(g.s.EnemyNames[6], "王10");
  EXPECT_EQ(g.s.EnemyLevels[3], 4);
  EXPECT_EQ(g.s.EnemyExps[5], 500000);
  EXPECT_EQ(g.s.EnemyStardusts[2], -2);
  EXPECT_EQ(g.s.EnemyMaxHPs[6], INT32_MAX);
  EXPECT_EQ(g.s.EnemyMaxMPs[4], 4);
  EXPECT_EQ(g.s.EnemyAttacks[6], -32768);
  for (int i = 0; i < 5; ++i) {
    const Picture& p = g.f.PicENM[i]->picture;
    EXPECT_EQ(p.name, fmt::format("e10_{}.bmp", i));
    // The fixture bitmaps are sized so that each picture's width and height show which file was
    // read.
    EXPECT_EQ(p.width, i + 1);
    EXPECT_EQ(p.height, 2);
  }
  EXPECT_EQ(g.f.PicSTAR->picture.name, "e10_star.bmp");
  EXPECT_EQ(g.f.PicSTAR->picture.height, 3);
  EXPECT_EQ(g.f.PicBoss->picture.name, "e10_boss.bmp");
  EXPECT_EQ(g.f.PicBoss->picture.width, 7);
  EXPECT_TRUE(pf.boxes.empty());
}

TEST_F(DataFileTest, EnemyFileWithoutFinalLineEndIsReadAlike) {
  g.s.StageNo = 4;
  LoadEnemyFile(g);
  EXPECT_EQ(g.s.EnemyNames[6], "王4");
  EXPECT_EQ(g.s.EnemyAttacks[6], -32768);
  // Stage 4 has no boss bitmap; a missing picture loads as an empty Picture and shows no box.
  EXPECT_TRUE(g.f.PicBoss->picture.empty());
  EXPECT_TRUE(pf.boxes.empty());
}

// ---- Bitmap headers ----

std::string Little(std::uint32_t v, int bytes) {
  std::string s;
  // Little-endian: the low byte comes first, so Little(258, 2) is "\x02\x01".
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

std::string InfoBitmap(std::int32_t w, std::int32_t h) {
  // A 14-byte file header ("BM", file size, reserved, pixel offset 54) followed by a 40-byte info
  // header whose width and height are signed, with 24 zero bytes for its last fields; 54 bytes in
  // all and no pixels.
  return "BM" + Little(70, 4) + Little(0, 4) + Little(54, 4) + Little(40, 4) +
         Little(static_cast<std::uint32_t>(w), 4) + Little(static_cast<std::uint32_t>(h), 4) +
         Little(1, 2) + Little(24, 2) + std::string(24, '\0');
}

struct PictureCase {
  std::string name;
  std::optional<std::string> bytes;  // nothing: no file
  int width, height;                 // 0, 0: an empty picture
};

class ReadPictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(ReadPictureTest, ReadsTheSizeOrGivesAnEmptyPicture) {
  const PictureCase& c = GetParam();
  fs::path file = FreshFolder() / "p.bmp";
  // With no bytes no file is written, which makes the "missing" case.
  if (c.bytes) WriteBytes(file, *c.bytes);
  Picture p = ReadPicture(file, "p.bmp");
  // A width of 0 in the case marks the picture that must come back empty; no case expects a real
  // width of 0.
  if (c.width == 0) {
    EXPECT_TRUE(p.empty());
  } else {
    EXPECT_EQ(p.name, "p.bmp");
    EXPECT_EQ(p.path, file.string());
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
  }
}

// A negative height marks a top-down bitmap and is read as its size (-9 gives 9). The 12-byte core
// header has 16-bit sizes, so 65535 is its largest width. A bad magic, a header cut at 20 bytes, a
// core header cut after one width byte (19 bytes), an unknown header size of 13, a zero width and
// an INT32_MIN height (which has no positive counterpart) all give an empty picture.
INSTANTIATE_TEST_SUITE_P(
    Headers, ReadPictureTest,
    testing::Values(
        PictureCase{"info", InfoBitmap(320, 240), 320, 240},
        PictureCase{"top_down", InfoBitmap(16, -9), 16, 9},
        PictureCase{"core", "BM" + Little(30, 4) + Little(0, 4) + Little(26, 4) + Little(12, 4) +
                                Little(65535, 2) + Little(3, 2) + Little(1, 2) + Little(24, 2),
                    65535, 3},
        PictureCase{"missing", std::nullopt, 0, 0},
        PictureCase{"empty_file", "", 0, 0},
        PictureCase{"not_bm", "XY" + InfoBitmap(8, 8).substr(2), 0, 0},
        PictureCase{"cut_in_header", InfoBitmap(8, 8).substr(0, 20), 0, 0},
        PictureCase{"cut_core", InfoBitmap(8, 8).substr(0, 14) + Little(12, 4) + "\x08", 0, 0},
        PictureCase{"unknown_header", "BM" + std::string(12, '\0') + Little(13, 4) + std::string(12, '\0'), 0, 0},
        PictureCase{"zero_width", InfoBitmap(0, 8), 0, 0},
        PictureCase{"lowest_height", InfoBitmap(8, INT32_MIN), 0, 0}),
    [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace np
