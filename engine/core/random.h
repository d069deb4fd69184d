#pragma once

#include <cstdint>

namespace engine {

/// A seeded generator whose sequence is the same on every machine and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` up to but not including `high`.
    int wholeNumber(int low, int high) {
        return high <= low ? low : low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low));
    }

    /// From `low` to `high`, both included.
    float between(float low, float high) {
        constexpr float kLargest = (1 << 24) - 1;
        return low + (high - low) * (static_cast<float>(next() >> 40) / kLargest);
    }

private:
    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace engine
