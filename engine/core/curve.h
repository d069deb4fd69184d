#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

/// A function given by points (x, y) with rising x: straight between them, level beyond the ends.
struct Curve {
    std::vector<Vec2> points;

    /// 0 if there are no points.
    float operator()(float x) const;
};

}  // namespace engine
