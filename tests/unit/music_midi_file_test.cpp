/*
 * Checks the MIDI timing reader. MidiTimingOf turns a file's bytes into its length in ticks and
 * milliseconds plus a tempo map, or gives nothing when the bytes are not a well-formed file. Test
 * files are either fixtures read from disk or files built in memory from header and track chunks
 * by the helpers below. The cases cover lengths under tick, tempo and SMPTE timing, conversion
 * between moments and ticks in both directions, rejection of malformed or cut input, and reads
 * that stay inside the given bytes.
 */
#include "music/midi_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace np {
namespace {

using Bytes = std::vector<unsigned char>;

// Reads a fixture whole. A file that cannot be opened gives an empty vector, which the callers
// catch with ASSERT_FALSE(bytes.empty()).
Bytes Fixture(const std::string& name) {
  std::ifstream in(std::string(N_PETL_FIXTURES) + "/music/midi/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

Bytes Cat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Builds an MThd chunk of length 6. Format and track count are written as 16-bit values with a
// high byte of 0, so both must be under 256. The division is split big-endian.
Bytes Header(int format, int tracks, int division) {
  return {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, static_cast<unsigned char>(format), 0,
          static_cast<unsigned char>(tracks), static_cast<unsigned char>(division >> 8),
          static_cast<unsigned char>(division & 0xFF)};
}

// Wraps events in an MTrk chunk whose 32-bit length is the event byte count, written big-endian.
Bytes Track(const Bytes& events) {
  auto n = events.size();
  Bytes chunk = {'M', 'T', 'r', 'k', static_cast<unsigned char>(n >> 24),
                 static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 8),
                 static_cast<unsigned char>(n)};
  chunk.insert(chunk.end(), events.begin(), events.end());
  return chunk;
}

// A zero delta followed by the end-of-track meta event, the smallest complete track body.
const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};

// `count` empty text events, each after the longest delta a file can write.
Bytes LongestDeltas(int count) {
  Bytes events;
  // Each event is the delta FF FF FF 7F, the four-byte maximum of 268435455 ticks, followed by an
  // empty text meta. Nine such events give 2415919095 ticks, past 2^31 − 1, and seventeen give
  // 4563402735, past 2^32.
  for (int i = 0; i < count; ++i) events.insert(events.end(), {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0x01, 0x00});
  return events;
}

struct FixtureLength {
  const char* file;
  long ticks;
  long ms;
};

TEST(MidiFile, LengthOfFixturesFollowsTheirTempoMaps) {
  // short.mid has 960 ticks in 1000 ms, so 1041.67 us a tick. In tempo.mid the first 192 ticks
  // take 1 s and the remaining 288, at double tempo, take 750 ms. smpte.mid runs at 25 × 40 = 1000
  // ticks a second.
  const FixtureLength cases[] = {
      {"short.mid", 960, 1000},   // 120 bpm throughout
      {"tempo.mid", 480, 1750},   // tempo doubles at tick 192 in the first track; the second is longer
      {"smpte.mid", 2500, 2500},  // 25 fps x 40 ticks: tempo events do not count
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Bytes bytes = Fixture(c.file);
    ASSERT_FALSE(bytes.empty());
    auto timing = MidiTimingOf(bytes);
    ASSERT_TRUE(timing.has_value());
    EXPECT_EQ(timing->ticks, c.ticks);
    EXPECT_EQ(timing->ms, c.ms);
    // MidiLengthMs must agree with the ms of the full timing.
    EXPECT_EQ(MidiLengthMs(bytes), c.ms);
  }
}

TEST(MidiFile, BuiltFilesGiveTheirLength) {
  struct Case {
    const char* what;
    Bytes bytes;
    long ms;
  };
  // At division 100 and the default 500 ms quarter, a delta of 0x64 = 100 ticks lasts 500 ms. The
  // delta 81 80 80 00 reads as 1 << 21 = 2097152 ticks, and 2097152 / 32767 × 500 = 32000.98, cut
  // to 32000. The drop-frame header holds −29 frames and 100 ticks a frame, so 2997 ticks a
  // second; 83 5D is 3 × 128 + 93 = 477 ticks, 159.16 ms, cut to 159.
  const Case cases[] = {
      {"end of track delta counts", Cat({Header(0, 1, 100), Track({0x64, 0xFF, 0x2F, 0x00})}), 500},
      {"no end-of-track event", Cat({Header(0, 1, 100), Track({0x64, 0x90, 0x3C, 0x40})}), 500},
      {"unknown chunk skipped",
       Cat({Header(0, 1, 100), Bytes{'X', 'X', 'X', 'X', 0, 0, 0, 2, 1, 2},
            Track({0x64, 0xFF, 0x2F, 0x00})}),
       500},
      {"stray bytes after the last chunk",
       Cat({Header(0, 1, 100), Track({0x64, 0xFF, 0x2F, 0x00}), Bytes{0, 0, 0}}), 500},
      {"four-byte delta", Cat({Header(0, 1, 0x7FFF), Track({0x81, 0x80, 0x80, 0x00, 0xFF, 0x2F, 0x00})}),
       32000},  // 2^21 ticks at 32767 a quarter
      {"29.97 drop-frame", Cat({Header(0, 1, (0x100 - 29) << 8 | 100), Track({0x83, 0x5D, 0xFF, 0x2F, 0x00})}),
       159},  // 477 ticks of 1/2997 s
      {"events after end of track ignored",
       Cat({Header(0, 1, 100), Track({0x64, 0xFF, 0x2F, 0x00, 0x85, 0x00, 0x90})}), 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MidiLengthMs(c.bytes), c.ms);
  }
}

TEST(MidiFile, TempoMapGivesTheTickAtAMoment) {
  struct Case {
    const char* what;
    Bytes bytes;
    std::uint64_t us;
    long tick;
  };
  // A quarter of 100 ticks at 500 ms; the tempo doubles at tick 100, then stops at tick 150.
  const Bytes changes = Cat({Header(0, 1, 100),
                             Track({0x64, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90,  // 250000 us
                                    0x32, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00,  // 0 us
                                    0x32, 0xFF, 0x2F, 0x00})});
  // In changes the first 100 ticks take 5000 us each, so tick 100 falls at 500000 us. After that a
  // tick takes 2500 us, so 562500 us is 25 ticks later, at tick 125, and tick 150 falls at 625000
  // us. There the tempo of zero lets the last 50 ticks pass at once, so that moment already gives
  // tick 200.
  const Case cases[] = {
      {"start", Fixture("short.mid"), 0, 0},
      {"just before a tick", Fixture("short.mid"), 1041, 0},  // a tick lasts 1041.67 us
      {"on a tick", Fixture("short.mid"), 1042, 1},
      {"past the end", Fixture("short.mid"), 60'000'000, 960},
      {"before a tempo change", Fixture("tempo.mid"), 999'999, 191},
      {"at a tempo change", Fixture("tempo.mid"), 1'000'000, 192},
      {"after a tempo change", Fixture("tempo.mid"), 1'375'000, 336},
      {"SMPTE: a tick a millisecond", Fixture("smpte.mid"), 1'234'567, 1234},
      {"faster after the change", changes, 562'500, 125},
      {"just before the tempo of zero", changes, 624'999, 149},
      {"a tempo of zero takes no time", changes, 625'000, 200},
      {"beyond any count", changes, UINT64_MAX, 200},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto timing = MidiTimingOf(c.bytes);
    ASSERT_TRUE(timing.has_value());
    // TickAt gives the last tick reached by the moment, rounding down, and never goes past the
    // final tick.
    EXPECT_EQ(timing->tempo.TickAt(c.us), c.tick);
  }
}

TEST(MidiFile, TempoMapGivesEveryTickBackFromItsMoment) {
  for (const char* name : {"short.mid", "tempo.mid", "smpte.mid"}) {
    SCOPED_TRACE(name);
    auto timing = MidiTimingOf(Fixture(name));
    ASSERT_TRUE(timing.has_value());
    const MidiTempoMap& map = timing->tempo;
    // For every tick of each fixture, converting to microseconds and back must return the same
    // tick, the moments must strictly rise, and the moment of the last tick divided by 1000 must
    // equal the length in ms.
    std::uint64_t before = 0;
    for (long tick = 0; tick <= timing->ticks; ++tick) {
      std::uint64_t us = map.MicrosecondsAt(tick);
      ASSERT_EQ(map.TickAt(us), tick);
      if (tick > 0) {
        ASSERT_GT(us, before);
      }
      before = us;
    }
    EXPECT_EQ(map.MicrosecondsAt(timing->ticks) / 1000, static_cast<std::uint64_t>(timing->ms));
  }
}

TEST(MidiFile, MalformedBytesGiveNothing) {
  struct Case {
    const char* what;
    Bytes bytes;
  };
  // −26 is not one of the standard SMPTE rates, and a delta has at most four bytes. In the last
  // case a tempo of FF FF FF (16777215 us a quarter) at one tick a quarter, over 268435455 ticks,
  // comes to about 4.5 × 10^12 ms.
  const Case cases[] = {
      {"empty", {}},
      {"not a MIDI file", {'R', 'I', 'F', 'F', 0, 0, 0, 4, 'R', 'M', 'I', 'D', 0, 0}},
      {"short header", {'M', 'T', 'h', 'd', 0, 0, 0, 5, 0, 0, 0, 1, 0}},
      {"header longer than the file", {'M', 'T', 'h', 'd', 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 1, 0, 96}},
      {"no tracks declared", Cat({Header(1, 0, 96)})},
      {"fewer tracks than declared", Cat({Header(1, 2, 96), Track(kEnd)})},
      {"format 0 with two tracks", Cat({Header(0, 2, 96), Track(kEnd), Track(kEnd)})},
      {"format 2", Cat({Header(2, 1, 96), Track(kEnd)})},
      {"division zero", Cat({Header(0, 1, 0), Track(kEnd)})},
      {"bad SMPTE rate", Cat({Header(0, 1, (0x100 - 26) << 8 | 40), Track(kEnd)})},
      {"SMPTE with no ticks per frame", Cat({Header(0, 1, (0x100 - 25) << 8), Track(kEnd)})},
      {"data byte with no status", Cat({Header(0, 1, 96), Track({0x00, 0x3C, 0x40, 0xFF, 0x2F, 0x00})})},
      {"five-byte delta", Cat({Header(0, 1, 96), Track({0x81, 0x81, 0x81, 0x81, 0x00, 0xFF, 0x2F, 0x00})})},
      {"system real-time byte", Cat({Header(0, 1, 96), Track({0x00, 0xF8, 0xFF, 0x2F, 0x00})})},
      {"note cut by the chunk end", Cat({Header(0, 1, 96), Track({0x00, 0x90, 0x3C})})},
      {"meta longer than the chunk", Cat({Header(0, 1, 96), Track({0x00, 0xFF, 0x01, 0x05, 'a'})})},
      {"sysex longer than the chunk", Cat({Header(0, 1, 96), Track({0x00, 0xF0, 0x7F, 1, 2})})},
      {"track chunk longer than the file",
       Cat({Header(0, 1, 96), Bytes{'M', 'T', 'r', 'k', 0x7F, 0xFF, 0xFF, 0xFF, 0x00}})},
      {"more ticks than a track may hold", Cat({Header(0, 1, 96), Track(LongestDeltas(17))})},
      {"more ticks than a position may hold", Cat({Header(0, 1, 96), Track(LongestDeltas(9))})},
      {"longer than a 32-bit count of milliseconds",
       Cat({Header(0, 1, 1), Track({0x00, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F,
                                    0xFF, 0x2F, 0x00})})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case must give no timing at all, not a partial one.
    EXPECT_EQ(MidiTimingOf(c.bytes), std::nullopt);
  }
}

TEST(MidiFile, EveryCutOfAFixtureGivesNothing) {
  for (const char* name : {"short.mid", "tempo.mid", "smpte.mid"}) {
    Bytes bytes = Fixture(name);
    // Every proper prefix, from empty to one byte short, must be rejected, so no fixture reads as
    // complete before its last byte.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      SCOPED_TRACE(testing::Message() << name << " cut at " << size);
      EXPECT_EQ(MidiTimingOf(std::span<const unsigned char>(bytes.data(), size)), std::nullopt);
    }
  }
}

TEST(MidiFile, CorruptedFixturesNeverReadPastTheirBytes) {
  // Each byte in turn takes values that break lengths, statuses and deltas; the parser must
  // answer (anything) from the bytes it was given alone. Run under AddressSanitizer to see
  // an overrun.
  for (const char* name : {"short.mid", "tempo.mid", "smpte.mid"}) {
    const Bytes original = Fixture(name);
    for (std::size_t i = 0; i < original.size(); ++i) {
      for (unsigned char value : {0x00, 0x2F, 0x7F, 0x80, 0xF0, 0xFF}) {
        // The copy has its own heap block sized to the file, so a read past its end falls outside
        // the allocation, where AddressSanitizer can flag it.
        std::vector<unsigned char> heap(original);
        heap[i] = value;
        auto timing = MidiTimingOf(heap);
        // Any answer is accepted, but an accepted length must not be negative.
        if (timing) {
          EXPECT_GE(timing->ticks, 0);
          EXPECT_GE(timing->ms, 0);
        }
      }
    }
  }
}

TEST(MidiFile, ReadsFilesFromDisk) {
  std::string folder = std::string(N_PETL_FIXTURES) + "/music/midi/";
  // ReadMidiTiming gives nothing both for a file that is not MIDI and for one that does not exist.
  EXPECT_EQ(ReadMidiTiming(folder + "tempo.mid")->ms, 1750);
  EXPECT_EQ(ReadMidiTiming(folder + "notmidi.mid"), std::nullopt);
  EXPECT_EQ(ReadMidiTiming(folder + "absent.mid"), std::nullopt);
}

}  // namespace
}  // namespace np
