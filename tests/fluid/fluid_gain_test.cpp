// The player's volume reaches FluidSynth: a piece sounds at the usual gain and is silent at
// gain 0, whether the gain was given before the synthesizer was ready or after.
#include "music/fluid_sequencer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fluid_test_support.h"

namespace np {
namespace {

using test::kMidi;
using test::Within;

using Step = std::function<void(FluidSequencer&)>;

class FluidGainTest : public testing::Test {
 protected:
  FluidGainTest() { std::filesystem::create_directories(dir_); }
  ~FluidGainTest() override { std::filesystem::remove_all(dir_); }

  // The loudest sample FluidSynth's file driver wrote while the piece played once, with
  // `early` run before the set-up was over and `ready` once it was, before the piece began.
  int Loudest(const std::string& name, const Step& early, const Step& ready) {
    const std::string file = (dir_ / (name + ".raw")).string();
    {
      FluidSequencer seq({{{"audio.driver", "file"},
                           {"audio.file.name", file},
                           {"audio.file.type", "raw"},
                           {"audio.file.format", "s16"}},
                          std::nullopt});
      early(seq);
      EXPECT_TRUE(seq.WaitUntilReady(10000));
      EXPECT_EQ(seq.Problem(), "");
      ready(seq);
      EXPECT_TRUE(seq.Open(kMidi + "short.mid"));
      seq.Play();
      EXPECT_TRUE(Within(10000, [&] { return seq.Position() == seq.Length(); }));
    }
    std::ifstream in(file, std::ios::binary);
    std::vector<std::int16_t> samples;
    for (std::int16_t s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
    EXPECT_GT(samples.size(), 1000u);
    int loudest = 0;
    for (std::int16_t s : samples) loudest = std::max(loudest, std::abs(int{s}));
    return loudest;
  }

  std::filesystem::path dir_ =
      std::filesystem::temp_directory_path() / ("n_petl_gain_" + std::to_string(getpid()));
};

TEST_F(FluidGainTest, SoundsAtTheUsualGainAndNotAtZero) {
  const Step nothing = [](FluidSequencer&) {};
  const Step usual = [](FluidSequencer& s) { s.SetGain(FluidSequencer::kDefaultGain); };
  const Step mute = [](FluidSequencer& s) { s.SetGain(0); };
  // Silence is at most the dither of the conversion to 16 bits.
  constexpr int kSilence = 8;
  EXPECT_GT(Loudest("untouched", nothing, nothing), 50 * kSilence);
  EXPECT_GT(Loudest("usual", usual, nothing), 50 * kSilence);
  EXPECT_LE(Loudest("muted_early", mute, nothing), kSilence);
  EXPECT_LE(Loudest("muted_ready", nothing, mute), kSilence);
}

}  // namespace
}  // namespace np
