// Feeds arbitrary bytes to the save loader. Before parsing, the check value at the end of a
// save-sized input is set to the sum of the values the input holds, so that the fuzzer gets
// past it to the checks behind it. A save judged good must be exactly what saving its figures
// writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "files/save_file.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Writes the sum of the counted values into the check value, reading each value by the type
// code in front of it. Leaves the bytes as they are when a value cannot be read.
void FixCheckValue(std::vector<unsigned char>& bytes) {
  if (bytes.size() != np::kSaveSize) return;
  np::SaveCursor in{bytes, np::kSaveMarker.size()};
  np::Long sum = 0;
  for (int i = 0; i < 9 + np::kPanelCodes; ++i) {
    if (in.bytes.size() - in.pos < 2) return;
    const int code = in.bytes[in.pos] | (in.bytes[in.pos + 1] << 8);
    np::Integer integer = 0;
    np::Long value = 0;
    np::Byte byte = 0;
    int error = 0;
    switch (code) {
      case np::kTypeInteger: error = np::GetCounted(in, sum, integer); break;
      case np::kTypeLong: error = np::GetCounted(in, sum, value); break;
      case np::kTypeByte: error = np::GetCounted(in, sum, byte); break;
      default: return;
    }
    if (error != 0) return;
  }
  if (in.bytes.size() - in.pos != 4) return;
  for (std::size_t k = 0; k < 4; ++k) {
    bytes[in.pos + k] = static_cast<unsigned char>(static_cast<std::uint32_t>(sum) >> (8 * k));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte is the length of the weapon list the save is checked against.
  const int weaponCount = data[0];
  std::vector<unsigned char> bytes(data + 1, data + size);
  FixCheckValue(bytes);

  const np::SaveReading reading = np::ParseSave(bytes, weaponCount);
  if (reading.verdict != np::SaveVerdict::Good) return 0;

  const np::SavedGame& saved = reading.game;
  np::GameState s;
  s.Level = saved.Level;
  s.Exp = saved.Exp;
  s.MaxHP = saved.MaxHP;
  s.MaxMP = saved.MaxMP;
  s.WeaponNo = saved.WeaponNo;
  s.StageNo = saved.StageNo;
  s.Stardust = saved.Stardust;
  s.StarsDropped = saved.StarsDropped;
  s.LightYears = saved.LightYears;
  s.PanelStock = saved.PanelStock;
  np::Long sum = 0;
  const auto written = np::SaveBytes(s, sum);
  Check(written.has_value());
  Check(sum == saved.CheckSum);
  Check(*written == bytes);
  return 0;
}
