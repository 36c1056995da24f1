// The English edition's catalogue: every text says the same values as its Japanese, fits where
// the game writes it, and each edition speaks its own words.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/text.h"
#include "testing/fake_platform.h"

namespace np {
namespace {

// The values a format takes: each {} or {N}, in order of appearance.
std::vector<std::string> Placeholders(std::string_view text) {
  static const std::regex placeholder(R"(\{[0-9]*\})");
  std::vector<std::string> found;
  const std::string s(text);
  for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

// Texts shown in message boxes, which wrap, rather than in the log or a caption.
const std::set<std::string_view> kBoxTexts = {
    "セーブデータ改ざんの痕跡を確認しました。ゲームを終了します。",
    "予想外のエラーです。『エラー{}番』\r作成者に連絡して下さい。",
};

TEST(Catalogue, EachTextOnceWithTheSameValuesAndFittingTheLog) {
  std::set<std::string_view> seen;
  for (const CatalogueEntry& e : kCatalogueEntries) {
    SCOPED_TRACE(std::string(e.japanese));
    EXPECT_TRUE(seen.insert(e.japanese).second) << "said twice";
    EXPECT_EQ(e.english.empty(), e.japanese.empty());
    // The English may number its values to reorder them, but takes as many.
    const auto japanese = Placeholders(e.japanese);
    auto english = Placeholders(e.english);
    ASSERT_EQ(english.size(), japanese.size());
    if (std::any_of(english.begin(), english.end(), [](auto& p) { return p != "{}"; })) {
      std::sort(english.begin(), english.end());
      for (std::size_t i = 0; i < english.size(); ++i)
        EXPECT_EQ(english[i], "{" + std::to_string(i) + "}");
    }
    // A line of the log or a caption, with an eight-character name or number in each place.
    if (kBoxTexts.count(e.japanese)) continue;
    const std::string filled = std::regex_replace(std::string(e.english), std::regex(R"(\{[0-9]*\})"),
                                                  "Stardust");
    std::size_t start = 0;
    for (std::size_t end; (end = filled.find('\r', start)) != std::string::npos; start = end + 1)
      EXPECT_LE(end - start, 38u);
    EXPECT_LE(filled.size() - start, 38u);
  }
}

TEST(Catalogue, EachEditionSaysItsOwnWords) {
  test::FakePlatform platform;
  Game g(platform);
  EXPECT_EQ(Say(g, "{}に {} ダメージ！", "月ウサギ", 12), "月ウサギに 12 ダメージ！");
  EXPECT_EQ(HeroLine(g, "{}「だりー」"), "スターダスト「だりー」");
  g.language = Language::English;
  EXPECT_EQ(Say(g, "{}に {} ダメージ！", "Moon Rabbit", 12), "Moon Rabbit takes 12 damage!");
  EXPECT_EQ(HeroLine(g, "{}「だりー」"), "Stardust: Ugh, so tired.");
  EXPECT_EQ(HeroLine(g, "ひといき入れた。"), "Took a breather.") << "a line with no place for the name";
}

}  // namespace
}  // namespace np
