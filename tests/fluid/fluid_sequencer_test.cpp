#include "music/fluid_sequencer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace np {
namespace {

const std::string kMidi = std::string(N_PETL_FIXTURES) + "/music/midi/";

// Polls `done` every 10 ms for at most `limit_ms`.
bool Within(int limit_ms, const std::function<bool()>& done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(FluidSequencer, OpensOnlyMidiFiles) {
  FluidSequencer seq;
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::NotReady);
  for (const char* name : {"notmidi.mid", "absent.mid"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(seq.Open(kMidi + name));
    EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::NotReady);
    EXPECT_EQ(seq.Length(), 0);
  }
  ASSERT_TRUE(seq.Open(kMidi + "short.mid"));
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Stopped);
  EXPECT_EQ(seq.Length(), 960);  // ticks
  EXPECT_EQ(seq.Position(), 0);
}

TEST(FluidSequencer, PlaysStopsRewindsAndStandsAtTheEnd) {
  // Commands given while the synthesizer is still being set up take effect once it is ready.
  FluidSequencer seq;
  ASSERT_TRUE(seq.Open(kMidi + "short.mid"));
  seq.Play();
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Playing);
  ASSERT_TRUE(seq.WaitUntilReady(5000));
  ASSERT_TRUE(Within(2000, [&] { return seq.Position() >= 200; }));

  seq.Stop();
  long stopped_at = seq.Position();
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Stopped);
  EXPECT_GT(stopped_at, 0);
  EXPECT_LT(stopped_at, seq.Length());
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(seq.Position(), stopped_at);

  seq.Seek(0);
  EXPECT_EQ(seq.Position(), 0);
  seq.Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_LT(seq.Position(), stopped_at);

  // 960 ticks at 120 bpm: the piece ends after one second, and stays there, still playing.
  ASSERT_TRUE(Within(3000, [&] { return seq.Position() == seq.Length(); }));
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Playing);
}

TEST(FluidSequencer, PlayContinuesFromASeekedPlace) {
  FluidSequencer seq;
  ASSERT_TRUE(seq.WaitUntilReady(5000));
  ASSERT_TRUE(seq.Open(kMidi + "short.mid"));
  seq.Seek(720);
  seq.Play();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  seq.Pause();
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Paused);
  long paused_at = seq.Position();
  EXPECT_GE(paused_at, 720);
  EXPECT_LT(paused_at, seq.Length());
  seq.Resume();
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Playing);
  // The last quarter note lasts 250 ms: from the start the piece would need a second.
  EXPECT_TRUE(Within(600, [&] { return seq.Position() == seq.Length(); }));
  seq.Close();
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::NotReady);
}

}  // namespace
}  // namespace np
