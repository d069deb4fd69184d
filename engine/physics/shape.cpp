/*
 * Finds where rays enter shapes, and the bounds of shapes once placed. The ray tests work in the
 * shape's own coordinates, with its centre at the origin, and the kind of shape decides which one
 * runs. A miss is a huge distance rather than a special case, so results can be compared directly.
 */
#include "engine/physics/shape.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/triangle_tree.h"

namespace engine {
namespace {

double inverse(double x) {
    return x == 0 ? kMiss : 1 / x;
}

/// The nearer t at which `from + t * along` is `radius` from the origin, or kMiss if there is none ahead.
double reachesRadius(const btVector3& from, const btVector3& along, double radius) {
    // A ray along a capsule's axis has no length once flattened, and would divide by zero below.
    if (along.fuzzyZero()) return kMiss;
    const double nearest = -from.dot(along) / along.length2();
    const double spare = radius * radius - (from + along * nearest).length2();
    if (spare < 0) return kMiss;
    // `along` may be shorter than 1, and t still counts in its units: from x = -5 along x = 0.5
    // with radius 2, nearest is 10 and the root is 4, so t is 6 and the point is x = -2.
    const double t = nearest - std::sqrt(spare / along.length2());
    return t < 0 ? kMiss : t;
}

double distanceToCapsule(const Ray& ray, double halfLength, double radius) {
    const btVector3 nearestOnAxis(0, std::clamp(ray.origin.y(), -halfLength, halfLength), 0);
    // Without this a ray from the middle could hit an end sphere from within: with half length 2
    // and radius 1, going up from the centre would give 1.
    if (ray.origin.distance2(nearestOnAxis) <= radius * radius) return kMiss;

    const btVector3 level(1, 0, 1), end(0, halfLength, 0);
    const double side = reachesRadius(ray.origin * level, ray.direction * level, radius);
    if (side < kMiss && std::abs(ray.at(side).y()) <= halfLength) return side;
    return std::min(reachesRadius(ray.origin - end, ray.direction, radius),
                    reachesRadius(ray.origin + end, ray.direction, radius));
}

}  // namespace

Ray::Ray(const btVector3& origin, const btVector3& direction)
    : origin(origin),
      direction(direction),
      inverseDirection(inverse(direction.x()), inverse(direction.y()), inverse(direction.z())) {}

Ray Ray::within(const btTransform& frame) const {
    // A vector times a matrix applies the transpose, which undoes a rotation, so the length stays
    // 1 and distances hold in both frames.
    return {frame.invXform(origin), direction * frame.getBasis()};
}

double Ray::entry(const Aabb& box) const {
    double enters = -kMiss, leaves = kMiss;
    for (int axis = 0; axis < 3; ++axis) {
        const double low = box.Mins()[axis] - origin[axis], high = box.Maxs()[axis] - origin[axis];
        if (direction[axis] == 0) {
            if (low > 0 || high < 0) return kMiss;
            continue;
        }
        const double a = low * inverseDirection[axis], b = high * inverseDirection[axis];
        enters = std::max(enters, std::min(a, b));
        leaves = std::min(leaves, std::max(a, b));
    }
    // For a box from -1 to 1, a ray along x from -4 enters at 3 and leaves at 5. From 0 it gives
    // -1, which distanceAlong turns into a miss.
    return enters <= leaves && leaves >= 0 ? enters : kMiss;
}

Aabb Shape::bounds(const btTransform& frame) const {
    return grown(transformed(Aabb::FromMM(-halfSize, halfSize), frame), radius);
}

double Shape::distanceAlong(const Ray& ray, double limit) const {
    double distance = kMiss;
    if (triangles) {
        // Only the stretch of the ray that can lie within the mesh's box is searched.
        const double length = std::min(limit, ray.origin.length() + halfSize.length() + 1);
        const auto inMesh = [&](const btVector3& point) { return (point + meshCenter) / meshScale; };
        // Scaling changes lengths but not fractions of a segment, so the result can be multiplied
        // by the unscaled length.
        const double fraction = triangles->firstCrossing(inMesh(ray.origin), inMesh(ray.at(length)));
        if (fraction < 1) distance = fraction * length;
    } else if (radius > 0) {
        distance = distanceToCapsule(ray, halfSize.y(), radius);
    } else {
        distance = ray.entry(Aabb::FromMM(-halfSize, halfSize));
    }
    return distance >= 0 && distance < limit ? distance : kMiss;
}

Aabb transformed(const Aabb& box, const btTransform& frame) {
    // Absolute values keep the turned axes from cancelling out: a square of half size 1 turned by
    // 45 degrees needs about 0.71 + 0.71 = 1.41.
    return Aabb::FromCE(frame * box.Center(), frame.getBasis().absolute() * box.Extents());
}

}  // namespace engine
