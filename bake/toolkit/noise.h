#pragma once

#include "bake/toolkit/basics.h"

namespace bake {

/// Smooth random patterns, the same for the same seed. Features are about 1 across.
class Noise {
public:
    /// With a `period`, the pattern repeats after that many units, so that a picture of it tiles.
    explicit Noise(std::uint32_t seed, int period = 0) : seed_(seed), period_(period) {}

    /// From about -1 to 1.
    float at(Vec2 point) const;
    /// Layers of noise, each twice as fine and `persistence` times as strong as the last. From about -1 to 1.
    float fractal(Vec2 point, int octaves, float persistence = 0.5f) const;
    /// Like `fractal`, but with sharp crests. From 0 to 1.
    float ridges(Vec2 point, int octaves) const;
    /// A number from 0 to 1 for each unit square, unrelated to its neighbours'.
    float speckle(Vec2 point) const;

private:
    std::uint32_t hash(int x, int y) const;
    Noise finer() const { return Noise(seed_ + 101, period_ * 2); }

    std::uint32_t seed_;
    int period_;
};

}  // namespace bake
