// The English edition's catalogue: every text says the same values as its Japanese, fits where
// the game writes it, and each edition speaks its own words.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <span>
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

// The same values in the same number, the English free to number them to reorder them.
void ExpectSameValues(const CatalogueEntry& e) {
  const auto japanese = Placeholders(e.japanese);
  auto english = Placeholders(e.english);
  ASSERT_EQ(english.size(), japanese.size());
  if (std::any_of(english.begin(), english.end(), [](auto& p) { return p != "{}"; })) {
    std::sort(english.begin(), english.end());
    for (std::size_t i = 0; i < english.size(); ++i)
      EXPECT_EQ(english[i], "{" + std::to_string(i) + "}");
  }
}

TEST(Catalogue, EachTextOnceWithTheSameValues) {
  std::set<std::string_view> seen;
  using Table = std::span<const CatalogueEntry>;
  for (Table table : {Table(kCatalogueEntries), Table(kWindowTexts)}) {
    for (const CatalogueEntry& e : table) {
      SCOPED_TRACE(std::string(e.japanese));
      EXPECT_TRUE(seen.insert(e.japanese).second) << "said twice";
      EXPECT_EQ(e.english.empty(), e.japanese.empty());
      ExpectSameValues(e);
    }
  }
}

TEST(Catalogue, LogLinesAndCaptionsFitTheLog) {
  for (const CatalogueEntry& e : kCatalogueEntries) {
    SCOPED_TRACE(std::string(e.japanese));
    // With an eight-character name or number in each place.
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
