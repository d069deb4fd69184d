#pragma once

#include "bake/recipes/islands/land.h"
#include "bake/toolkit/image.h"

namespace bake {

/// What the shallows fade into.
inline constexpr Color kDeepWater = rgb(0x135f8e);

/// A square of land and shallows as seen from above, with the sun's shading in it. x runs across and z down,
/// and the centres of the outermost pixels lie on the square's edges, so that neighbours join without a seam.
/// The shallows fade to clear.
Image paintGround(const Land& land, Rect square, int pixels);

/// The island as the cockpit map shows it.
Image paintChart(const Land& land, Rect area);

/// Grain that is laid over the ground from near by.
Image groundGrain();

}  // namespace bake
