#pragma once
// A small pseudo-random source with a fixed algorithm (splitmix64), so a seed gives the same
// decoration with every compiler and standard library.

#include <cstdint>

namespace pelunda {

class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [low, high).
    double Uniform(double low, double high) {
        const double unit = static_cast<double>(Next() >> 11) * 0x1.0p-53;
        return low + (high - low) * unit;
    }

    // Uniform over the integers low..high, both included.
    int Between(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }

  private:
    std::uint64_t state_;
};

}  // namespace pelunda
