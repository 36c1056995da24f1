/*
 * Reads a MIDI file's timing without playing it: the tick where its last track ends, its length in
 * milliseconds, and a MidiTempoMap converting between ticks and microseconds. MidiTimingOf checks
 * the header, walks each track through a bounds-checked Reader to collect tempo changes, then
 * merges them into segments. Each segment holds a start tick, the scaled time already passed there
 * and a rate. Scaled time is microseconds times divisor_, so conversions stay in whole numbers.
 * Limits on file size, ticks and sums keep every product inside 64 bits.
 */
#include "music/midi_file.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

namespace np {

namespace {

constexpr std::uint64_t kDefaultTempo = 500000;   // microseconds per quarter note
constexpr std::uint64_t kMaxTicks = 0xFFFFFFFFu;  // keeps tick x tempo products inside 64 bits
constexpr std::uint64_t kMaxSum = std::uint64_t{1} << 62;
constexpr std::size_t kMaxFileSize = 16u << 20;

// Reads big-endian numbers and variable-length quantities, never past the end.
class Reader {
 public:
  explicit Reader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ >= bytes_.size(); }
  std::size_t Left() const { return bytes_.size() - pos_; }

  bool Byte(std::uint8_t& out) {
    if (AtEnd()) return false;
    out = bytes_[pos_++];
    return true;
  }
  bool Peek(std::uint8_t& out) const {
    if (AtEnd()) return false;
    out = bytes_[pos_];
    return true;
  }
  bool Number(std::size_t width, std::uint32_t& out) {
    if (Left() < width) return false;
    out = 0;
    for (std::size_t i = 0; i < width; ++i) out = (out << 8) | bytes_[pos_++];
    return true;
  }
  // A variable-length quantity: at most four bytes.
  bool Vlq(std::uint32_t& out) {
    // Seven bits per byte, the high bit meaning more follow: 0x81 0x00 gives 128; four bytes that
    // all have the high bit set fail.
    out = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b = 0;
      if (!Byte(b)) return false;
      out = (out << 7) | (b & 0x7Fu);
      if ((b & 0x80u) == 0) return true;
    }
    return false;
  }
  bool Skip(std::size_t n) {
    if (Left() < n) return false;
    pos_ += n;
    return true;
  }
  std::span<const unsigned char> Take(std::size_t n) {
    auto part = bytes_.subspan(pos_, n);
    pos_ += n;
    return part;
  }
  bool Tag(const char (&tag)[5]) {
    if (Left() < 4 || !std::equal(tag, tag + 4, bytes_.begin() + static_cast<std::ptrdiff_t>(pos_)))
      return false;
    pos_ += 4;
    return true;
  }

 private:
  std::span<const unsigned char> bytes_;
  std::size_t pos_ = 0;
};

struct TempoChange {
  std::uint64_t tick;
  std::uint64_t tempo;
};

// Walks one track's events; gives the tick of its end and collects its tempo changes.
std::optional<std::uint64_t> ReadTrack(std::span<const unsigned char> data,
                                       std::vector<TempoChange>& tempos) {
  Reader r(data);
  std::uint64_t tick = 0;
  std::uint8_t running = 0;
  while (!r.AtEnd()) {
    std::uint32_t delta = 0;
    if (!r.Vlq(delta)) return std::nullopt;
    tick += delta;
    // Bounding the tick keeps each tick x tempo product, at three bytes of tempo, under 2^56.
    if (tick > kMaxTicks) return std::nullopt;

    std::uint8_t status = 0;
    if (!r.Peek(status)) return std::nullopt;
    if (status & 0x80u) {
      // A status byte is consumed here; a data byte is left for the event that reuses running
      // status.
      r.Skip(1);
    } else if (running != 0) {
      status = running;  // running status: the byte just peeked is the first data byte
    } else {
      return std::nullopt;
    }

    if (status < 0xF0) {
      running = status;
      std::uint8_t kind = status & 0xF0u;
      // Program change and channel pressure carry one data byte, the other channel messages two.
      if (!r.Skip(kind == 0xC0 || kind == 0xD0 ? 1 : 2)) return std::nullopt;
    } else if (status == 0xF0 || status == 0xF7) {
      std::uint32_t length = 0;
      if (!r.Vlq(length) || !r.Skip(length)) return std::nullopt;
    } else if (status == 0xFF) {
      std::uint8_t type = 0;
      std::uint32_t length = 0;
      // A meta event is its type, a length and a body; a 0x51 body's three bytes are the new
      // tempo, and 0x2F ends the walk at its tick.
      if (!r.Byte(type) || !r.Vlq(length) || r.Left() < length) return std::nullopt;
      auto body = r.Take(length);
      if (type == 0x51 && length >= 3) {
        tempos.push_back({tick, (std::uint64_t{body[0]} << 16) | (std::uint64_t{body[1]} << 8) |
                                    body[2]});
      }
      if (type == 0x2F) return tick;
    } else {
      return std::nullopt;
    }
  }
  // A track with no end event ends at its last event's tick.
  return tick;
}

}  // namespace

std::uint64_t MidiTempoMap::ScaledAt(std::uint64_t tick) const {
  auto after = std::upper_bound(segments_.begin(), segments_.end(), tick,
                                [](std::uint64_t t, const Segment& s) { return t < s.tick; });
  // The first segment starts at tick 0, so upper_bound never returns begin and prev is valid.
  const Segment& s = *std::prev(after);
  return s.scaled + (tick - s.tick) * s.rate;
}

std::uint64_t MidiTempoMap::MicrosecondsAt(long tick) const {
  if (segments_.empty()) return 0;
  std::uint64_t t = std::min(static_cast<std::uint64_t>(std::max(tick, 0L)), end_);
  // Rounds up: at divisor 480 and tempo 500000, tick 1 is 1041.67 µs, given as 1042.
  return (ScaledAt(t) + divisor_ - 1) / divisor_;
}

long MidiTempoMap::TickAt(std::uint64_t us) const {
  if (segments_.empty()) return 0;
  if (us > UINT64_MAX / divisor_) return static_cast<long>(end_);
  std::uint64_t scaled = us * divisor_;
  auto after = std::upper_bound(segments_.begin(), segments_.end(), scaled,
                                [](std::uint64_t x, const Segment& s) { return x < s.scaled; });
  const Segment& s = *std::prev(after);
  // A tempo of zero is a stretch of ticks that take no time: once reached, they have all come.
  if (s.rate == 0) return static_cast<long>(end_);
  // Rounds down: 1041 µs is still tick 0 at that tempo, and 1042 µs is tick 1.
  std::uint64_t passed = (scaled - s.scaled) / s.rate;
  // Capping at end_ - s.tick keeps the result at most end_, as the last segment otherwise runs on
  // without limit.
  return static_cast<long>(s.tick + std::min(passed, end_ - s.tick));
}

std::optional<MidiTiming> MidiTimingOf(std::span<const unsigned char> bytes) {
  Reader r(bytes);
  std::uint32_t header = 0, format = 0, tracks = 0, division = 0;
  if (!r.Tag("MThd") || !r.Number(4, header) || header < 6 || r.Left() < header) {
    return std::nullopt;
  }
  Reader h(r.Take(header));
  h.Number(2, format);
  h.Number(2, tracks);
  h.Number(2, division);
  // Only formats 0 and 1 are read, and format 0 must hold exactly one track.
  if (format > 1 || tracks == 0 || (format == 0 && tracks != 1)) return std::nullopt;

  std::vector<TempoChange> tempos;
  std::uint64_t end = 0;
  std::uint32_t found = 0;
  // Chunks of other kinds are skipped; a few stray bytes after the last chunk are ignored.
  while (found < tracks && r.Left() >= 8) {
    bool track = r.Tag("MTrk");
    if (!track && !r.Skip(4)) return std::nullopt;
    std::uint32_t length = 0;
    if (!r.Number(4, length) || r.Left() < length) return std::nullopt;
    auto data = r.Take(length);
    if (!track) continue;
    auto track_end = ReadTrack(data, tempos);
    if (!track_end) return std::nullopt;
    end = std::max(end, *track_end);
    ++found;
  }
  // Ends past INT32_MAX are refused, so ticks fit in a long everywhere.
  if (found < tracks || end > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;

  MidiTempoMap map;
  map.end_ = end;
  if (division & 0x8000u) {
    // SMPTE time: frames per second (29 is 29.97 drop-frame, 30000/1001) x ticks per frame.
    std::uint64_t fps = 256 - (division >> 8);
    std::uint64_t per_frame = division & 0xFFu;
    if ((fps != 24 && fps != 25 && fps != 29 && fps != 30) || per_frame == 0) return std::nullopt;
    // E.g. 25 fps at 40 ticks per frame gives divisor 1000 and rate 1000000, so 1000 ticks make
    // one second.
    map.divisor_ = (fps == 29 ? 30 : fps) * per_frame;
    map.segments_.push_back({0, 0, fps == 29 ? 1001000u : 1000000u});
  } else {
    if (division == 0) return std::nullopt;
    map.divisor_ = division;
    map.segments_.push_back({0, 0, kDefaultTempo});
    // Stable order across tracks: of several changes on one tick the last read wins, and a change
    // at tick 0 replaces the default tempo.
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    for (const TempoChange& change : tempos) {
      MidiTempoMap::Segment& last = map.segments_.back();
      if (change.tick == last.tick) {
        last.rate = change.tempo;
        continue;
      }
      // The new segment starts where the previous rate brings it: a change at tick 960 under
      // 500000 starts at scaled 480,000,000.
      std::uint64_t scaled = map.ScaledAt(change.tick);
      // A sum up to 2^62 plus one segment's product of at most 2^56 still fits in 64 bits.
      if (scaled > kMaxSum) return std::nullopt;
      map.segments_.push_back({change.tick, scaled, change.tempo});
    }
    if (map.ScaledAt(end) > kMaxSum) return std::nullopt;
  }
  // Divided by divisor_ gives microseconds, then by 1000 milliseconds, rounded down.
  std::uint64_t ms = map.ScaledAt(end) / (map.divisor_ * 1000);
  if (ms > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
  return MidiTiming{static_cast<long>(end), static_cast<long>(ms), std::move(map)};
}

std::optional<long> MidiLengthMs(std::span<const unsigned char> bytes) {
  auto timing = MidiTimingOf(bytes);
  if (!timing) return std::nullopt;
  return timing->ms;
}

std::optional<MidiTiming> ReadMidiTiming(const std::string& path) {
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error || size > kMaxFileSize) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A read shorter than the size taken above leaves the stream failed.
  if (!in) return std::nullopt;
  return MidiTimingOf(bytes);
}

}  // namespace np
