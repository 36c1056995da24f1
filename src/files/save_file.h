// The save file's layout: the marker, then 24 counted values each after its type code, then the
// check value, all little-endian. Reading it is a pure function of the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "core/file_ops.h"

namespace np {

inline constexpr std::string_view kSaveMarker = "NP_saveDAT";
inline constexpr std::size_t kSaveSize = 118;

// The type codes written before each counted value.
inline constexpr std::uint16_t kTypeInteger = 2;
inline constexpr std::uint16_t kTypeLong = 3;
inline constexpr std::uint16_t kTypeByte = 17;

// Error numbers of a save file's values.
inline constexpr int kErrOverflow = 6;      // a value or the running sum does not fit its width
inline constexpr int kErrPastEnd = 62;      // reading past the end of the file
inline constexpr int kErrBadType = 458;     // a type code other than the field's

// The hero's lasting figures, as a save holds them.
struct SavedGame : Hero {
  Long CheckSum = 0;  // the sum of the counted values, as read
};

// Writes one counted value (type code, then its bytes) and adds it to `checkSum`. False, with
// nothing added, when the sum would leave the 32-bit range.
bool PutCounted(std::vector<unsigned char>& out, Long& checkSum, Integer value);
bool PutCounted(std::vector<unsigned char>& out, Long& checkSum, Long value);
bool PutCounted(std::vector<unsigned char>& out, Long& checkSum, Byte value);

// A place in the bytes of a save file.
struct SaveCursor {
  std::span<const unsigned char> bytes;
  std::size_t pos = 0;
};

// Reads one counted value at the cursor into `variable` and adds it to `checkSum`. Returns 0, or
// kErrPastEnd, kErrBadType or kErrOverflow with `variable` unchanged.
int GetCounted(SaveCursor& in, Long& checkSum, Integer& variable);
int GetCounted(SaveCursor& in, Long& checkSum, Long& variable);
int GetCounted(SaveCursor& in, Long& checkSum, Byte& variable);

// The 118 bytes of a save of the hero's figures; `checkSum` gets the sum. Nothing when the sum
// would leave the 32-bit range.
std::optional<std::vector<unsigned char>> SaveBytes(const GameState& s, Long& checkSum);

enum class SaveVerdict {
  Good,
  NoSave,      // there is no save file: nothing to load
  Unreadable,  // the file could not be read; `error` holds the game's error number
  NotASave,    // the file does not begin with the marker: it is ignored
  Tampered,    // a value, a type code, the length or the check value is not as a save writes it
};

// A saved game, or the reason it was refused.
struct SaveReading {
  SaveVerdict verdict = SaveVerdict::NotASave;
  SavedGame game;  // valid when the verdict is Good
  int error = 0;
};

// Checks a save file's bytes completely. A good save has the exact length, every type code as
// written, the right check value, and values the game can reach: Level 1..9999, StageNo 0..10,
// WeaponNo below `weaponCount`, no negative figure, and the game's caps kept.
SaveReading ParseSave(std::span<const unsigned char> bytes, int weaponCount);

// Reads and checks save.dat in `folder`: the one reader of saves.
SaveReading ReadSave(FileOps& ops, const std::filesystem::path& folder, int weaponCount);

// The number of weapons in the weapon list: the index of its first empty name.
int WeaponCount(const GameState& s);

// SaveGame and WritePostingFile over a given file layer.
bool SaveGame(Game& g, FileOps& ops);
void WritePostingFile(Game& g, FileOps& ops);

}  // namespace np
