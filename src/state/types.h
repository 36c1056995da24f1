// The integer widths of the game's variables.
#pragma once

#include <cstdint>

namespace np {

using Byte = std::uint8_t;     // 8-bit unsigned; flags hold 0 or 1
using Integer = std::int16_t;  // 16-bit signed
using Long = std::int32_t;     // 32-bit signed

}  // namespace np
