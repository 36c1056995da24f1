// The game's own texts in the edition being played. Every text the program writes (log lines,
// banners, boxes, captions, menus, help) is written in the code as the Japanese edition has
// it; the English edition finds its words in the catalogue under that Japanese text.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "core/catalogue.h"
#include "core/catalogue_window.h"
#include "core/game.h"

namespace np {

// A text of the program. Made from a string literal at compile time, when its English words
// are looked up: a text the catalogue lacks does not build.
class Key {
 public:
  consteval Key(const char* japanese) : japanese_(japanese), english_(EnglishOf(japanese)) {}

  constexpr std::string_view Japanese() const { return japanese_; }
  constexpr std::string_view English() const { return english_; }

 private:
  static consteval std::string_view EnglishOf(std::string_view japanese) {
    for (const CatalogueEntry& e : kCatalogueEntries) {
      if (e.japanese == japanese) return e.english;
    }
    for (const CatalogueEntry& e : kWindowTexts) {
      if (e.japanese == japanese) return e.english;
    }
    NoEnglishTextInTheCatalogue();  // not a constant expression: the build stops here
    return {};
  }
  static void NoEnglishTextInTheCatalogue() {}

  std::string_view japanese_;
  std::string_view english_;
};

// The text in the language of the game being played.
constexpr std::string_view Text(Language language, Key key) {
  return language == Language::English ? key.English() : key.Japanese();
}

// The text, or the format filled with `args`, in `language`. A format's English may take its
// values in another order ("{1} ... {0}").
template <class... Args>
std::string Say(Language language, Key key, const Args&... args) {
  const std::string_view text = Text(language, key);
  if constexpr (sizeof...(Args) == 0) {
    return std::string(text);
  } else {
    return fmt::format(fmt::runtime(text), args...);
  }
}

// The same in the language of the game being played.
template <class... Args>
std::string Say(const Game& g, Key key, const Args&... args) {
  return Say(g.language, key, args...);
}

// The names every edition writes in many texts.
inline constexpr Key kHero = "スターダスト";
inline constexpr Key kGameTitle = "ノックターン★ペタル";
// A line with the hero's name in its place ({}), or a line that has no place for it.
inline std::string HeroLine(const Game& g, Key line) { return Say(g, line, Say(g, kHero)); }

// The caption of boxes that name no caption of their own.
inline constexpr const char* kAppTitle = "n_petl";

}  // namespace np
