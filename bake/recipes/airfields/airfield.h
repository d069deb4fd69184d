#pragma once

#include "bake/kits/scenery/site.h"

// An airfield, from the start of its runway. The paving covers the paths between the waypoints of
// content/scenes/game/world/traffic.yaml, and nothing stands within 15 of them.
namespace bake {

inline constexpr Color kWhitePaint = rgb(0xe4e4de);
inline constexpr Color kYellowPaint = rgb(0xe8bc28);

/// With its markings and its edge, threshold and approach lights.
void layRunway(Site& site);
/// The apron, its stands and pads, and the taxiways.
void layApron(Site& site);

}  // namespace bake
