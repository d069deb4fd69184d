#pragma once

#include "bake/toolkit/mesh.h"

// Geometry on the ground plan, where a point is (x, z).
namespace bake {

inline Vec3 raised(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

inline Vec2 onPlan(Vec3 point) {
    return {point.x, point.z};
}

/// A quarter turn clockwise, seen from above.
inline Vec2 rightOf(Vec2 heading) {
    return {heading.y, -heading.x};
}

/// 0 inside.
float distanceTo(Rect rect, Vec2 point);
float distanceTo(const Outline& path, Vec2 point);

/// The path moved sideways, to the right for a positive distance.
Outline offset(const Outline& path, float distance);
/// The path with each corner replaced by a curve that begins up to `reach` before it.
Outline rounded(const Outline& path, float reach, int steps = 5);
/// Points along the path at even distances near `spacing`, with both ends.
Outline evenlySpaced(const Outline& path, float spacing);

/// A flat shape that faces up.
Mesh patch(const Outline& outline);
Mesh patch(Rect rect);
/// A flat strip along a path. u runs across it, and v along it in widths.
Mesh ribbon(const Outline& path, float width);

}  // namespace bake
