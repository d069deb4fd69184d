/*
 * Evaluates a curve by finding the first point beyond x and blending from the point before it.
 */
#include "engine/core/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Curve::operator()(float x) const {
    if (points.empty()) return 0;
    // Strictly beyond x, so the divisor below is above zero even where two points share an x.
    const auto after = std::ranges::find_if(points, [x](Vec2 point) { return point.x > x; });
    if (after == points.begin()) return points.front().y;
    if (after == points.end()) return points.back().y;
    const Vec2 before = *(after - 1);
    // Between (0, 10) and (2, 20), x = 1 gives 15.
    return std::lerp(before.y, after->y, (x - before.x) / (after->x - before.x));
}

}  // namespace engine
