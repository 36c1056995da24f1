// Feeds arbitrary bytes to the data-file readers as one file of the dat/ folder: the names,
// the weapons, an enemy file or a stage file. The first byte picks the file and the stage;
// the rest is the file. The game's own entry wrapper handles an unreadable file, as it would
// in the game, and the text layer's own promises are checked on the way.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "testing/fake_platform.h"
#include "files/files.h"
#include "files/sjis.h"
#include "core/game.h"

namespace {

namespace fs = std::filesystem;

void Check(bool condition) {
  if (!condition) std::abort();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  Check(out.good());
}

// A well-formed names file and weapon list, so that either one can be the file under test.
std::string GoodNames() {
  std::string text = "\"";
  for (int i = 0; i < np::kStages; ++i) text += "Stage" + std::to_string(i) + "\r\n60\r\n";
  return text + "\"\r\n";
}
const std::string kGoodWeapons = "\"Stick\r\n25\r\nSword\r\n30\r\n\"\r\n";

// The program folder of this process. It lives only while an input runs, since libFuzzer may
// end the process without running exit handlers; in memory where the system has a memory file
// system, as every input is written to it.
const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path shm = "/dev/shm";
    const fs::path root = fs::is_directory(shm) ? shm : fs::temp_directory_path();
    return root / ("n_petl_fuzz_dat." + std::to_string(getpid()));
  }();
  return folder;
}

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
  static np::test::FakePlatform platform(Folder());
  static np::Game g(platform);
  g.ended = false;
  platform.quit = false;
  platform.boxes.clear();
  const fs::path dat = Folder() / "dat";
  fs::create_directories(dat);
  g.s.StageNo = static_cast<np::Byte>(stage);
  switch (kind) {
    case 0:
      WriteFile(dat / "STnam.dat", file);
      WriteFile(dat / "Weapon.dat", kGoodWeapons);
      np::Enter(g, [&] { np::LoadNamesAndWeapons(g); });
      break;
    case 1:
      WriteFile(dat / "STnam.dat", GoodNames());
      WriteFile(dat / "Weapon.dat", file);
      np::Enter(g, [&] { np::LoadNamesAndWeapons(g); });
      break;
    case 2:
      WriteFile(dat / ("enemy" + std::to_string(stage) + ".dat"), file);
      np::Enter(g, [&] { np::LoadEnemyFile(g); });
      break;
    default:
      WriteFile(dat / ("stage" + std::to_string(stage) + ".dat"), file);
      np::Enter(g, [&] { np::LoadStageFile(g); });
      break;
  }
  // A file the game cannot read ends it with exactly one message, and only then.
  Check(g.ended == platform.quit);
  Check(!g.ended || platform.boxes.size() == 1);
  fs::remove_all(Folder());
  return 0;
}
