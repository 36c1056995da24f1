/*
 * Names each GameState variable, reads it out as text and sets it from text, so a transcript or
 * test can inspect and change the running game by name. VisitFields is the single list that ties a
 * name to a variable, and PrintState, PrintVariable and SetVariable each walk it with a generic
 * lambda, acting only on entries whose name matches. Integers print as decimal numbers and strings
 * through Quote; setting parses with ParseInteger or ParseQuoted and checks the variable's width.
 * A variable missing from VisitFields cannot be reached by name at all.
 */
#include "state/state_fields.h"

#include <charconv>
#include <fmt/format.h>
#include <limits>
#include <optional>
#include <type_traits>

namespace np {
namespace {

// Calls f(name, variable) for every variable, in record order. Arrays pass their first index.
template <class F>
void VisitFields(GameState& s, F&& f) {
  // The hero's variables come first, in the same order as a save holds them.
  VisitHeroFields(static_cast<Hero&>(s), f);
  f("HP", s.HP);
  f("MP", s.MP);
  f("Attack", s.Attack);
  f("Tension", s.Tension);
  // These arrays start at index 1 because entry 0 of a panel count is never used; the 1 here makes
  // printing skip it and makes setting refuse index 0.
  f("StagePanels", s.StagePanels, 1);
  f("DrawPool", s.DrawPool, 1);
  f("Hand", s.Hand, 0);
  f("TimeLeft", s.TimeLeft);
  f("OpeningScript", s.OpeningScript);
  f("BossScript", s.BossScript);
  f("EnemyNames", s.EnemyNames, 0);
  f("EnemyLevels", s.EnemyLevels, 0);
  f("EnemyExps", s.EnemyExps, 0);
  f("EnemyStardusts", s.EnemyStardusts, 0);
  f("EnemyMaxHPs", s.EnemyMaxHPs, 0);
  f("EnemyMaxMPs", s.EnemyMaxMPs, 0);
  f("EnemyAttacks", s.EnemyAttacks, 0);
  f("StageNames", s.StageNames, 0);
  f("StageTimes", s.StageTimes, 0);
  f("WeaponNames", s.WeaponNames, 0);
  f("WeaponPowers", s.WeaponPowers, 0);
  f("ScreenMode", s.ScreenMode);
  f("EventKind", s.EventKind);
  f("EventName", s.EventName);
  f("EventStep", s.EventStep);
  f("EventStop", s.EventStop);
  f("EnemyNo", s.EnemyNo);
  f("EnemyName", s.EnemyName);
  f("EnemyLevel", s.EnemyLevel);
  f("EnemyExp", s.EnemyExp);
  f("EnemyStardust", s.EnemyStardust);
  f("EnemyMaxHP", s.EnemyMaxHP);
  f("EnemyHP", s.EnemyHP);
  f("EnemyMaxMP", s.EnemyMaxMP);
  f("EnemyMP", s.EnemyMP);
  f("EnemyAttack", s.EnemyAttack);
  f("ChosenPanel", s.ChosenPanel);
  f("PanelPending", s.PanelPending);
  f("ScriptKind", s.ScriptKind);
  f("EndingScript", s.EndingScript);
  f("StoryPictureSlot", s.StoryPictureSlot);
  f("LogLine", s.LogLine);
  f("VLabelTop", s.VLabelTop);
  f("TitleAnimStep", s.TitleAnimStep);
  f("TitleLetterTop", s.TitleLetterTop, 0);
  f("TitleLetterLeft", s.TitleLetterLeft, 0);
  f("Paused", s.Paused);
  f("LoadedFromSave", s.LoadedFromSave);
  f("PendingMusic", s.PendingMusic);
  f("MusicPlaying", s.MusicPlaying);
  f("SaveCheckSum", s.SaveCheckSum);
}

// Integers of any width are widened to long long, so a Byte prints as a number such as 3, not as a
// character.
template <class T>
std::string Show(const T& v) {
  if constexpr (std::is_same_v<T, std::string>) {
    return Quote(v);
  } else {
    return fmt::format("{}", static_cast<long long>(v));
  }
}

// The whole text must be the number: "12" gives 12, while "12a", "" and " 12" give nothing.
std::optional<long long> ParseInteger(std::string_view text) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

std::optional<std::string> ParseQuoted(std::string_view text) {
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
  std::string out;
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    char c = text[i];
    // A backslash that is the last character before the closing quote has nothing to escape and is
    // copied as it is.
    if (c == '\\' && i + 2 < text.size()) {
      char n = text[++i];
      switch (n) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        default: out += n; break;
      }
    } else {
      out += c;
    }
  }
  return out;
}

// An empty result means success; otherwise the text names why the value was refused, and the
// variable is left unchanged.
template <class T>
std::string Assign(T& var, std::string_view value) {
  if constexpr (std::is_same_v<T, std::string>) {
    auto s = ParseQuoted(value);
    if (!s) return "a string value must be in double quotes";
    var = *s;
  } else {
    auto n = ParseInteger(value);
    if (!n) return "not a whole number";
    // The range comes from the variable's own type: a Byte takes 0..255, so 300 is refused, and an
    // Integer takes -32768..32767.
    if (*n < std::numeric_limits<T>::min() || *n > std::numeric_limits<T>::max())
      return "number out of the variable's range";
    var = static_cast<T>(*n);
  }
  return {};
}

// ok is false when the name has a malformed index, so callers can tell that apart from a plain
// name.
struct NameIndex {
  std::string_view name;
  std::optional<long long> index;
  bool ok = true;
};

// "PanelStock(3)" gives the name "PanelStock" and index 3; "Hand(" and "Hand(x)" are not ok, and
// "Hand()" is not ok either, because an empty index does not parse.
NameIndex SplitName(std::string_view full) {
  auto open = full.find('(');
  if (open == std::string_view::npos) return {full, std::nullopt};
  if (full.back() != ')') return {full, std::nullopt, false};
  auto idx = ParseInteger(full.substr(open + 1, full.size() - open - 2));
  if (!idx) return {full, std::nullopt, false};
  return {full.substr(0, open), idx};
}

// Tells std::array variables, which are walked entry by entry, apart from scalars and strings.
template <class T>
struct IsArray : std::false_type {};
template <class T, size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

}  // namespace

std::string Quote(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '"': out += "\\\""; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += c; break;
    }
  }
  out += '"';
  return out;
}

std::vector<std::string> PrintState(GameState& s) {
  std::vector<std::string> lines;
  // Scalars are visited with two arguments, so base defaults to 0; for arrays, base is the first
  // index printed.
  VisitFields(s, [&](const char* name, auto& var, int base = 0) {
    using V = std::decay_t<decltype(var)>;
    if constexpr (IsArray<V>::value) {
      for (size_t i = base; i < var.size(); ++i)
        lines.push_back(fmt::format("{}({})={}", name, i, Show(var[i])));
    } else {
      lines.push_back(fmt::format("{}={}", name, Show(var)));
    }
  });
  return lines;
}

// An index on a scalar, an unknown name or an index outside the array gives no lines rather than
// an error.
std::vector<std::string> PrintVariable(GameState& s, std::string_view full) {
  std::vector<std::string> lines;
  auto [name, index, ok] = SplitName(full);
  if (!ok) return lines;
  VisitFields(s, [&, &name = name, &index = index](const char* n, auto& var, int base = 0) {
    if (name != n) return;
    using V = std::decay_t<decltype(var)>;
    if constexpr (IsArray<V>::value) {
      for (size_t i = base; i < var.size(); ++i)
        if (!index || *index == static_cast<long long>(i))
          lines.push_back(fmt::format("{}({})={}", n, i, Show(var[i])));
    } else {
      if (!index) lines.push_back(fmt::format("{}={}", n, Show(var)));
    }
  });
  return lines;
}

std::string SetVariable(GameState& s, std::string_view full, std::string_view value) {
  auto [name, index, ok] = SplitName(full);
  if (!ok) return "bad variable name";
  // This error stays unless some visited name matches; a match replaces it with Assign's result,
  // which is empty on success.
  std::string error = "no such variable";
  VisitFields(s, [&, &name = name, &index = index](const char* n, auto& var, int base = 0) {
    if (name != n) return;
    using V = std::decay_t<decltype(var)>;
    if constexpr (IsArray<V>::value) {
      // Index 0 of a panel-count array is refused here because its base is 1.
      if (!index || *index < base || *index >= static_cast<long long>(var.size())) {
        error = "array index missing or out of range";
        return;
      }
      error = Assign(var[static_cast<size_t>(*index)], value);
    } else {
      error = index ? "not an array" : Assign(var, value);
    }
  });
  return error;
}

}  // namespace np
