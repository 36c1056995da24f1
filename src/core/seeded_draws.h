// The random draws of the game's front ends: a Mersenne Twister whose top 24 bits make each
// draw, so every value is exact in single precision and below 1. A run seeded with a number
// draws the same values in the window and in n_petl-drive.
#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace np {

class SeededDraws {
 public:
  void Seed(std::uint32_t seed) { generator_.seed(seed); }
  void SeedFromClock() { Seed(ClockSeed()); }
  float Next() { return static_cast<float>(generator_() >> 8) * (1.0f / 16777216.0f); }

  // A seed taken from the high-resolution clock.
  static std::uint32_t ClockSeed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(now) ^ static_cast<std::uint32_t>(now >> 32);
  }

 private:
  std::mt19937 generator_;
};

}  // namespace np
