// Pictures: the size of a bitmap, read from its headers, and a bitmap put into a picture box.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "files/files.h"

namespace np {

namespace {

constexpr std::size_t kFileHeader = 14;
constexpr std::uint32_t kCoreHeader = 12;  // the old OS/2 header: 16-bit sizes
constexpr std::uint32_t kInfoHeader = 40;  // and its longer successors

std::uint32_t Little(const unsigned char* p, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

Picture ReadPicture(const std::filesystem::path& path, const std::string& name, FileOps& ops) {
  std::vector<unsigned char> bytes;
  if (ops.Read(path, kFileHeader + 16, bytes) != 0) return {};
  const std::size_t got = bytes.size();
  bytes.resize(kFileHeader + 16);
  const unsigned char* header = bytes.data();
  if (got < kFileHeader + 4 || header[0] != 'B' || header[1] != 'M') return {};

  const std::uint32_t size = Little(header + kFileHeader, 4);
  std::int64_t width = 0, height = 0;
  if (size == kCoreHeader && got >= kFileHeader + kCoreHeader) {
    width = Little(header + 18, 2);
    height = Little(header + 20, 2);
  } else if (size >= kInfoHeader && got >= kFileHeader + 12) {
    width = static_cast<std::int32_t>(Little(header + 18, 4));
    height = std::abs(static_cast<std::int64_t>(static_cast<std::int32_t>(Little(header + 22, 4))));
  }
  // A top-down bitmap stores its height as a negative number.
  if (width <= 0 || height <= 0 || height > INT32_MAX) return {};
  return Picture{name, path.string(), static_cast<int>(width), static_cast<int>(height)};
}

void LoadCG(Game& g, Element& box, const std::string& file) {
  SetPicture(box, ReadPicture(g.pf.BaseFolder() / "cg" / file, file, g.pf.Files()));
}

}  // namespace np
