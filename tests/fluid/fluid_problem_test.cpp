// Why music cannot sound: told in one line on stderr, with nothing from the sound libraries,
// shown by Problem(), and never holding up the set-up or the piece's time.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "fluid_test_support.h"
#include "music/fluid_sequencer.h"

namespace np {
namespace {

using test::kMidi;
using test::Within;

struct Case {
  const char* what;
  const char* soundfont;  // N_PETL_SOUNDFONT; nullptr: not set
  FluidOptions options;
  std::string problem;
};

// In a child process of its own (each run tells at most once): sets the sequencer up, plays
// the short piece to its end, checks the reason, and exits 0 when all went as expected.
[[noreturn]] void PlayInChild(const Case& c) {
  if (c.soundfont) {
    setenv("N_PETL_SOUNDFONT", c.soundfont, 1);
  } else {
    unsetenv("N_PETL_SOUNDFONT");
  }
  {
    FluidSequencer seq(c.options);
    // A set-up that never ends would also hold up the exit: leave at once.
    if (!seq.WaitUntilReady(20000)) std::_Exit(3);
    if (seq.Problem() != c.problem) std::_Exit(4);
    if (!seq.Open(kMidi + "short.mid")) std::_Exit(5);
    seq.Play();
    if (!Within(20000, [&] { return seq.Position() == seq.Length(); })) std::_Exit(6);
  }
  std::exit(0);
}

// The whole of stderr, word for word.
testing::Matcher<const std::string&> Exactly(const std::string& text) {
  return testing::Matcher<const std::string&>(text);
}

std::string Scratch(const std::string& name) { return testing::TempDir() + "n_petl_" + name; }

TEST(FluidProblem, ToldInOneLineAndNeverInTheWay) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // A RIFF header that promises a soundfont and ends.
  const std::string broken = Scratch("broken.sf2");
  std::ofstream(broken, std::ios::binary) << "RIFF\x10\x00\x00\x00sfbkLIST";
  const std::string fifo = Scratch("fifo.sf2");
  std::remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string missing = Scratch("missing.sf2");

  const Case cases[] = {
      {"sounds", nullptr, test::StandInDevice(), ""},
      {"no audio output", nullptr, test::NoDevice(), "no audio output"},
      {"no soundfont anywhere", nullptr, {test::StandInDevice().audio, std::vector<std::string>{}},
       "no soundfont found"},
      {"chosen soundfont missing", missing.c_str(), test::StandInDevice(),
       "soundfont " + missing + " cannot be loaded"},
      {"chosen soundfont broken", broken.c_str(), test::StandInDevice(),
       "soundfont " + broken + " cannot be loaded"},
      {"chosen soundfont a FIFO", fifo.c_str(), test::StandInDevice(),
       "soundfont " + fifo + " cannot be loaded"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string told = c.problem.empty() ? "" : "n_petl: music is silent: " + c.problem + "\n";
    EXPECT_EXIT(PlayInChild(c), testing::ExitedWithCode(0), Exactly(told));
  }
  std::remove(broken.c_str());
  std::remove(fifo.c_str());
}

TEST(FluidProblem, ToldOnlyOnceARun) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        for (int i = 0; i < 3; ++i) {
          FluidSequencer seq(test::NoDevice());
          if (!seq.WaitUntilReady(20000) || seq.Problem() != "no audio output") std::_Exit(3);
        }
        std::exit(0);
      },
      testing::ExitedWithCode(0), Exactly("n_petl: music is silent: no audio output\n"));
}

}  // namespace
}  // namespace np
