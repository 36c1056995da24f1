/*
 * Builds the ordered list of places a soundfont may be and picks the one to load, an explicit
 * choice going before any search of the disk.
 */
#include "music/fluid_soundfont.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace np {

std::vector<std::string> SoundfontCandidates(const std::string& fluid_default) {
  std::vector<std::string> places = {"/usr/share/sounds/sf2/default-GM.sf2",
                                     "/usr/share/sounds/sf3/default-GM.sf3"};
  if (!fluid_default.empty()) places.push_back(fluid_default);
  for (const char* known : {"/usr/share/sounds/sf2/TimGM6mb.sf2",
                            "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                            "/usr/share/soundfonts/default.sf2",
                            "/usr/share/soundfonts/FluidR3_GM.sf2",
                            "/usr/share/sounds/sf3/MuseScore_General.sf3"}) {
    places.push_back(known);
  }
  // FluidSynth's default is usually one of the others.
  std::vector<std::string> unique;
  // Keeps the first copy of each path, so the list's order holds and no file is tried twice.
  for (std::string& place : places) {
    if (std::find(unique.begin(), unique.end(), place) == unique.end()) {
      unique.push_back(std::move(place));
    }
  }
  return unique;
}

std::string ChooseSoundfont(const char* chosen, const std::vector<std::string>& candidates) {
  if (chosen != nullptr && *chosen != '\0') return chosen;
  for (const std::string& place : candidates) {
    std::error_code error;
    // The error_code overload turns a missing or unreadable place into false instead of an
    // exception, so the search moves on.
    if (std::filesystem::is_regular_file(place, error)) return place;
  }
  return {};
}

}  // namespace np
