#include "music/fluid_sequencer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "fluid_test_support.h"
#include "music/cls_midi.h"
#include "music/midi_host.h"

namespace np {
namespace {

using test::kMidi;
using test::Within;

TEST(FluidSequencer, OpensOnlyMidiFiles) {
  FluidSequencer seq(test::NoDevice());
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

// The same behaviour whether the music sounds (FluidSynth's player) or plays silently (the
// clock through the tempo map).
struct Output {
  const char* name;
  FluidOptions options;
  const char* problem;
};

class FluidSequencerOn : public testing::TestWithParam<Output> {};

TEST_P(FluidSequencerOn, PlaysStopsRewindsAndStandsAtTheEnd) {
  // Commands given while the synthesizer is still being set up take effect once it is ready.
  FluidSequencer seq(GetParam().options);
  ASSERT_TRUE(seq.Open(kMidi + "short.mid"));
  seq.Play();
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Playing);
  ASSERT_TRUE(seq.WaitUntilReady(10000));
  EXPECT_EQ(seq.Problem(), GetParam().problem);
  ASSERT_TRUE(Within(5000, [&] { return seq.Position() >= 200; }));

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
  EXPECT_LT(seq.Position(), stopped_at);

  // 960 ticks at 120 bpm: the piece ends after one second, and stays there, still playing.
  ASSERT_TRUE(Within(10000, [&] { return seq.Position() == seq.Length(); }));
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Playing);
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(seq.Position(), seq.Length());
}

TEST_P(FluidSequencerOn, PausesAndResumesFromASeekedPlace) {
  FluidSequencer seq(GetParam().options);
  ASSERT_TRUE(seq.WaitUntilReady(10000));
  ASSERT_TRUE(seq.Open(kMidi + "short.mid"));
  seq.Seek(720);
  seq.Play();
  EXPECT_GE(seq.Position(), 720);
  seq.Pause();
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Paused);
  long paused_at = seq.Position();
  EXPECT_GE(paused_at, 720);
  EXPECT_LT(paused_at, seq.Length());
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(seq.Position(), paused_at);

  seq.Resume();
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Playing);
  // Played from the beginning, the piece would stand at its starting place until it ended;
  // from the seeked place it moves through the last quarter note.
  long seen = paused_at;
  ASSERT_TRUE(Within(10000, [&] {
    long at = seq.Position();
    EXPECT_GE(at, seen);
    seen = at;
    return at > paused_at && at < seq.Length();
  }));
  EXPECT_TRUE(Within(10000, [&] { return seq.Position() == seq.Length(); }));
  seq.Close();
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::NotReady);
}

// The game's MIDI player needs nothing of its host but the sequencer.
class SequencerOnly : public MidiHost {
 public:
  explicit SequencerOnly(Sequencer& seq) : seq_(seq) {}
  Sequencer& MidiSequencer() override { return seq_; }

 private:
  Sequencer& seq_;
};

TEST_P(FluidSequencerOn, ALoopingPieceStartsAgainOnceItHasEnded) {
  FluidSequencer seq(GetParam().options);
  SequencerOnly platform(seq);
  clsMIDI midi(platform);
  midi.SetFileName(kMidi + "short.mid");
  midi.PlayLoop();
  long last = 0;
  long furthest = 0;
  ASSERT_TRUE(Within(20000, [&] {
    long at = std::stol(midi.Position());
    bool restarted = at < last;
    furthest = std::max(furthest, at);
    last = at;
    midi.Poll();
    return restarted;
  }));
  EXPECT_GT(furthest, 900);
  EXPECT_EQ(midi.Mode(), "PLAYING");
}

INSTANTIATE_TEST_SUITE_P(Outputs, FluidSequencerOn,
                         testing::Values(Output{"Silent", test::NoDevice(), "no audio output"},
                                         Output{"Sounding", test::StandInDevice(), ""}),
                         [](const testing::TestParamInfo<Output>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace np
