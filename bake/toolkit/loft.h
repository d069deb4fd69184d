#pragma once

#include "bake/toolkit/shapes.h"

// Skins stretched over cross-sections: fuselages, wings, pipes.
namespace bake {

/// A row of points in space. All sections of one skin have the same number of points.
using Section = std::vector<Vec3>;

/// The outline in the plane at `z`.
Section section(const Outline& outline, float z);

/// A whole outline from its right half, which runs from a point on x = 0 to another.
Outline symmetric(const Outline& rightHalf);

/// An open skin. u runs along each section and v from the first section to the last; the front is the side
/// from which u runs to the right and v down.
Mesh sheet(const std::vector<Section>& sections, float creaseAngle = 60);

/// A skin around closed sections. It faces outward whichever way the sections run.
Mesh loft(const std::vector<Section>& sections, Ends ends = Ends::Closed, float creaseAngle = 60);

/// A curve through the points, with `steps` pieces between each two. It does not overshoot them on any axis.
Section spline(const Section& points, int steps);
Outline spline(const Outline& points, int steps);
/// Sections in between the given ones, so that a loft flows through them.
std::vector<Section> spline(const std::vector<Section>& sections, int steps);

/// A round pipe along a path.
Mesh pipe(const Section& path, float radius, int sides = 6, Ends ends = Ends::Closed);

struct WingStation {
    Vec3 leadingEdge;
    Vec3 trailingEdge;
    /// The greatest thickness, as a share of the chord.
    float thickness = 0.05f;
};

/// A wing, fin or blade of symmetric aerofoil section through two or more stations. Only the part of the
/// chord from `chordFrom` to `chordTo` is built, so that a control surface and its wing fit each other.
Mesh wing(const std::vector<WingStation>& stations, int chordSteps = 4, float chordFrom = 0,
          float chordTo = 1);

}  // namespace bake
