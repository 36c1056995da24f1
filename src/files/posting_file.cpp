// 投稿データ.txt: a 120-character summary of the hero with one score, for the player to post.
#include <fmt/format.h>

#include <cstdint>
#include <limits>
#include <optional>

#include "core/output.h"
#include "files/files.h"
#include "files/save_file.h"
#include "files/sjis.h"

namespace np {

namespace {

constexpr std::size_t kPostingLength = 120;

// The score in 32-bit arithmetic; nothing when a product or a partial sum leaves that range.
std::optional<Long> Score(const GameState& s) {
  // Each row pairs a figure with its weight, e.g. Level 5 adds 60 and 3 stars dropped add 3000.
  const std::int64_t terms[][2] = {
      {s.Level, 12},       {s.WeaponPowers[s.WeaponNo], 20}, {s.MaxHP, 4},
      {s.MaxMP, 12},       {s.StarsDropped, 1000},           {s.LightYears, 10},
  };
  auto fits = [](std::int64_t v) {
    return v >= std::numeric_limits<Long>::min() && v <= std::numeric_limits<Long>::max();
  };
  std::int64_t score = 0;
  for (const auto& term : terms) {
    // Products are computed in 64 bits, where these operands cannot overflow, and are then tested
    // against the 32-bit range together with the new running sum.
    const std::int64_t product = term[0] * term[1];
    if (!fits(product) || !fits(score + product)) return std::nullopt;
    score += product;
  }
  return static_cast<Long>(score);
}

}  // namespace

void WritePostingFile(Game& g, FileOps& ops) {
  const GameState& s = g.s;
  std::optional<Long> score = Score(s);
  // The message is only shown; writing goes on, and the score prints as 0.
  if (!score) UnexpectedError(g, kErrOverflow);
  std::string text = fmt::format(
      "\r★ノックターンペタルデータ\rLV：{}\r武器：{}  >>攻撃力{}\r星屑：{}Ｐｓ．\r"
      "堕とした星：{}コ\rstage{}\r{}光年走破\r\r得点：{}点\r",
      s.Level, s.WeaponNames[s.WeaponNo], s.WeaponPowers[s.WeaponNo], s.Stardust,
      s.StarsDropped, StageText(s.StageNo), s.LightYears, score.value_or(0));
  // The text is cut to 120 characters and then padded with spaces to exactly 120. Both counts are
  // in characters, not bytes, so the encoded file's byte length can differ.
  text.resize(LeftCharacters(text, kPostingLength).size());
  text.append(kPostingLength - CharacterCount(text), ' ');

  // Any character with no CP932 form becomes '?' instead of stopping the write.
  const std::string bytes = EncodeSjisLossy(text);
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  if (int error = ReplaceFile(ops, g.pf.SaveFolder() / kPostingFileName, {data, bytes.size()})) {
    UnexpectedError(g, ErrorNumber(error));
  }
}

void WritePostingFile(Game& g) { WritePostingFile(g, g.pf.Files()); }

}  // namespace np
