// Feeds arbitrary bytes to the data-file readers as one file of the dat/ folder: the names,
// the weapons, an enemy file or a stage file. The first byte picks the file and the stage;
// the rest is the file. The game's own entry wrapper handles an unreadable file, as it would
// in the game, and the text layer's own promises are checked on the way.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/game.h"
#include "files/files.h"
#include "files/sjis.h"
#include "testing/fake_platform.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// A well-formed names file and weapon list, so that either one can be the file under test.
std::string GoodNames() {
  std::string text = "\"";
  for (int i = 0; i < np::kStages; ++i) text += "Stage" + std::to_string(i) + "\r\n60\r\n";
  return text + "\"\r\n";
}
const std::string kGoodWeapons = "\"Stick\r\n25\r\nSword\r\n30\r\n\"\r\n";

// The program folder's files in memory, by file name: each input is read as the game reads a
// file, without touching the disk.
class MemoryFiles : public np::FileOps {
 public:
  int Read(const std::filesystem::path& file, std::size_t limit,
           std::vector<unsigned char>& bytes) override {
    bytes.clear();
    const auto it = files.find(file.filename().string());
    if (it == files.end()) return ENOENT;
    const std::string& content = it->second;
    bytes.assign(content.begin(), content.begin() + std::min(limit, content.size()));
    return 0;
  }
  std::map<std::string, std::string> files;
};

class FuzzPlatform : public np::test::FakePlatform {
 public:
  np::FileOps& Files() override { return memory; }
  MemoryFiles memory;
};
// Cutting a text into records and joining them again gives the text back.
void CheckRecords(std::string text) {
  const std::string whole = text;
  std::string joined;
  bool first = true;
  while (!text.empty()) {
    if (!first) joined += "\r\n";
    joined += np::TakeToken(text, "\r\n");
    first = false;
  }
  Check(joined == whole || joined + "\r\n" == whole);
}

// Text the decoder accepts encodes back to bytes that decode to the same text.
void CheckText(std::string_view bytes) {
  const auto text = np::DecodeSjis(bytes);
  if (!text) return;
  const auto again = np::EncodeSjis(*text);
  Check(again.has_value());
  Check(np::DecodeSjis(*again) == text);
  CheckRecords(*text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int kind = data[0] % 4;
  const int stage = (data[0] / 4) % np::kStages;
  const std::string_view file(reinterpret_cast<const char*>(data + 1), size - 1);
  CheckText(file);

  // One game for every input: what the readers do depends only on the file and the stage
  // number, and building the window model anew would take most of each run.
  static FuzzPlatform platform;
  static np::Game g(platform);
  g.ended = false;
  platform.quit = false;
  platform.boxes.clear();
  auto& files = platform.memory.files;
  files.clear();
  g.s.StageNo = static_cast<np::Byte>(stage);
  switch (kind) {
    case 0:
      files["STnam.dat"] = file;
      files["Weapon.dat"] = kGoodWeapons;
      np::Enter(g, [&] { np::LoadNamesAndWeapons(g); });
      break;
    case 1:
      files["STnam.dat"] = GoodNames();
      files["Weapon.dat"] = file;
      np::Enter(g, [&] { np::LoadNamesAndWeapons(g); });
      break;
    case 2:
      files["enemy" + std::to_string(stage) + ".dat"] = file;
      np::Enter(g, [&] { np::LoadEnemyFile(g); });
      break;
    default:
      files["stage" + std::to_string(stage) + ".dat"] = file;
      np::Enter(g, [&] { np::LoadStageFile(g); });
      break;
  }
  // A file the game cannot read ends it with exactly one message, and only then.
  Check(g.ended == platform.quit);
  Check(!g.ended || platform.boxes.size() == 1);
  return 0;
}
