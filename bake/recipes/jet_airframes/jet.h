#pragma once

#include <array>

#include "bake/recipes/jet_airframes/livery.h"
#include "bake/recipes/jet_airframes/parts.h"

// A jet is drawn in metres: x toward the left wing, y up from the wing's plane, z back from the tip of the
// nose.
namespace bake {

/// The parts that never move.
struct Shell {
    Mesh skin;
    /// The skin around the cockpit. Like the canopy, it is left out of the view from the seat.
    Mesh cockpitSkin;
    Mesh canopy;
    /// Coloured by their vertices: nozzles, intakes and probes, and what is seen through the canopy.
    Mesh fittings, cockpitFittings;
};

struct Hinged {
    Vec3 hinge;
    Mesh mesh;
};

struct GearLeg {
    /// Where the strut leaves the airframe.
    Vec3 top;
    /// Where the wheel stands, as x and z.
    Vec2 foot;
    float wheelRadius;
    /// The middle of the door's hinge, which runs along z, and the door's width and length.
    Vec3 doorHinge;
    Vec2 doorSize;
};

struct JetDesign {
    /// Its folder below "aircraft/".
    std::string folder;
    /// The model's units to a metre, and the point of the drawing that becomes its origin.
    float unitsPerMetre;
    Vec3 origin;
    /// The y of the ground under the wheels.
    float ground;
    Vec3 eye;

    Shell (*shell)(Fineness);
    Hinged flaps, airBrake;
    /// The main leg is the left one.
    GearLeg noseLeg, mainLeg;
    /// Where the left wing's missiles hang: stations 1, 3, 5, 7 and 9.
    std::array<Vec3, 5> stations;

    Livery livery;
    Color canopyTint;
};

JetDesign f16();
JetDesign su27();

/// The model with every moving part on the pivot, and under the name, that the game turns it by.
Model assemble(const JetDesign& design);

std::string liveryPath(const JetDesign& design);

}  // namespace bake
