#pragma once

#include "bake/toolkit/toolkit.h"

// Shapes that both jets are made of. All run along z.
namespace bake {

/// How many triangles curved shapes get.
struct Fineness {
    /// Points round a section; a multiple of 4.
    int sides;
    /// Pieces between two ribs, and along an aerofoil.
    int lengthSteps, chordSteps;
};

inline constexpr Fineness kFine{20, 2, 4};
inline constexpr Fineness kCoarse{8, 1, 2};

/// A cross-section of a hull, widest at the height `waist`.
struct Rib {
    float z, halfWidth, top, waist, bottom;
    /// 2 is round; less runs out into a chine, more is boxy.
    float squareness = 2;
};

Section outlineOf(const Rib& rib, int sides);
Mesh hull(const std::vector<Rib>& ribs, Fineness fineness, Ends ends = Ends::Open);

/// Removes the triangles of a hull between two values of z, and returns them.
Mesh cutOut(Mesh& mesh, float fromZ, float toZ);

/// The lip and the dark throat behind the mouth of an intake.
Mesh intakeThroat(const Section& mouth, float depth);

/// An exhaust nozzle of overlapping petals, with its sooty inside.
Mesh nozzle(Vec3 front, float length, float frontRadius, float exitRadius, int sides);

/// A hoop over the upper half of a rib.
Mesh canopyBow(const Rib& rib, float radius);

/// What holds a missile at `station` under a surface at the height `top`.
Mesh pylon(Vec3 station, float top, float length);

/// Around the x axis.
Mesh wheel(float radius);

/// A seated pilot from the chest up, and his seat and glare shield, around an eye at the origin.
Mesh pilotFigure();
Mesh seatAndShield();

}  // namespace bake
