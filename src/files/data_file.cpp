// The text data files in dat/: one or two quoted texts each, cut into records at CR LF.
#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "core/file_ops.h"
#include "files/files.h"
#include "core/text.h"
#include "files/sjis.h"

namespace np {

namespace {

constexpr const char* kRecordEnd = "\r\n";
// Records are found by a 16-bit character counter, so no text may be longer.
constexpr std::size_t kLongestText = 32767;

[[noreturn]] void CannotRead(Game& g) {
  Box(g, Say(g, "データを読み込めません。"), kAppTitle, BoxButtons::Ok, BoxIcon::Critical);
  EndProgram(g, ExitStatus::DataUnreadable);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Reads one text from `content` at `pos` and moves `pos` past it and past the comma or line
// end that follows it. Nothing when the content ends before a text or inside its quotes.
std::optional<std::string> ReadText(std::string_view content, std::size_t& pos) {
  while (pos < content.size() && IsBlank(content[pos])) ++pos;
  if (pos >= content.size()) return std::nullopt;
  std::string_view text;
  if (content[pos] == '"') {
    std::size_t close = content.find('"', pos + 1);
    if (close == std::string_view::npos) return std::nullopt;
    text = content.substr(pos + 1, close - pos - 1);
    pos = close + 1;
  } else {
    text = content.substr(pos, content.find_first_of(",\r\n", pos) - pos);
    pos += text.size();
  }
  std::size_t end = content.find_first_of(",\r\n", pos);
  if (end == std::string_view::npos) {
    pos = content.size();
  } else if (content.substr(end, 2) == "\r\n") {
    pos = end + 2;
  } else {
    pos = end + 1;
  }
  return std::string(text);
}

// The texts of one data file, in order.
class DataFile {
 public:
  DataFile(Game& g, const std::string& name) : g_(g) {
    std::vector<unsigned char> bytes;
    const auto file = DataFolder(g) / name;
    if (g.pf.Files().Read(file, std::numeric_limits<std::size_t>::max(), bytes) != 0) {
      CannotRead(g);
    }
    auto text =
        DecodeSjis(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!text) CannotRead(g);
    content_ = std::move(*text);
  }

  std::string NextText() {
    auto text = ReadText(content_, pos_);
    if (!text || CharacterCount(*text) > kLongestText) CannotRead(g_);
    return std::move(*text);
  }

 private:
  Game& g_;
  std::string content_;
  std::size_t pos_ = 0;
};

// The next record of `text`; the file is unreadable when the text has run out.
std::string Record(Game& g, std::string& text) {
  if (text.empty()) CannotRead(g);
  return TakeToken(text, kRecordEnd);
}

// The next record as a decimal whole number of type T: an optional sign and digits, blanks
// around them allowed. Anything else, or a number T cannot hold, makes the file unreadable.
template <class T>
T NumberRecord(Game& g, std::string& text) {
  std::string record = Record(g, text);
  std::string_view digits = record;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!digits.empty() && blank(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && blank(digits.back())) digits.remove_suffix(1);
  if (digits.starts_with('+')) {
    digits.remove_prefix(1);
    if (digits.starts_with('-')) CannotRead(g);
  }
  T value{};
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size()) CannotRead(g);
  return value;
}

}  // namespace

std::string TakeToken(std::string& text, const std::string& separator) {
  if (separator.empty() || text.empty()) return "";
  std::size_t at = text.find(separator);
  std::string record;
  if (at == std::string::npos) {
    record.swap(text);
    return record;
  }
  record = text.substr(0, at);
  text.erase(0, at + separator.size());
  return record;
}

std::filesystem::path DataFolder(const Game& g) {
  const std::filesystem::path dat = g.pf.BaseFolder() / "dat";
  return g.language == Language::English ? dat / "en" : dat;
}

std::string ReadDataFile(Game& g, const std::string& name) {
  DataFile file(g, name);
  return file.NextText();
}

void LoadStageFile(Game& g) {
  DataFile file(g, fmt::format("stage{}.dat", g.s.StageNo));
  std::string opening = file.NextText();
  std::string boss = file.NextText();
  g.s.OpeningScript = std::move(opening);
  g.s.BossScript = std::move(boss);
}

void LoadNamesAndWeapons(Game& g) {
  std::string text = ReadDataFile(g, "STnam.dat");
  for (int i = 0; i < kStages; ++i) {
    g.s.StageNames[i] = Record(g, text);
    g.s.StageTimes[i] = NumberRecord<Long>(g, text);
  }
  text = ReadDataFile(g, "Weapon.dat");
  for (int k = 0; k < kWeapons; ++k) {
    g.s.WeaponNames[k] = TakeToken(text, kRecordEnd);
    if (g.s.WeaponNames[k].empty()) break;
    g.s.WeaponPowers[k] = NumberRecord<Integer>(g, text);
  }
}

void LoadEnemyFile(Game& g) {
  const int n = g.s.StageNo;
  std::string text = ReadDataFile(g, fmt::format("enemy{}.dat", n));
  for (int i = 0; i < kEnemySlots; ++i) {
    g.s.EnemyNames[i] = Record(g, text);
    g.s.EnemyLevels[i] = NumberRecord<Integer>(g, text);
    g.s.EnemyExps[i] = NumberRecord<Long>(g, text);
    g.s.EnemyStardusts[i] = NumberRecord<Long>(g, text);
    g.s.EnemyMaxHPs[i] = NumberRecord<Long>(g, text);
    g.s.EnemyMaxMPs[i] = NumberRecord<Long>(g, text);
    g.s.EnemyAttacks[i] = NumberRecord<Integer>(g, text);
    if (i < kOrdinaryEnemies) {
      LoadCG(g, *g.f.PicENM[i], fmt::format("e{}_{}.bmp", n, i));
    } else if (i == kStarEnemySlot) {
      LoadCG(g, *g.f.PicSTAR, fmt::format("e{}_star.bmp", n));
    } else {
      LoadCG(g, *g.f.PicBoss, fmt::format("e{}_boss.bmp", n));
    }
  }
}

}  // namespace np
