#pragma once

// Private to engine/physics: where two shapes meet. The first of the two is always taken as convex.

#include <vector>

#include "engine/physics/shape.h"

namespace engine {

/// Shapes this near count as in contact, so that a body is slowed before it sinks in.
inline constexpr double kContactReach = 0.3;

struct Contact {
    /// On the second shape.
    btVector3 point;
    /// From the second shape toward the first.
    btVector3 normal;
    /// Negative where they overlap.
    double gap;
};

/// Adds one contact for each piece of `other` that `shape` overlaps: the shortest way out of it.
void findOverlaps(const PlacedShape& shape, const PlacedShape& other, std::vector<Contact>& contacts);

/// Adds the points on which `shape` can rest on `other`, all at once: a scripted body moves too far in a step
/// to gather them over time. `bodyCenter` tells which side of a floor the shape belongs on.
void findSupports(const PlacedShape& shape, const btVector3& bodyCenter, const PlacedShape& other,
                  std::vector<Contact>& contacts);

}  // namespace engine
