/*
 * Drives the MIDI player class, the command-string layer and the game's music controls against a
 * sequencer that runs in virtual time. The fake platform logs each command string it sends, and
 * Sent drains that log between steps. The virtual sequencer sits behind the commands, so tests
 * move time with AdvanceTime and read mode, position and open path from it directly. Expected
 * command lists must match exactly, including the trailing space after stop and pause.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "testing/fake_platform.h"
#include "music/cls_midi.h"
#include "music/mci.h"
#include "core/music_control.h"
#include "music/virtual_sequencer.h"

namespace np {
namespace {

using Commands = std::vector<std::string>;

// Music fixtures lie under midi/ in this folder, and the platform is built on the same folder.
const std::string kBase = std::string(N_PETL_FIXTURES) + "/music";

std::string MidiPath(const std::string& name) {
  return (std::filesystem::path(kBase) / "midi" / name).string();
}

// The test platform with the virtual-time sequencer behind the command strings.
class VirtualPlatform : public test::FakePlatform {
 public:
  // Passing kBase makes the fake platform look for music under the fixture folder.
  VirtualPlatform() : FakePlatform(kBase) {}
  // Returning the virtual sequencer puts it behind every command string, so tests can send
  // commands and also drive time and read state on it directly.
  Sequencer& MidiSequencer() override { return virtual_sequencer; }
  VirtualSequencer virtual_sequencer;
};

class MusicTest : public testing::Test {
 protected:
  // The commands sent since the last call.
  Commands Sent() {
    // Copies and then clears, so each call returns only the commands since the last call. Status
    // queries never appear in this log.
    Commands sent = pf.mci;
    pf.mci.clear();
    return sent;
  }

  VirtualPlatform pf;
  VirtualSequencer& seq = pf.virtual_sequencer;
};

// Construction and destruction each send stop and then close, and afterwards nothing is open.
TEST_F(MusicTest, CreationAndReleaseFreeTheAlias) {
  {
    clsMIDI midi(pf);
    EXPECT_EQ(Sent(), (Commands{"stop midifile ", "close midifile"}));
    midi.SetFileName(MidiPath("short.mid"));
    Sent();
  }
  EXPECT_EQ(Sent(), (Commands{"stop midifile ", "close midifile"}));
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::NotReady);
}

TEST_F(MusicTest, FileNameOpensExistingFilesByPathAndMissingOnesByNoName) {
  clsMIDI midi(pf);
  Sent();
  const std::string present = MidiPath("short.mid");
  midi.SetFileName(present);
  // Setting a name first stops and closes whatever is open, then opens the file by its full path.
  EXPECT_EQ(Sent(), (Commands{"stop midifile ", "close midifile",
                              "open " + present + " type sequencer alias midifile"}));
  EXPECT_EQ(midi.FileName(), present);
  EXPECT_EQ(midi.ShortName, present);
  EXPECT_EQ(midi.Mode(), "STOPPED");

  const std::string missing = MidiPath("absent.mid");
  midi.SetFileName(missing);
  // A missing file is opened with an empty name, which fails. The requested name is kept,
  // ShortName is emptied, and Play changes nothing: the mode stays NOT READY and the length 0.
  EXPECT_NE(midi.LastResult, 0);  // the open failed
  EXPECT_EQ(Sent(), (Commands{"stop midifile ", "close midifile",
                              "open  type sequencer alias midifile"}));
  EXPECT_EQ(midi.FileName(), missing);
  EXPECT_EQ(midi.ShortName, "");
  EXPECT_EQ(midi.Mode(), "NOT READY");
  midi.Play();
  EXPECT_EQ(midi.Mode(), "NOT READY");
  EXPECT_EQ(midi.Length(), 0);
}

TEST_F(MusicTest, OperationsSendTheirCommandStrings) {
  struct Case {
    const char* what;
    std::function<void(clsMIDI&)> run;
    Commands sent;
  };
  // Each case starts from a fresh player with short.mid open and the log drained. ResumeM when not
  // looping sends stop and play, PlayLoop sends only play, and the status queries log nothing.
  const Case cases[] = {
      {"Play", [](clsMIDI& m) { m.Play(); }, {"stop midifile ", "play midifile"}},
      {"StopM", [](clsMIDI& m) { m.StopM(); }, {"stop midifile "}},
      {"Position START", [](clsMIDI& m) { m.SetPosition("START"); }, {"seek midifile to START"}},
      {"Position 250", [](clsMIDI& m) { m.SetPosition("250"); }, {"seek midifile to 250"}},
      {"Pause", [](clsMIDI& m) { m.Pause(); }, {"pause midifile "}},
      {"ResumeM not looping", [](clsMIDI& m) { m.ResumeM(); }, {"stop midifile ", "play midifile"}},
      {"PlayLoop", [](clsMIDI& m) { m.PlayLoop(); }, {"play midifile"}},
      {"status queries", [](clsMIDI& m) { m.Position(), m.Length(), m.Mode(); }, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    clsMIDI midi(pf);
    midi.SetFileName(MidiPath("short.mid"));
    Sent();
    c.run(midi);
    EXPECT_EQ(Sent(), c.sent);
  }
}

// tempo.mid lasts 1750 ms. Position reports milliseconds of virtual time: it moves by 400 while
// playing and holds while paused. StatusText matches the mode just read.
TEST_F(MusicTest, StatusQueriesReportTheSequencer) {
  clsMIDI midi(pf);
  midi.SetFileName(MidiPath("tempo.mid"));
  EXPECT_EQ(midi.Length(), 1750);
  EXPECT_EQ(midi.Position(), "0");
  midi.Play();
  EXPECT_EQ(midi.Mode(), "PLAYING");
  EXPECT_EQ(midi.StatusText, "PLAYING");
  seq.AdvanceTime(400);
  EXPECT_EQ(midi.Position(), "400");
  midi.Pause();
  EXPECT_EQ(midi.Mode(), "PAUSED");
  seq.AdvanceTime(400);
  EXPECT_EQ(midi.Position(), "400");
}

// Stopping keeps the place: 300 ms played, 300 ms stopped that do not count, then 100 more give
// 400. Seeking to START before Play starts again at 0.
TEST_F(MusicTest, StopThenPlayContinuesAndStartRewinds) {
  clsMIDI midi(pf);
  midi.SetFileName(MidiPath("short.mid"));
  midi.Play();
  seq.AdvanceTime(300);
  midi.StopM();
  EXPECT_EQ(midi.Mode(), "STOPPED");
  seq.AdvanceTime(300);
  midi.Play();
  seq.AdvanceTime(100);
  EXPECT_EQ(midi.Position(), "400");
  midi.SetPosition("START");
  midi.Play();
  EXPECT_EQ(midi.Position(), "0");
  EXPECT_EQ(midi.Mode(), "PLAYING");
}

// short.mid lasts 1000 ms. At 600 ms Poll finds it still playing and sends nothing; at 1200 ms it
// has ended, and Poll restarts it from 0.
TEST_F(MusicTest, PlayLoopRestartsAnEndedPieceUntilStopped) {
  clsMIDI midi(pf);
  midi.SetFileName(MidiPath("short.mid"));
  midi.PlayLoop();
  EXPECT_TRUE(midi.LoopOn);
  seq.AdvanceTime(600);
  Sent();
  midi.Poll();
  EXPECT_EQ(Sent(), Commands{});
  seq.AdvanceTime(600);
  midi.Poll();
  EXPECT_EQ(Sent(), Commands{"play midifile from 0"});
  EXPECT_EQ(midi.Position(), "0");
  EXPECT_EQ(midi.Mode(), "PLAYING");

  midi.ResumeM();  // still looping: resumes through PlayLoop
  EXPECT_EQ(Sent(), Commands{"play midifile"});
  EXPECT_TRUE(midi.LoopOn);

  // StopM ends looping, so a piece brought to its end is no longer restarted by Poll.
  midi.StopM();
  EXPECT_FALSE(midi.LoopOn);
  seq.Seek(seq.Length());
  Sent();
  midi.Poll();
  EXPECT_EQ(Sent(), Commands{});
}

// The sequencer is opened directly and left stopped at 200 ms, so the test can check that each
// rejected command leaves mode, position and open file unchanged.
TEST_F(MusicTest, CommandLayerRejectsWhatItCannotDo) {
  EXPECT_TRUE(seq.Open(MidiPath("short.mid")));
  seq.Seek(200);
  struct Case {
    std::string command;
    long error;
  };
  // short.mid lasts 1000 ms, so a seek must lie from 0 to 1000. A word where a number belongs is a
  // bad integer, and a missing or extra keyword is unrecognized.
  const Case cases[] = {
      {"open  type sequencer alias midifile", kMciFileNotFound},
      {"jump midifile", kMciUnrecognizedCommand},
      {"play otherfile", kMciInvalidDeviceName},
      {"play", kMciInvalidDeviceName},
      {"", kMciUnrecognizedCommand},
      {"seek midifile to 1001", kMciOutOfRange},
      {"seek midifile to -1", kMciOutOfRange},
      {"seek midifile to later", kMciBadInteger},
      {"seek midifile 10", kMciUnrecognizedKeyword},
      {"play midifile from", kMciUnrecognizedKeyword},
      {"stop midifile now", kMciUnrecognizedKeyword},
      {"status midifile volume", kMciUnrecognizedKeyword},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_EQ(MciSendString(pf, c.command, nullptr, 0), c.error);
    EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Stopped);
    EXPECT_EQ(seq.Position(), 200);
    EXPECT_EQ(seq.OpenPath(), MidiPath("short.mid"));
  }
  // The alias is taken until it is closed.
  EXPECT_EQ(MciSendString(pf, "open " + MidiPath("tempo.mid") + " type sequencer alias midifile",
                          nullptr, 0),
            kMciDuplicateAlias);
  // A second open on a taken alias fails and keeps the first file open.
  EXPECT_EQ(seq.OpenPath(), MidiPath("short.mid"));
}

TEST_F(MusicTest, CommandLayerReportsAllButStatusQueries) {
  MciSendString(pf, "open " + MidiPath("short.mid") + " type sequencer alias midifile", nullptr, 0);
  std::string text;
  // Command words and the alias match in any case. Status answers go into the text argument,
  // limited by the given size.
  EXPECT_EQ(MciSendString(pf, "STATUS MidiFile Mode", &text, 15), kMciOk);
  EXPECT_EQ(text, "stopped");
  EXPECT_EQ(MciSendString(pf, "PLAY MIDIFILE", nullptr, 0), kMciOk);
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Playing);
  // A size of 3 holds two characters and the terminator, so the length of 1000 comes back as 10
  // with an overflow error. Only the open and PLAY commands reach the log.
  EXPECT_EQ(MciSendString(pf, "status midifile length", &text, 3), kMciParamOverflow);
  EXPECT_EQ(text, "10");
  EXPECT_EQ(Sent(), (Commands{"open " + MidiPath("short.mid") + " type sequencer alias midifile",
                              "PLAY MIDIFILE"}));

  MciSendString(pf, "close midifile", nullptr, 0);
  // After close, play no longer finds the alias. A file that is not MIDI is reported as not found
  // and leaves nothing ready.
  EXPECT_EQ(MciSendString(pf, "play midifile", nullptr, 0), kMciInvalidDeviceName);
  EXPECT_EQ(MciSendString(pf, "open " + MidiPath("notmidi.mid") + " type sequencer alias midifile",
                          nullptr, 0),
            kMciFileNotFound);
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::NotReady);
}

// PlayMusic creates the player (stop, close), stops it, sets the file (stop, close, open under
// midi/), seeks to START, then stops and plays, in that order.
TEST_F(MusicTest, PlayMusicOpensThePieceAndPlaysItFromTheStart) {
  Game g(pf);
  PlayMusic(g, "short.mid");
  const std::string path = MidiPath("short.mid");
  EXPECT_EQ(Sent(), (Commands{"stop midifile ", "close midifile",  // the player is created
                              "stop midifile ",                    // StopM
                              "stop midifile ", "close midifile",
                              "open " + path + " type sequencer alias midifile",
                              "seek midifile to START", "stop midifile ", "play midifile"}));
  EXPECT_EQ(g.s.MusicPlaying, 1);
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Playing);
  EXPECT_EQ(seq.Position(), 0);
}

// A second call replaces the open piece and starts the new one at 0, however far the first had
// played.
TEST_F(MusicTest, SecondPlayMusicReplacesTheFirst) {
  Game g(pf);
  PlayMusic(g, "short.mid");
  seq.AdvanceTime(500);
  PlayMusic(g, "tempo.mid");
  EXPECT_EQ(seq.OpenPath(), MidiPath("tempo.mid"));
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Playing);
  EXPECT_EQ(seq.Position(), 0);
  EXPECT_EQ(seq.Length(), 1750);
}

// At 999 of 1000 ms the piece is still playing, so LoopMusic sends nothing. 50 ms more stop it at
// 1000, and only then does LoopMusic rewind and play.
TEST_F(MusicTest, LoopMusicRestartsOnlyAFinishedPiece) {
  Game g(pf);
  PlayMusic(g, "short.mid");
  seq.AdvanceTime(999);
  Sent();
  LoopMusic(g);
  EXPECT_EQ(Sent(), Commands{});
  EXPECT_EQ(seq.Position(), 999);

  seq.AdvanceTime(50);
  EXPECT_EQ(seq.Position(), 1000);  // a finished piece stands at its end
  LoopMusic(g);
  EXPECT_EQ(Sent(), (Commands{"seek midifile to START", "stop midifile ", "play midifile"}));
  EXPECT_EQ(seq.Position(), 0);
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Playing);
}

// A missing piece is reported once by name, MusicPlaying stays 1, and LoopMusic then sends nothing
// for it.
TEST_F(MusicTest, AMissingPieceIsToldAndLeftAlone) {
  Game g(pf);
  PlayMusic(g, "tempo.mid");
  EXPECT_TRUE(pf.missingMusic.empty());
  PlayMusic(g, "absent.mid");
  EXPECT_EQ(g.s.MusicPlaying, 1);
  ASSERT_EQ(pf.missingMusic.size(), 1u);
  EXPECT_EQ(pf.missingMusic[0].filename(), "absent.mid");
  Sent();
  LoopMusic(g);
  EXPECT_EQ(Sent(), Commands{});
}

// HaltMusic stops the sequencer but leaves MusicPlaying at 1. Time that passes while halted does
// not count, so ResumeMusic goes on from 300. Only StopMusic clears MusicPlaying.
TEST_F(MusicTest, HaltAndResumeKeepThePlaceAndMusicPlaying) {
  Game g(pf);
  PlayMusic(g, "tempo.mid");
  seq.AdvanceTime(300);
  HaltMusic(g);
  EXPECT_EQ(g.s.MusicPlaying, 1);
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Stopped);
  seq.AdvanceTime(500);
  ResumeMusic(g);
  EXPECT_EQ(g.s.MusicPlaying, 1);
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Playing);
  EXPECT_EQ(seq.Position(), 300);

  StopMusic(g);
  EXPECT_EQ(g.s.MusicPlaying, 0);
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::Stopped);
}

// ReleaseMidi sends stop twice and then close, and leaves the game with no player.
TEST_F(MusicTest, ReleaseMidiStopsAndClosesThePiece) {
  Game g(pf);
  PlayMusic(g, "short.mid");
  Sent();
  ReleaseMidi(g);
  EXPECT_EQ(g.Midi, nullptr);
  EXPECT_EQ(Sent(), (Commands{"stop midifile ", "stop midifile ", "close midifile"}));
  EXPECT_EQ(seq.CurrentMode(), Sequencer::Mode::NotReady);
}

}  // namespace
}  // namespace np
