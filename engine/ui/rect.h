#pragma once

#include <glm/common.hpp>

#include "engine/core/math.h"

namespace engine {

/// A rectangle on the screen, in pixels from the top left.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    Vec2 low() const { return {x, y}; }
    Vec2 high() const { return {x + width, y + height}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    /// The part that lies inside `other` too; empty if there is none.
    Rect within(const Rect& other) const {
        return between(glm::max(low(), other.low()), glm::min(high(), other.high()));
    }
    /// With each side moved inward.
    Rect inset(float across, float down) const {
        return {x + across, y + down, width - 2 * across, height - 2 * down};
    }
};

}  // namespace engine
