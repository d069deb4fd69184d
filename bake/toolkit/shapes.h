#pragma once

#include "bake/toolkit/mesh.h"

// Simple solids, with normals and with texture coordinates from 0 to 1.
namespace bake {

/// Centred on the origin. Each face shows the whole picture.
Mesh box(Vec3 size);
Mesh boxBetween(Vec3 low, Vec3 high);
/// A box of the given width and height that runs from one point to another.
Mesh beam(Vec3 from, Vec3 to, Vec2 section, Vec3 up = kUp);

/// A centred rectangle in the xy plane that faces -z: upright for someone who looks along +z.
Mesh plate(Vec2 size, Rect uv = {});
/// Any simple outline in the xy plane, facing -z. The picture covers its bounding rectangle.
Mesh polygon(const Outline& outline);
/// The outline as a solid from z = -depth / 2 to depth / 2.
Mesh extrude(const Outline& outline, float depth);

enum class Ends { Closed, Open };

Mesh cone(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 12, Ends ends = Ends::Closed);
Mesh cylinder(Vec3 from, Vec3 to, float radius, int sides = 12, Ends ends = Ends::Closed);
/// With its poles on the z axis.
Mesh sphere(float radius, int sides = 12);
/// Spins a profile of (radius, z) points around the z axis. u runs around it and v along the profile.
Mesh lathe(const Outline& profile, int sides = 12, float creaseAngle = 50);

/// A smooth sheet of `columns` by `rows` cells through `pointAt(uv)`. Its front is the side from which u runs
/// to the right and v down.
Mesh grid(int columns, int rows, const std::function<Vec3(Vec2)>& pointAt);

/// An ellipse from +x toward +y. A `squareness` of 2 is a true ellipse; 4 and above near a rectangle.
Outline ellipse(Vec2 center, Vec2 radii, int points, float squareness = 2);
Outline roundedRectangle(Rect rect, float radius, int pointsPerCorner = 6);
/// Includes both ends.
Outline arc(Vec2 center, float radius, float fromAngle, float toAngle, int points);
/// Positive if the outline runs from +x toward +y.
float signedArea(const Outline& outline);

}  // namespace bake
