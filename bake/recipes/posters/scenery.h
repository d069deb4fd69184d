#pragma once

#include "bake/toolkit/painter.h"

// The flat, poster-like pictures behind the loader and in the ads.
namespace bake {

/// The light of a time of day.
struct Mood {
    Color zenith, midSky, horizon, sun, land;
};

inline constexpr Mood kDawn{rgb(0x0c1f42), rgb(0x3a6ba3), rgb(0xff9a45), rgb(0xffe2a6), rgb(0x070d18)};
inline constexpr Mood kDay{rgb(0x0f3f7d), rgb(0x3f86c4), rgb(0xcfe6f2), rgb(0xffffff), rgb(0x0b2133)};
inline constexpr Mood kDusk{rgb(0x150d2b), rgb(0x5b2f62), rgb(0xf0683c), rgb(0xffc877), rgb(0x0d0816)};

/// Sky, clouds, islands and a glittering sea. The sun stands `sunAcross` of the way from left to right.
Image seascape(int width, int height, const Mood& mood, float sunAcross);

/// A jet seen from below at a slant, flying along `heading` (degrees, clockwise from the right) and leaving
/// two trails. `length` is in pixels.
void paintJet(const Painter& painter, Vec2 at, float length, float heading, const Mood& mood);
/// A helicopter seen from the side, flying to the left.
void paintHelicopter(const Painter& painter, Vec2 at, float length, const Mood& mood);

}  // namespace bake
