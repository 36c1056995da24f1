/*
 * Checks how a soundfont path is picked and in what order places are tried. ChooseSoundfont takes
 * the environment value and a list of places. A non-empty environment value wins even when its
 * file is absent. Otherwise the first place that is an existing file is chosen, and the empty
 * string is returned when none is. SoundfontCandidates builds the list of places around the
 * FluidSynth default it is given: after the distribution defaults, before the named fallbacks, and
 * never twice.
 */
#include "music/fluid_soundfont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace np {
namespace {

namespace fs = std::filesystem;

TEST(Soundfont, ChosenFirstThenTheFirstFileThatIsThere) {
  const fs::path dir = fs::path(testing::TempDir()) / "n_petl_soundfonts";
  fs::remove_all(dir);
  // A directory with a soundfont's name, so choosing has to look for a file and not just an
  // existing path.
  fs::create_directories(dir / "folder.sf2");
  for (const char* name : {"chosen.sf2", "default.sf2", "known.sf2"}) {
    // The files hold only a RIFF tag, so being chosen does not depend on being a loadable
    // soundfont.
    std::ofstream(dir / name) << "RIFF";
  }
  // The link points at a name that is never created, so it dangles.
  fs::create_symlink(dir / "gone.sf2", dir / "dangling.sf2");
  auto at = [&](const char* name) { return (dir / name).string(); };
  // A missing file, a folder and a link to nothing are passed over.
  const std::vector<std::string> places = {at("missing.sf2"), at("folder.sf2"), at("dangling.sf2"),
                                           at("default.sf2"), at("known.sf2")};

  struct Case {
    const char* what;
    const char* env;  // N_PETL_SOUNDFONT
    std::vector<std::string> places;
    std::string chosen;
  };
  const std::string chosen = at("chosen.sf2");
  const std::string missing = at("nowhere.sf2");
  // An empty environment value is handled like an unset one; with no usable place the answer is
  // the empty string.
  const Case cases[] = {
      {"set", chosen.c_str(), places, chosen},
      // Told as a soundfont that cannot be loaded rather than quietly replaced.
      {"set to a missing file", missing.c_str(), places, missing},
      {"set but empty", "", places, at("default.sf2")},
      {"not set", nullptr, places, at("default.sf2")},
      {"not set, none there", nullptr, {at("missing.sf2"), at("folder.sf2")}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ChooseSoundfont(c.env, c.places), c.chosen);
  }
  fs::remove_all(dir);
}

TEST(Soundfont, DistributionDefaultThenFluidSynthsThenKnownFiles) {
  const std::string fluid_default = "/opt/sounds/fluid-default.sf2";
  const std::vector<std::string> places = SoundfontCandidates(fluid_default);
  auto index = [&](const std::string& path) {
    return std::find(places.begin(), places.end(), path) - places.begin();
  };
  EXPECT_EQ(index("/usr/share/sounds/sf2/default-GM.sf2"), 0);
  EXPECT_LT(index("/usr/share/sounds/sf3/default-GM.sf3"), index(fluid_default));
  EXPECT_LT(index(fluid_default), index("/usr/share/sounds/sf2/TimGM6mb.sf2"));
  EXPECT_LT(index("/usr/share/sounds/sf2/TimGM6mb.sf2"), index("/usr/share/sounds/sf2/FluidR3_GM.sf2"));
  // index gives places.size() for a path not in the list, so this proves FluidR3_GM.sf2 is in it.
  EXPECT_LT(index("/usr/share/sounds/sf2/FluidR3_GM.sf2"), static_cast<long>(places.size()));

  // FluidSynth's default is often one of the others: it is tried once, in its first place.
  const std::vector<std::string> same = SoundfontCandidates("/usr/share/sounds/sf3/default-GM.sf3");
  EXPECT_EQ(std::count(same.begin(), same.end(), "/usr/share/sounds/sf3/default-GM.sf3"), 1);
  // A default already in the list adds nothing, so this list is one shorter than the one built
  // with a new path.
  EXPECT_EQ(same.size(), places.size() - 1);
}

}  // namespace
}  // namespace np
