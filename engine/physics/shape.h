#pragma once

// Private to engine/physics: the geometry behind colliders.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btTransform.h>

#include <memory>

#include "engine/core/math.h"

namespace engine {

class TriangleTree;

/// A box along the axes.
using Aabb = btDbvtVolume;

/// The distance of something that a ray misses.
inline constexpr double kMiss = 1e30;

inline btVector3 toBullet(DVec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline DVec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

struct Ray {
    /// `direction` must have length 1.
    Ray(const btVector3& origin, const btVector3& direction);

    /// The same ray in the coordinates of `frame`.
    Ray within(const btTransform& frame) const;
    btVector3 at(double distance) const { return origin + direction * distance; }
    /// Where it enters the box, which is behind the origin if it starts inside; or kMiss.
    double entry(const Aabb& box) const;

    btVector3 origin, direction, inverseDirection;
};

/// Every convex shape is a box with a rounded skin: a sphere has no box, a capsule's box is a line along y,
/// and a plain box has no skin. For a mesh the box holds its triangles.
struct Shape {
    btVector3 halfSize{0, 0, 0};
    double radius = 0;

    std::shared_ptr<TriangleTree> triangles;
    /// A point p of the mesh lies at p * meshScale - meshCenter.
    btVector3 meshScale{1, 1, 1};
    btVector3 meshCenter{0, 0, 0};

    /// How far it reaches from its centre in a direction of length 1.
    double reach(const btVector3& direction) const { return direction.absolute().dot(halfSize) + radius; }
    Aabb bounds(const btTransform& frame) const;
    /// How far along the ray it is hit, if nearer than `limit` and from outside; else kMiss.
    double distanceAlong(const Ray& ray, double limit) const;
};

struct PlacedShape {
    const Shape& shape;
    btTransform frame;

    Aabb bounds() const { return shape.bounds(frame); }
};

/// The bounds of a box that is given in the coordinates of `frame`.
Aabb transformed(const Aabb& box, const btTransform& frame);

inline Aabb grown(Aabb box, double margin) {
    box.Expand({margin, margin, margin});
    return box;
}

}  // namespace engine
