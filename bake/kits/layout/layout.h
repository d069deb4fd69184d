#pragma once

#include <map>
#include <string>

#include "bake/toolkit/basics.h"
#include "bake/toolkit/output.h"

namespace bake {

/// How the scene's sun is turned. Hill shading and the shadows of scenery are baked for it.
inline constexpr Vec3 kSunAngles{42, -50, 0};

/// The places that the bake shares with the scene, as (x, z). It reads them from the scene's own file.
struct Layout {
    explicit Layout(const Output& output);

    std::map<std::string, Vec2> islands;
    /// From the start of a runway.
    Rect airfieldGround;
    Rect rangeGround;
    Vec2 redAirfield;
    Vec2 tank, escortStart, attackStart;
    /// The convoy's waypoints in their order.
    Outline convoy;
    /// The middle of the canyon from mouth to mouth.
    Outline canyon;
};

}  // namespace bake
