// Code page 932, the Shift_JIS of the game's files, at the file boundary; text in memory is
// UTF-8.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace np {

// Code page 932 bytes as UTF-8; nothing when the bytes are not code page 932 text.
std::optional<std::string> DecodeSjis(std::string_view bytes);
// UTF-8 text as code page 932 bytes; nothing when a character has no code in it.
std::optional<std::string> EncodeSjis(std::string_view text);
// As EncodeSjis, but a character without a code (or a broken UTF-8 sequence) becomes '?'.
std::string EncodeSjisLossy(std::string_view text);

// The number of characters in UTF-8 text.
std::size_t CharacterCount(std::string_view text);
// The first `count` characters of UTF-8 text (all of it when it is shorter).
std::string_view LeftCharacters(std::string_view text, std::size_t count);

}  // namespace np
