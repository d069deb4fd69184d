#pragma once

#include "bake/toolkit/toolkit.h"

// The pilot and what he carries, in metres, facing +z.
namespace bake {

/// Standing on the origin, with his eyes 1.65 above it.
Model pilotFigure();
/// With the muzzle at the origin.
Model rifle();
/// With his shoulders at the origin.
Model parachute();

}  // namespace bake
