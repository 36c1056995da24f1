// save.dat and the posting file: their bytes, the checks on loading, and writes that fail.
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "core/file_ops.h"
#include "files/files.h"
#include "files/save_file.h"
#include "files/sjis.h"
#include "journey/journey.h"
#include "testing/fake_platform.h"

namespace np {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Fixture folder from the build-defined N_PETL_FIXTURES; the data files come from here, while
// saves go to SavePlatform's own folder.
const fs::path kFixture = fs::path(N_PETL_FIXTURES) / "files_data";

// Reads the data files from the fixture and writes saves into a folder of the running test.
class SavePlatform : public test::FakePlatform {
 public:
  // Rooting the base at the fixture lets LoadGame read the data tables again, while SaveFolder
  // sends every write to a temporary folder for this test.
  SavePlatform() : FakePlatform(kFixture) {
    const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = fmt::format("{}.{}.{}", t->test_suite_name(), t->name(), getpid());
    // Parameterized names contain '/', which would otherwise nest folders.
    std::replace(name.begin(), name.end(), '/', '_');
    folder = fs::path(testing::TempDir()) / "n_petl_saves" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  fs::path SaveFolder() const override { return folder; }
  // Public so that a test can point it elsewhere after construction, as the "plain" test does.
  fs::path folder;
};

Bytes ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const Bytes& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The hero of the worked example: check value 139.
void SetExampleHero(GameState& s) {
  // The 24 counted values add up to the check value: 1 + 100 + 10 + 1 + 5 = 117 from the figures,
  // plus 22 from panel stock 1 to 15, gives 139. PanelStock[0] is not counted.
  s.Level = 1;
  s.Exp = 0;
  s.MaxHP = 100;
  s.MaxMP = 10;
  s.WeaponNo = 0;
  s.StageNo = 1;
  s.Stardust = 0;
  s.StarsDropped = 5;
  s.LightYears = 0;
  s.PanelStock = {0, 5, 5, 2, 1, 1, 1, 2, 5, 0, 0, 0, 0, 0, 0, 0};
}

Bytes ExampleBytes() {
  GameState s;
  SetExampleHero(s);
  Long sum = 0;
  // SaveBytes gives no bytes when it fails; value() makes such a failure stop the test. `sum`
  // receives the check value.
  return SaveBytes(s, sum).value();
}

// Where each of the 24 counted values lies: its type code's offset, its size and its code.
struct Field {
  std::size_t offset;
  std::size_t size;
  unsigned code;
};

std::vector<Field> Fields() {
  // The file starts with the 10-byte marker. Each value follows a two-byte type code: 2 for a
  // 2-byte value, 3 for 4 bytes, 17 for 1 byte. For example, Level's code is at 10 and its value
  // at 12-13, and WeaponNo's code is at 32 and its value at 34.
  std::vector<Field> fields = {{10, 2, 2},  {14, 4, 3},  {20, 4, 3},  {26, 4, 3}, {32, 1, 17},
                               {35, 1, 17}, {38, 4, 3},  {44, 2, 2},  {48, 4, 3}};
  // Panel stock 1 to 15, four bytes apiece (code and value), from offset 54 to 113. The check
  // value follows at 114-117, making 118 bytes.
  for (std::size_t k = 1; k <= 15; ++k) fields.push_back({54 + 4 * (k - 1), 2, 2});
  return fields;
}

const char* const kTamper = "セーブデータ改ざんの痕跡を確認しました。ゲームを終了します。";

std::string Unexpected(int number) {
  // Error messages differ only in their number; the save and write tests compare against this
  // text.
  return fmt::format("予想外のエラーです。『エラー{}番』\r作成者に連絡して下さい。", number);
}

// ---- The bytes of a save ----

TEST(SaveBytes, WorkedExampleIsWrittenByteForByte) {
  SavePlatform pf;
  Game g(pf);
  SetExampleHero(g.s);
  SaveGame(g);
  EXPECT_TRUE(pf.boxes.empty());
  EXPECT_EQ(g.s.SaveCheckSum, 139);

  const Bytes file = ReadBytes(pf.folder / "save.dat");
  ASSERT_EQ(file.size(), 118u);
  // The marker, then Level (code 2, value 1), Exp (code 3, value 0) and MaxHP (code 3, value 100),
  // every value low byte first.
  const Bytes start = {'N', 'P', '_', 's', 'a', 'v', 'e', 'D', 'A', 'T', 2, 0, 1, 0,
                       3,   0,   0,   0,   0,   0,   3,   0,   100, 0,   0, 0};
  EXPECT_TRUE(std::equal(start.begin(), start.end(), file.begin()));
  for (const Field& f : Fields()) {
    EXPECT_EQ(file[f.offset], f.code) << "type code at " << f.offset;
    EXPECT_EQ(file[f.offset + 1], 0) << "type code at " << f.offset;
  }
  EXPECT_EQ(file[34], 0);   // WeaponNo
  EXPECT_EQ(file[37], 1);   // StageNo
  EXPECT_EQ(file[56], 5);   // PanelStock(1)
  EXPECT_EQ(file[84], 5);   // PanelStock(8)
  const Bytes check = {139, 0, 0, 0};
  EXPECT_TRUE(std::equal(check.begin(), check.end(), file.begin() + 114));
  // The new save is written to save.dat.tmp first and renamed, so no temporary file may remain
  // after success.
  EXPECT_FALSE(fs::exists(pf.folder / "save.dat.tmp"));
}

TEST(SaveBytes, LargeAndNegativeValuesComeBackUnchanged) {
  GameState s;
  s.Level = 9999;
  s.Exp = 99;
  s.MaxHP = 123456789;
  s.MaxMP = 70000;
  s.WeaponNo = 255;
  s.StageNo = 10;
  s.Stardust = 99999999;
  s.StarsDropped = 9999;
  s.LightYears = 99999999;
  for (int k = 1; k <= 15; ++k) s.PanelStock[k] = static_cast<Integer>(k * 1000);
  Long sum = 0;
  const Bytes bytes = SaveBytes(s, sum).value();
  // The second argument is what the weapon number is checked against; with 256, weapon 255 is
  // accepted.
  const SaveReading r = ParseSave(bytes, 256);
  ASSERT_EQ(r.verdict, SaveVerdict::Good);
  EXPECT_EQ(r.game.Level, 9999);
  EXPECT_EQ(r.game.MaxHP, 123456789);
  EXPECT_EQ(r.game.WeaponNo, 255);
  EXPECT_EQ(r.game.StageNo, 10);
  EXPECT_EQ(r.game.LightYears, 99999999);
  EXPECT_EQ(r.game.PanelStock, s.PanelStock);
  EXPECT_EQ(r.game.CheckSum, sum);

  // Negative figures are written as the game holds them, and refused when read back.
  s.PanelStock[3] = -2;
  const Bytes negative = SaveBytes(s, sum).value();
  // Panel stock 3's code is at 54 + 8 = 62, so its value is at 64-65; -2 as 16 bits is FE FF.
  EXPECT_EQ(negative[64], 0xFE);
  EXPECT_EQ(negative[65], 0xFF);
  EXPECT_EQ(ParseSave(negative, 256).verdict, SaveVerdict::Tampered);
}

TEST(SaveBytes, SumBeyond32BitsSavesNothingAndSaysSo) {
  SavePlatform pf;
  Game g(pf);
  SetExampleHero(g.s);
  SaveGame(g);
  const Bytes old = ReadBytes(pf.folder / "save.dat");
  // INT32_MAX plus the other 139 passes the signed 32-bit range, so SaveBytes fails with error 6.
  g.s.Exp = INT32_MAX;
  SaveGame(g);
  ASSERT_EQ(pf.boxes.size(), 1u);
  EXPECT_EQ(pf.boxes[0].text, Unexpected(6));
  EXPECT_EQ(pf.boxes[0].caption, "n_petl");
  EXPECT_EQ(pf.boxes[0].icon, BoxIcon::Critical);
  // A failed save leaves the previous file byte for byte as it was.
  EXPECT_EQ(ReadBytes(pf.folder / "save.dat"), old);
}

// ---- Loading ----

// Error75: save.dat is a folder or a named pipe (refused without waiting on the pipe).
enum class Outcome { Silent, Tamper, Loaded, Error75 };

struct LoadCase {
  std::string name;
  std::optional<Bytes> file;  // nothing: no save.dat
  Outcome outcome;
  // 99 is past the 24 figures and so means that no figure was raised.
  std::size_t changed = 0;    // Loaded: which counted value was raised by one (in file order)
};

Bytes Changed(Bytes b, std::size_t at, int by) {
  // Adding wraps within the byte, so a change never carries into the next byte.
  b[at] = static_cast<unsigned char>(b[at] + by);
  return b;
}

// Sets one counted value (and, when `adjust`, the check value to match) in the example save.
Bytes WithValue(std::size_t field, std::int64_t value, bool adjust = true) {
  Bytes b = ExampleBytes();
  const Field f = Fields()[field];
  std::int64_t old = 0;
  // Reads the old value low byte first from after its type code, then sign-extends 2- and 4-byte
  // values. One-byte fields stay unsigned.
  for (std::size_t i = f.size; i-- > 0;) old = (old << 8) | b[f.offset + 2 + i];
  if (f.size == 2) old = static_cast<std::int16_t>(old);
  if (f.size == 4) old = static_cast<std::int32_t>(old);
  for (std::size_t i = 0; i < f.size; ++i) {
    b[f.offset + 2 + i] = static_cast<unsigned char>(static_cast<std::uint64_t>(value) >> (8 * i));
  }
  if (adjust) {
    // The check is the plain sum of the values, so it moves by value - old; for StageNo 1 → 11 it
    // becomes 149. With the check matching, only the range check can refuse the save. The uint32
    // cast keeps negative values' checks in 32 bits.
    const auto check = static_cast<std::uint32_t>(139 + value - old);
    for (std::size_t i = 0; i < 4; ++i) b[114 + i] = static_cast<unsigned char>(check >> (8 * i));
  }
  return b;
}

std::vector<LoadCase> LoadCases() {
  const Bytes good = ExampleBytes();
  std::vector<LoadCase> cases = {
      {"no_file", std::nullopt, Outcome::Silent},
      {"empty_file", Bytes{}, Outcome::Silent},
      {"marker_only_in_part", Bytes(good.begin(), good.begin() + 9), Outcome::Silent},
      {"lower_case_marker", Changed(good, 3, 'S' - 's'), Outcome::Silent},
      {"one_byte_more", [&] { Bytes b = good; b.push_back(0); return b; }(), Outcome::Tamper},
      {"much_longer", [&] { Bytes b = good; b.resize(100000, 'x'); return b; }(), Outcome::Tamper},
      {"untouched", good, Outcome::Loaded, 99},
      {"stage_above_10", WithValue(5, 11), Outcome::Tamper},
      {"weapon_past_the_list", WithValue(4, 3), Outcome::Tamper},
      {"level_0", WithValue(0, 0), Outcome::Tamper},
      {"level_above_cap", WithValue(0, 10000), Outcome::Tamper},
      {"negative_exp", WithValue(1, -1), Outcome::Tamper},
      {"negative_max_hp", WithValue(2, -100), Outcome::Tamper},
      {"negative_stardust", WithValue(6, -1), Outcome::Tamper},
      {"stardust_above_cap", WithValue(6, 100000000), Outcome::Tamper},
      {"stars_above_cap", WithValue(7, 10000), Outcome::Tamper},
      {"distance_above_cap", WithValue(8, 100000000), Outcome::Tamper},
      {"negative_panel_stock", WithValue(9, -1), Outcome::Tamper},
      {"sum_beyond_32_bits", WithValue(1, INT32_MAX, false), Outcome::Tamper},
      {"save_is_a_folder", std::nullopt, Outcome::Error75},
      {"save_is_a_pipe", std::nullopt, Outcome::Error75},
  };
  for (std::size_t i = 0; i < 10; ++i) {
    cases.push_back({fmt::format("marker_byte_{}", i), Changed(good, i, 1), Outcome::Silent});
  }
  // Any length from 10 (a whole marker) up to 117 is a cut save and counts as tampering.
  for (std::size_t n = 10; n < 118; ++n) {
    cases.push_back({fmt::format("cut_at_{}", n), Bytes(good.begin(), good.begin() + n),
                     Outcome::Tamper});
  }
  const std::vector<Field> fields = Fields();
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::size_t value = fields[k].offset + 2;
    cases.push_back({fmt::format("value_{}_changed", k), Changed(good, value, 1), Outcome::Tamper});
    // Raising a value and the check value's low byte together keeps them in step, so the save
    // loads with that one figure one higher.
    cases.push_back({fmt::format("value_{}_and_check_changed", k),
                     Changed(Changed(good, value, 1), 114, 1), Outcome::Loaded, k});
    // Each value must carry its own type code; any other of these codes is tampering.
    for (unsigned code : {0u, 2u, 3u, 17u, 18u}) {
      if (code == fields[k].code) continue;
      Bytes b = good;
      b[fields[k].offset] = static_cast<unsigned char>(code);
      cases.push_back({fmt::format("value_{}_type_code_{}", k, code), b, Outcome::Tamper});
    }
  }
  cases.push_back({"check_value_changed", Changed(good, 114, 1), Outcome::Tamper});
  // The high byte of the check is compared too, so all 32 bits of the check count.
  cases.push_back({"check_value_high_byte", Changed(good, 117, 1), Outcome::Tamper});
  return cases;
}

// The saved figures of a game state, in file order.
std::vector<std::int64_t> Figures(const GameState& s) {
  std::vector<std::int64_t> v = {s.Level,    s.Exp,      s.MaxHP,        s.MaxMP,     s.WeaponNo,
                                 s.StageNo,  s.Stardust, s.StarsDropped, s.LightYears};
  for (int k = 1; k <= 15; ++k) v.push_back(s.PanelStock[k]);
  return v;
}

class LoadGameTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadGameTest, LoadsOnlyAGoodSave) {
  const LoadCase& c = GetParam();
  SavePlatform pf;
  Game g(pf);
  const fs::path file = pf.folder / "save.dat";
  if (c.name == "save_is_a_pipe") {
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  } else if (c.outcome == Outcome::Error75) {
    fs::create_directories(file);
  } else if (c.file) {
    WriteBytes(file, *c.file);
  }
  // A hero unlike the saved one, so that any value that leaks in shows.
  g.s.Level = 77;
  g.s.Exp = 7;
  g.s.StageNo = 7;
  // Three names, so that the weapon list has a known length for the load.
  g.s.WeaponNames = {"A", "B", "C"};
  const std::vector<std::int64_t> before = Figures(g.s);

  if (c.outcome == Outcome::Tamper) {
    // A tampered save ends the program by throwing ProgramEnd after the box.
    EXPECT_THROW(LoadGame(g), ProgramEnd);
    ASSERT_EQ(pf.boxes.size(), 1u);
    EXPECT_EQ(pf.boxes[0].text, kTamper);
    EXPECT_EQ(pf.boxes[0].caption, "n_petl");
    EXPECT_EQ(pf.boxes[0].icon, BoxIcon::Critical);
    EXPECT_TRUE(pf.quit);
    EXPECT_EQ(pf.exitStatus, ExitStatus::SaveTampered);
    // No figure from a refused save may reach the game state, not even the values read before the
    // fault was found.
    EXPECT_EQ(Figures(g.s), before);
    return;
  }
  LoadGame(g);
  if (c.outcome == Outcome::Silent || c.outcome == Outcome::Error75) {
    if (c.outcome == Outcome::Silent) {
      EXPECT_TRUE(pf.boxes.empty());
    } else {
      ASSERT_EQ(pf.boxes.size(), 1u);
      EXPECT_EQ(pf.boxes[0].text, Unexpected(75));
    }
    EXPECT_EQ(Figures(g.s), before);
    // Loading never deletes save.dat and never creates one when there was none.
    EXPECT_EQ(fs::exists(file), c.file.has_value() || c.outcome == Outcome::Error75);
    return;
  }
  ASSERT_FALSE(pf.boxes.empty());
  EXPECT_EQ(pf.boxes[0].text, "ロードしました。");
  EXPECT_EQ(pf.boxes[0].caption, "ロード完了");
  EXPECT_EQ(pf.boxes[0].icon, BoxIcon::None);
  GameState expected;
  SetExampleHero(expected);
  std::vector<std::int64_t> figures = Figures(expected);
  if (c.changed < figures.size()) ++figures[c.changed];
  EXPECT_EQ(Figures(g.s), figures);
  // The check value read from the file is kept, so raising one figure gives 140.
  EXPECT_EQ(g.s.SaveCheckSum, c.changed < figures.size() ? 140 : 139);
  EXPECT_FALSE(g.ended);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadGameTest, testing::ValuesIn(LoadCases()),
                         [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

TEST(LoadGame, ResumesAtTheSavedStageAfterSettingUpAgain) {
  SavePlatform pf;
  Game g(pf);
  SetExampleHero(g.s);
  g.s.StageNo = 4;
  g.s.WeaponNo = 2;
  g.s.WeaponPowers[2] = 5;
  SaveGame(g);

  // The fresh state shows that LoadGame itself reads the stage names, stage texts and times again.
  g.s = GameState{};
  g.s.WeaponNames = {"x", "y", "z"};
  g.s.LoadedFromSave = 1;
  LoadGame(g);
  EXPECT_EQ(g.s.StageNo, 4);
  EXPECT_EQ(g.s.LoadedFromSave, 0);
  EXPECT_EQ(g.s.StageNames[0], "月の裏側★");  // the tables were read again
  EXPECT_EQ(g.s.BossScript, "ボス4\r\n");
  EXPECT_EQ(g.s.TimeLeft, 190);
  // The weapon powers are not saved: the attack comes from the power in the fixture's Weapon.dat
  // that was read again, not from the 5 set before saving.
  EXPECT_EQ(g.s.Attack, 32767);
  // A load at an ordinary stage shows only the "loaded" box.
  ASSERT_EQ(pf.boxes.size(), 1u);
}

TEST(LoadGame, AnotherStageIsOfferedAndNoGoesToStageNine) {
  for (BoxAnswer answer : {BoxAnswer::Yes, BoxAnswer::No}) {
    SavePlatform pf;
    Game g(pf);
    SetExampleHero(g.s);
    g.s.StageNo = 10;
    SaveGame(g);
    g.s.WeaponNames[0] = "x";
    pf.answers.push_back(answer);
    LoadGame(g);
    ASSERT_EQ(pf.boxes.size(), 2u);
    EXPECT_EQ(pf.boxes[0].text, "ロードしました。");
    // Only a stage 10 save asks this second question; answering No resumes at stage 9 with that
    // stage's boss text.
    EXPECT_EQ(pf.boxes[1].text, "Do you go to the another?");
    EXPECT_EQ(pf.boxes[1].caption, "ノックターン★ペタル");
    EXPECT_EQ(pf.boxes[1].buttons, BoxButtons::YesNo);
    EXPECT_EQ(pf.boxes[1].icon, BoxIcon::None);
    EXPECT_EQ(g.s.LoadedFromSave, 1);
    EXPECT_EQ(g.s.StageNo, answer == BoxAnswer::Yes ? 10 : 9);
    EXPECT_EQ(g.s.BossScript, answer == BoxAnswer::Yes ? "ボス・アナザー" : "ボス9\r\n");
  }
}

// ---- Writes that fail ----

enum class Step { Create, Write, Sync, Close, Rename };

// The system's files, with one step failing.
class FailingOps : public FileOps {
 public:
  FailingOps(Step step, int error) : step_(step), error_(error) {}
  int Create(const fs::path& file, int& handle) override {
    return Fail(Step::Create) ? error_ : FileOps::Create(file, handle);
  }
  int Write(int handle, std::span<const unsigned char> bytes) override {
    // Every override calls the real operation unless its own step is the one chosen to fail.
    if (!Fail(Step::Write)) return FileOps::Write(handle, bytes);
    // Half the bytes reach the file before the disk fills.
    FileOps::Write(handle, bytes.first(bytes.size() / 2));
    return error_;
  }
  int Sync(int handle) override { return Fail(Step::Sync) ? error_ : FileOps::Sync(handle); }
  int Close(int handle) override {
    // The handle is closed for real before the error is reported, so the failing case still
    // releases it.
    int closed = FileOps::Close(handle);
    return Fail(Step::Close) ? error_ : closed;
  }
  int Rename(const fs::path& from, const fs::path& to) override {
    return Fail(Step::Rename) ? error_ : FileOps::Rename(from, to);
  }

 private:
  bool Fail(Step step) const { return step == step_; }
  Step step_;
  int error_;
};

struct FailCase {
  Step step;
  int error;
  // The error number expected in the message.
  int number;
};

using WriteParam = std::tuple<FailCase, bool>;  // the failure; true: the posting file

class FailingWriteTest : public testing::TestWithParam<WriteParam> {};

TEST_P(FailingWriteTest, OldFileStaysWholeAndTheFailureIsShownOnce) {
  const auto& [c, posting] = GetParam();
  SavePlatform pf;
  Game g(pf);
  SetExampleHero(g.s);
  g.s.WeaponNames[0] = "杖";
  const fs::path file = pf.folder / (posting ? "投稿データ.txt" : "save.dat");
  const Bytes old = {'o', 'l', 'd'};
  WriteBytes(file, old);

  FailingOps ops(c.step, c.error);
  if (posting) {
    WritePostingFile(g, ops);
  } else {
    SaveGame(g, ops);
  }
  ASSERT_EQ(pf.boxes.size(), 1u);
  EXPECT_EQ(pf.boxes[0].text, Unexpected(c.number));
  EXPECT_EQ(pf.boxes[0].caption, "n_petl");
  EXPECT_EQ(pf.boxes[0].icon, BoxIcon::Critical);
  // Whatever step fails, the old file keeps its three bytes.
  EXPECT_EQ(ReadBytes(file), old);
  // Only the old file may remain in the folder, so the temporary file must be removed after the
  // failure.
  EXPECT_EQ(std::distance(fs::directory_iterator(pf.folder), fs::directory_iterator()), 1);
  // A failed write is reported, but the program goes on.
  EXPECT_FALSE(g.ended);
}

// errno maps to the message number: EACCES and EPERM give 70, EROFS and EIO give 75, ENOENT gives
// 53, ENOTDIR gives 76, and ENOSPC and EDQUOT give 61. Combining with Bool runs every failure for
// both save.dat and the posting file.
INSTANTIATE_TEST_SUITE_P(
    Steps, FailingWriteTest,
    testing::Combine(testing::Values(FailCase{Step::Create, EACCES, 70},
                                     FailCase{Step::Create, EPERM, 70},
                                     FailCase{Step::Create, EROFS, 75},
                                     FailCase{Step::Create, ENOENT, 53},
                                     FailCase{Step::Create, ENOTDIR, 76},
                                     FailCase{Step::Write, ENOSPC, 61},
                                     FailCase{Step::Write, EDQUOT, 61},
                                     FailCase{Step::Write, EIO, 75},
                                     FailCase{Step::Sync, EIO, 75},
                                     FailCase{Step::Sync, ENOSPC, 61},
                                     FailCase{Step::Close, EIO, 75},
                                     FailCase{Step::Rename, EACCES, 70},
                                     FailCase{Step::Rename, EROFS, 75}),
                     testing::Bool()));

TEST(FailingWrite, FolderThatIsAFileGivesPathNotFoundForBothFiles) {
  SavePlatform pf;
  Game g(pf);
  SetExampleHero(g.s);
  WriteBytes(pf.folder / "plain", {'x'});
  // The save folder now names a regular file, so creating either file under it fails with ENOTDIR.
  pf.folder /= "plain";
  SaveGame(g);
  WritePostingFile(g);
  ASSERT_EQ(pf.boxes.size(), 2u);
  EXPECT_EQ(pf.boxes[0].text, Unexpected(76));
  EXPECT_EQ(pf.boxes[1].text, Unexpected(76));
}

// A save that fails is not reported as saved: the game goes on as after answering No, with
// no posting file and the previous save as it was.
TEST(FailingWrite, SavePromptShowsTheErrorAndNoSavedBox) {
  SavePlatform pf;
  Game g(pf);
  SetExampleHero(g.s);
  WriteBytes(pf.folder / "save.dat", {'o', 'l', 'd'});
  // A directory with the temporary file's name makes creating it fail, which is reported as error
  // 75.
  fs::create_directories(pf.folder / "save.dat.tmp");  // where the new save would be written
  pf.answers.push_back(BoxAnswer::Yes);
  const Long checkSum = g.s.SaveCheckSum;
  SavePrompt(g);
  ASSERT_EQ(pf.boxes.size(), 2u);
  EXPECT_EQ(pf.boxes[0].text, "セーブしますか？");
  EXPECT_EQ(pf.boxes[1].text, Unexpected(75));
  EXPECT_EQ(ReadBytes(pf.folder / "save.dat"), (Bytes{'o', 'l', 'd'}));
  EXPECT_FALSE(fs::exists(pf.folder / "投稿データ.txt"));
  // The check value is left alone when the save fails, and the game is not left paused.
  EXPECT_EQ(g.s.SaveCheckSum, checkSum);
  EXPECT_EQ(g.s.Paused, 0);
}

// ---- The posting file ----

std::string PostingText(const fs::path& folder) {
  const Bytes bytes = ReadBytes(folder / "投稿データ.txt");
  // The posting file is Shift JIS; value() makes an undecodable file stop the test.
  return DecodeSjis(std::string(bytes.begin(), bytes.end())).value();
}

std::string Padded(std::string text) {
  // Pads by characters, not bytes, up to the fixed 120 characters of the posting text.
  return text.append(120 - CharacterCount(text), ' ');
}

class PostingFileTest : public testing::Test {
 protected:
  void SetUp() override {
    GameState& s = g.s;
    s.Level = 12;
    s.WeaponNo = 4;
    s.WeaponNames[4] = "月光のナイフ";
    s.WeaponPowers[4] = 50;
    s.MaxHP = 300;
    s.MaxMP = 40;
    s.Stardust = 777;
    s.StarsDropped = 20;
    s.StageNo = 3;
    s.LightYears = 12345;
  }
  SavePlatform pf;
  Game g{pf};
};

TEST_F(PostingFileTest, WorkedExampleFillsExactly120Characters) {
  WritePostingFile(g);
  EXPECT_TRUE(pf.boxes.empty());
  EXPECT_EQ(PostingText(pf.folder),
            Padded("\r★ノックターンペタルデータ\rLV：12\r武器：月光のナイフ  >>攻撃力50\r"
                   "星屑：777Ｐｓ．\r堕とした星：20コ\rstage3\r12345光年走破\r\r得点：146274点\r"));
  EXPECT_FALSE(fs::exists(pf.folder / "投稿データ.txt.tmp"));
}

TEST_F(PostingFileTest, AnotherStageAndAShorterSecondWrite) {
  // A 60-character name pushes the text past 120 characters, so it is cut before the score.
  g.s.WeaponNames[4] = std::string(60, 'W');
  WritePostingFile(g);
  const std::string first = PostingText(pf.folder);
  EXPECT_EQ(CharacterCount(first), 120u);
  EXPECT_EQ(first.find("得点"), std::string::npos);  // cut after the 120th character

  g.s.WeaponNames[4] = "杖";
  g.s.StageNo = 10;
  g.s.LightYears = -5;
  // The second, shorter text must replace the first entirely; stage 10 is written as "Another".
  WritePostingFile(g);
  EXPECT_EQ(PostingText(pf.folder),
            Padded("\r★ノックターンペタルデータ\rLV：12\r武器：杖  >>攻撃力50\r"
                   "星屑：777Ｐｓ．\r堕とした星：20コ\rstageAnother\r-5光年走破\r\r得点：22774点\r"));
}

TEST_F(PostingFileTest, ScoreBeyond32BitsIsReportedAndWrittenAsZero) {
  // With 536870912, four times MaxHP already passes INT32_MAX. With 536870911 the product fits,
  // but the total does not.
  for (Long maxHP : {536870912, 536870911}) {  // x 4 leaves the range / then the sum does
    pf.boxes.clear();
    g.s.MaxHP = maxHP;
    WritePostingFile(g);
    ASSERT_EQ(pf.boxes.size(), 1u);
    EXPECT_EQ(pf.boxes[0].text, Unexpected(6));
    // The file is still written, with 0 as the score, and the error box appears once for each
    // write.
    EXPECT_NE(PostingText(pf.folder).find("\r得点：0点\r"), std::string::npos);
  }
}

TEST_F(PostingFileTest, CharactersWithoutACodeBecomeQuestionMarks) {
  // The emoji has no Shift JIS code, so it is written as '?' without a box.
  g.s.WeaponNames[4] = "剣😀";
  WritePostingFile(g);
  EXPECT_NE(PostingText(pf.folder).find("武器：剣?  >>"), std::string::npos);
  EXPECT_TRUE(pf.boxes.empty());
}

}  // namespace
}  // namespace np
