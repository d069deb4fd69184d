#pragma once

#include "bake/kits/scenery/site.h"

// Vehicles and other small things.
namespace bake {

Prop fuelTruck();
Prop fireTruck();
Prop pickup(Color color);
/// The trolley that gives a parked aircraft its power.
Prop powerCart();
Prop container(Color color);
Prop crates();
Prop trafficCone();
Prop windsock();
Prop flag(Color color);
/// A wall of earth-filled baskets along x.
Prop blastWall(float length);
Prop fence(const Outline& path);

/// A concrete square with a ringed H, for a helicopter whose nose points along `heading`.
void layHelipad(Site& site, Vec2 at, float heading);
/// A painted circle.
Mesh ringMark(Vec2 center, float radius, float width);

}  // namespace bake
