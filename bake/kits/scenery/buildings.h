#pragma once

#include "bake/kits/scenery/site.h"

namespace bake {

/// A gabled hall whose sliding doors stand half open. `size` is to the eaves.
Prop hangar(Vec3 size, Color trim, std::string_view sign);
/// A concrete arch over one jet, open at the front.
Prop shelter();
/// A gabled shed with roller doors.
Prop shed(Vec3 size, Color walls, Color doors, std::string_view sign = "");
Prop officeBlock(int bays, int floors, Color walls);
Prop controlTower(Color trim);
Prop storageTank(float radius, float height);
Prop waterTower();
Prop tent();

/// A tapering steel frame in red and white.
Prop latticeMast(float height, float baseWidth);
Prop floodlightMast(float height);
/// The part of a radar that turns.
Prop radarDish();

}  // namespace bake
