#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

// The bake works in the game's space: x right, y up, z forward, angles in degrees.
namespace bake {

using engine::aroundAxis;
using engine::Color;
using engine::euler;
using engine::kForward;
using engine::kRight;
using engine::kUp;
using engine::lookRotation;
using engine::normalized;
using engine::Quat;
using engine::Random;
using engine::Vec2;
using engine::Vec3;
namespace colors = engine::colors;

using Outline = std::vector<Vec2>;

/// A part of a picture, in pixels or as texture coordinates. The origin is the top left corner.
struct Rect {
    float x = 0, y = 0, width = 1, height = 1;

    /// The point that lies `share` (0 to 1) of the way across and down.
    Vec2 at(Vec2 share) const { return {x + share.x * width, y + share.y * height}; }
    Vec2 center() const { return at({0.5f, 0.5f}); }
    Rect inset(float margin) const {
        return {x + margin, y + margin, width - 2 * margin, height - 2 * margin};
    }
    /// The texture coordinates of these pixels in a picture of the given size.
    Rect toUv(Vec2 size) const { return {x / size.x, y / size.y, width / size.x, height / size.y}; }
};

/// From 0xRRGGBB.
constexpr Color rgb(std::uint32_t code, float opacity = 1) {
    return {(code >> 16 & 255) / 255.0f, (code >> 8 & 255) / 255.0f, (code & 255) / 255.0f, opacity};
}

constexpr Color mix(Color from, Color to, float share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share,
            from.b + (to.b - from.b) * share, from.a + (to.a - from.a) * share};
}

/// Darker below 1, lighter above.
constexpr Color shade(Color color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

constexpr Color withOpacity(Color color, float opacity) {
    return {color.r, color.g, color.b, opacity};
}

/// Eases from 0 at `from` to 1 at `to`; `from` may be the larger.
inline float ramp(float from, float to, float x) {
    const float t = glm::clamp((x - from) / (to - from), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// The unit vector turned from +x toward +y.
inline Vec2 direction(float degrees) {
    return {glm::cos(glm::radians(degrees)), glm::sin(glm::radians(degrees))};
}

}  // namespace bake
