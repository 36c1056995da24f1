// save.dat: written whole or not at all, and read back only when every byte checks out. One
// field list, the hero's, gives the order of the values, the check value and what a load sets.
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <type_traits>

#include "core/game.h"
#include "core/text.h"
#include "files/files.h"
#include "files/save_file.h"

namespace np {

namespace {


// The panel counts: an array among the hero's single values.
template <class T>
constexpr bool IsCounts = std::is_same_v<T, PanelCounts>;

// Gives the code written before each counted value; using a field of any other type fails to
// compile because the primary template has no body.
template <class T>
struct TypeCode;
template <>
struct TypeCode<Integer> {
  static constexpr std::uint16_t value = kTypeInteger;
};
template <>
struct TypeCode<Long> {
  static constexpr std::uint16_t value = kTypeLong;
};
template <>
struct TypeCode<Byte> {
  static constexpr std::uint16_t value = kTypeByte;
};

void PutLittle(std::vector<unsigned char>& out, std::uint32_t v, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

std::uint32_t GetLittle(const unsigned char* p, std::size_t bytes) {
  std::uint32_t v = 0;
  // Builds the value from the last byte down, so the first byte is least significant; e.g. 03 00
  // gives 3.
  for (std::size_t i = bytes; i-- > 0;) v = (v << 8) | p[i];
  return v;
}

// Adds a value to the running sum; false when the sum would leave the 32-bit range.
bool AddToSum(Long& checkSum, std::int64_t value) {
  const std::int64_t sum = std::int64_t{checkSum} + value;
  if (sum < std::numeric_limits<Long>::min() || sum > std::numeric_limits<Long>::max()) {
    return false;
  }
  checkSum = static_cast<Long>(sum);
  return true;
}

template <class T>
bool Put(std::vector<unsigned char>& out, Long& checkSum, T value) {
  // The sum is checked before anything is appended, so a refused value leaves `out` unchanged.
  if (!AddToSum(checkSum, value)) return false;
  PutLittle(out, TypeCode<T>::value, 2);
  // The cast to 32 bits keeps a negative value's two's-complement bits, and only the low sizeof(T)
  // bytes are written.
  PutLittle(out, static_cast<std::uint32_t>(value), sizeof(T));
  return true;
}

template <class T>
int Get(SaveCursor& in, Long& checkSum, T& variable) {
  // Subtracting pos from the size, rather than adding to pos, keeps the test from overflowing;
  // each value needs its 2-byte code plus sizeof(T) bytes.
  if (in.bytes.size() - in.pos < 2 + sizeof(T)) return kErrPastEnd;
  if (GetLittle(&in.bytes[in.pos], 2) != TypeCode<T>::value) return kErrBadType;
  // Narrowing to T recovers a negative value from its two's-complement bytes.
  const T value = static_cast<T>(GetLittle(&in.bytes[in.pos + 2], sizeof(T)));
  if (!AddToSum(checkSum, value)) return kErrOverflow;
  // The cursor and the variable change only after every check has passed.
  in.pos += 2 + sizeof(T);
  variable = value;
  return 0;
}

// Rejects figures the game could not reach, so a save whose check value matches can still be
// refused as Tampered.
bool Plausible(const SavedGame& s, int weaponCount) {
  constexpr Long kDistanceCap = 99999999;
  constexpr Long kStardustCap = 99999999;
  constexpr Integer kLevelCap = 9999;
  constexpr Integer kStarsCap = 9999;
  if (s.Level < 1 || s.Level > kLevelCap) return false;
  if (s.Exp < 0 || s.MaxHP < 0 || s.MaxMP < 0) return false;
  if (s.WeaponNo >= weaponCount || s.StageNo > kAnotherStage) return false;
  if (s.Stardust < 0 || s.Stardust > kStardustCap) return false;
  if (s.StarsDropped < 0 || s.StarsDropped > kStarsCap) return false;
  if (s.LightYears < 0 || s.LightYears > kDistanceCap) return false;
  for (int k = 1; k <= kPanelCodes; ++k) {
    if (s.PanelStock[k] < 0) return false;
  }
  return true;
}

}  // namespace

bool PutCounted(std::vector<unsigned char>& out, Long& checkSum, Integer value) {
  return Put(out, checkSum, value);
}
bool PutCounted(std::vector<unsigned char>& out, Long& checkSum, Long value) {
  return Put(out, checkSum, value);
}
bool PutCounted(std::vector<unsigned char>& out, Long& checkSum, Byte value) {
  return Put(out, checkSum, value);
}

int GetCounted(SaveCursor& in, Long& checkSum, Integer& variable) {
  return Get(in, checkSum, variable);
}
int GetCounted(SaveCursor& in, Long& checkSum, Long& variable) {
  return Get(in, checkSum, variable);
}
int GetCounted(SaveCursor& in, Long& checkSum, Byte& variable) {
  return Get(in, checkSum, variable);
}

std::optional<std::vector<unsigned char>> SaveBytes(const GameState& s, Long& checkSum) {
  // The marker starts the buffer but is not counted in the check sum.
  std::vector<unsigned char> out(kSaveMarker.begin(), kSaveMarker.end());
  out.reserve(kSaveSize);
  checkSum = 0;
  bool fits = true;
  // VisitHeroFields fixes the order of the values; a PanelCounts array is written from index
  // `first` on, one counted value per entry.
  VisitHeroFields(static_cast<const Hero&>(s), [&](const char*, const auto& value, int first = 0) {
    if constexpr (IsCounts<std::decay_t<decltype(value)>>) {
      // Once `fits` turns false, every later field is skipped, and the partial buffer is never
      // returned.
      for (std::size_t k = first; fits && k < value.size(); ++k)
        fits = PutCounted(out, checkSum, value[k]);
    } else {
      fits = fits && PutCounted(out, checkSum, value);
    }
  });
  if (!fits) return std::nullopt;
  // The check value has no type code: it is 4 bytes holding the sum's bits as unsigned.
  PutLittle(out, static_cast<std::uint32_t>(checkSum), 4);
  return out;
}

SaveReading ParseSave(std::span<const unsigned char> bytes, int weaponCount) {
  SaveReading reading;
  // A file without the marker keeps the default NotASave verdict; from here on, every refusal is
  // Tampered.
  if (bytes.size() < kSaveMarker.size() ||
      !std::equal(kSaveMarker.begin(), kSaveMarker.end(), bytes.begin())) {
    return reading;
  }
  reading.verdict = SaveVerdict::Tampered;
  if (bytes.size() != kSaveSize) return reading;

  SaveCursor in{bytes, kSaveMarker.size()};
  SavedGame s;
  Long sum = 0;
  int error = 0;
  // The same visitor as in SaveBytes, so values are read back in the order they were written.
  VisitHeroFields(static_cast<Hero&>(s), [&](const char*, auto& variable, int first = 0) {
    if constexpr (IsCounts<std::decay_t<decltype(variable)>>) {
      for (std::size_t k = first; error == 0 && k < variable.size(); ++k)
        error = GetCounted(in, sum, variable[k]);
    } else if (error == 0) {
      error = GetCounted(in, sum, variable);
    }
  });
  // A past-end, type or overflow error leaves the verdict Tampered, and its code is dropped.
  if (error != 0) return reading;

  s.CheckSum = static_cast<Long>(GetLittle(&bytes[in.pos], 4));
  // The stored value must equal the sum recomputed while reading; only then are the figures
  // checked against their ranges.
  if (s.CheckSum != sum || !Plausible(s, weaponCount)) return reading;
  reading.verdict = SaveVerdict::Good;
  reading.game = s;
  return reading;
}

int WeaponCount(const GameState& s) {
  int n = 0;
  while (n < kWeapons && !s.WeaponNames[n].empty()) ++n;
  return n;
}

void UnexpectedError(Game& g, int number) {
  Box(g, Say(g, "予想外のエラーです。『エラー{}番』\r作成者に連絡して下さい。", number), kAppTitle,
      BoxButtons::Ok, BoxIcon::Critical);
}

bool SaveGame(Game& g, FileOps& ops) {
  Long checkSum = 0;
  auto bytes = SaveBytes(g.s, checkSum);
  if (!bytes) {
    UnexpectedError(g, kErrOverflow);
    return false;
  }
  if (int error = ReplaceFile(ops, g.pf.SaveFolder() / kSaveFileName, *bytes)) {
    UnexpectedError(g, ErrorNumber(error));
    return false;
  }
  // SaveCheckSum changes only after the new file is in place.
  g.s.SaveCheckSum = checkSum;
  return true;
}

SaveReading ReadSave(FileOps& ops, const std::filesystem::path& folder, int weaponCount) {
  std::vector<unsigned char> bytes;
  // One byte more than a save holds is enough to tell a longer file.
  if (int error = ops.Read(folder / kSaveFileName, kSaveSize + 1, bytes)) {
    SaveReading refused;
    // Only a missing file means there is no save; any other error is Unreadable and carries the
    // game's error number.
    refused.verdict = error == ENOENT ? SaveVerdict::NoSave : SaveVerdict::Unreadable;
    refused.error = ErrorNumber(error);
    return refused;
  }
  return ParseSave(bytes, weaponCount);
}

bool SaveGame(Game& g) { return SaveGame(g, g.pf.Files()); }

// Covers both files that are written through ReplaceFile.
void RemoveStaleTemporaries(const std::filesystem::path& folder) {
  RemoveStaleTemporary(folder / kSaveFileName);
  RemoveStaleTemporary(folder / kPostingFileName);
}

}  // namespace np
