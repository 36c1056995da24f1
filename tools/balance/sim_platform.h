// The simulator's platform: a fast seeded generator, boxes answered at once (No to the save
// question, OK to the rest), a sequencer that plays nothing, and Quit remembered.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "music/sequencer.h"
#include "core/platform.h"

namespace np::balance {

// xoshiro128+ seeded through splitmix64: cheap, and good enough for dice.
class FastRandom {
 public:
  explicit FastRandom(std::uint64_t seed) {
    for (auto& word : s_) {
      seed += 0x9e3779b97f4a7c15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      word = static_cast<std::uint32_t>(z ^ (z >> 31));
    }
  }
  std::uint32_t Next() {
    std::uint32_t result = s_[0] + s_[3];
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = (s_[3] << 11) | (s_[3] >> 21);
    return result;
  }
  // Uniform in [0, 1) with 24 bits, so every value is an exact float below 1.
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
  // Uniform whole number lo..hi.
  int Between(int lo, int hi) {
    return lo + static_cast<int>(Next() % static_cast<std::uint32_t>(hi - lo + 1));
  }

 private:
  std::uint32_t s_[4];
};

class QuietSequencer : public Sequencer {
 public:
  bool Open(const std::string&) override {
    open_ = true;
    position_ = 0;
    mode_ = Mode::Stopped;
    return true;
  }
  void Close() override { open_ = false; }
  void Play() override { if (open_) mode_ = Mode::Playing; }
  void Stop() override { if (open_) mode_ = Mode::Stopped; }
  void Pause() override { if (open_) mode_ = Mode::Paused; }
  void Resume() override { Play(); }
  void Seek(long position) override { position_ = position; }
  long Position() override { return position_; }
  long Length() override { return open_ ? 1 : 0; }
  Mode CurrentMode() override { return open_ ? mode_ : Mode::NotReady; }

 private:
  bool open_ = false;
  long position_ = 0;
  Mode mode_ = Mode::NotReady;
};

class SimPlatform : public Platform {
 public:
  SimPlatform(std::filesystem::path base, std::uint64_t seed)
      : base_(std::move(base)), random_(seed) {}

  float Rnd() override { return random_.Unit(); }
  void Randomize() override {}
  BoxAnswer MessageBox(const std::string&, const std::string&, BoxButtons buttons,
                       BoxIcon) override {
    return buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Ok;
  }
  Sequencer& MidiSequencer() override { return sequencer_; }
  void Quit(ExitStatus) override { quit_ = true; }
  std::filesystem::path BaseFolder() const override { return base_; }

  void OnLog(const std::string& text) override {
    if (trace_) std::printf("log %s\n", text.c_str());
  }

  bool quitCalled() const { return quit_; }
  void TraceTo(bool on) { trace_ = on; }

 private:
  std::filesystem::path base_;
  FastRandom random_;
  QuietSequencer sequencer_;
  bool quit_ = false;
  bool trace_ = false;
};

}  // namespace np::balance
