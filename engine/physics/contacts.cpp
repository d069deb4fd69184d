/*
 * Finds where a rounded box touches another one or a triangle mesh. findOverlaps() gives real
 * penetrations by a general convex search, while findSupports() tests corners as small spheres
 * against faces and also reports those about to touch. Both append to the caller's list without
 * clearing it. A contact holds a point on the other shape, a world normal pointing away from that
 * shape, and a gap that is negative when they overlap.
 */
#include "engine/physics/contacts.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <optional>

#include "engine/physics/triangle_tree.h"

namespace engine {
namespace {

/// A corner that has sunk deeper than this below a triangle has gone through it.
constexpr double kDeepestCorner = 1;
/// Triangles whose normal rises at least this much are floors or ceilings, the others walls.
constexpr double kFloorRise = 0.3;

// Uses Bullet's box with the radius as a margin around the core, so the outer size is half size
// plus radius. btBoxShape::setMargin() would shrink the core to keep the outer size, hence the
// call to the base class. The size given to the constructor is overwritten, which also allows a
// core with zero sides.
struct RoundedBox : btBoxShape {
    RoundedBox(const btVector3& halfSize, double radius) : btBoxShape({1, 1, 1}) {
        btConvexInternalShape::setMargin(radius);
        setImplicitShapeDimensions(halfSize);
    }
};

std::optional<Contact> nearestPoints(const PlacedShape& placed, const btConvexShape& other,
                                     const btTransform& otherFrame) {
    const RoundedBox shape(placed.shape.halfSize, placed.shape.radius);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = placed.frame;
    input.m_transformB = otherFrame;
    btPointCollector found;
    // GJK measures the distance between separate shapes, and the penetration solver steps in when
    // they overlap, which makes the distance negative.
    btGjkPairDetector(&shape, &other, &simplex, &depth).getClosestPoints(input, found, nullptr);
    if (!found.m_hasResult) return std::nullopt;
    return Contact{found.m_pointInWorld, found.m_normalOnBInWorld, found.m_distance};
}

/// Only the piece of `other` around the shape is searched, which keeps a box the size of a sea exact.
std::optional<Contact> nearestPoints(const PlacedShape& shape, const PlacedShape& other) {
    // The shape's bounds in the frame of `other`, grown by the other's radius so that they can be
    // compared with its bare core. If they miss it, the shapes are apart.
    const Aabb near = grown(shape.shape.bounds(other.frame.inverseTimes(shape.frame)), other.shape.radius);
    btVector3 low = -other.shape.halfSize, high = other.shape.halfSize;
    if (!Intersect(near, Aabb::FromMM(low, high))) return std::nullopt;
    // The cut faces lie at least one diagonal of `near` away from it, so they are not mistaken for
    // real ones nearby. For bounds from 99 to 101 on each axis the diagonal is about 3.5, and a
    // box reaching to 500 is cut to about 95.5 to 104.5.
    const Aabb around = grown(near, near.Lengths().length());
    low.setMax(around.Mins());
    high.setMin(around.Maxs());
    return nearestPoints(shape, RoundedBox((high - low) / 2, other.shape.radius),
                         btTransform(other.frame.getBasis(), other.frame * ((low + high) / 2)));
}

/// Visits, with its normal, each triangle of `mesh` that may lie within `margin` of the shape.
template <class Visit>
void forEachTriangleNear(const PlacedShape& shape, const PlacedShape& mesh, double margin, Visit&& visit) {
    const btVector3 &scale = mesh.shape.meshScale, &center = mesh.shape.meshCenter;
    const Aabb near = grown(shape.shape.bounds(mesh.frame.inverseTimes(shape.frame)), margin);
    // The tree is searched in the mesh's own units, so this undoes what `place` does to a corner:
    // add the centre, then divide by the scale. The extents need the absolute scale, or a mirrored
    // mesh would turn the box inside out.
    const Aabb inMesh = Aabb::FromCE((near.Center() + center) / scale, near.Extents() / scale.absolute());
    const auto place = [&](Triangle triangle) {
        for (btVector3& corner : triangle) corner = mesh.frame * (corner * scale - center);
        btVector3 normal = (triangle[1] - triangle[0]).cross(triangle[2] - triangle[0]);
        // A triangle without area has no normal, and normalizing would divide by zero.
        if (normal.fuzzyZero()) return;
        normal.normalize();
        // Overlapping bounds are not enough, as a slanted triangle fills little of its own. It is
        // dropped when its plane is farther away than the shape reaches in that direction plus the
        // margin.
        const double height = normal.dot(shape.frame.getOrigin() - triangle[0]);
        if (std::abs(height) <= shape.shape.reach(normal * shape.frame.getBasis()) + margin)
            visit(triangle, normal);
    };
    mesh.shape.triangles->forEachNear(inMesh, std::ref(place));
}

/// Visits the distinct corners of the shape's box: one for a sphere, two for a capsule.
template <class Visit>
void forEachCorner(const PlacedShape& placed, Visit&& visit) {
    const btVector3& half = placed.shape.halfSize;
    // One bit for each axis without extent. Flipping the sign there would give the same corner
    // again, so such combinations are skipped: a capsule along y has the bits 5, which leaves
    // signs 0 and 2.
    const int flatAxes = (half.x() == 0) | (half.y() == 0) << 1 | (half.z() == 0) << 2;
    for (int signs = 0; signs < 8; ++signs) {
        if (signs & flatAxes) continue;
        visit(placed.frame * (half * btVector3(signs & 1 ? -1 : 1, signs & 2 ? -1 : 1, signs & 4 ? -1 : 1)));
    }
}

// Whether the point, projected along the normal, falls inside the triangle or on its edge. The
// normal has to follow the order of the corners, so the callers must not pass one that was
// flipped. The small tolerance lets a point on a shared edge count for both neighbours instead of
// dropping between them.
bool liesOver(const btVector3& point, const Triangle& triangle, const btVector3& normal) {
    for (int i = 0; i < 3; ++i) {
        if ((triangle[(i + 1) % 3] - triangle[i]).cross(point - triangle[i]).dot(normal) < -1e-9)
            return false;
    }
    return true;
}

/// Every contact has the normal of a face, never that of an edge, so a fast wheel feels no seams.
void findSupportsOnMesh(const PlacedShape& shape, const btVector3& bodyCenter, const PlacedShape& mesh,
                        std::vector<Contact>& contacts) {
    const double margin = std::max(kContactReach, kDeepestCorner - 2 * shape.shape.radius);
    forEachTriangleNear(shape, mesh, margin, [&](const Triangle& triangle, const btVector3& normal) {
        const btVector3 up = normal.y() < 0 ? -normal : normal;
        // A floor also counts as below if the centre of the whole body is above it. A wheel whose
        // own centre has sunk under the ground is thus still pushed up and not down. For walls
        // only the shape's own side decides.
        const bool above = up.dot(shape.frame.getOrigin() - triangle[0]) >= 0 ||
                           (up.y() > kFloorRise && up.dot(bodyCenter - triangle[0]) >= 0);
        const btVector3 outward = above ? up : -up;
        forEachCorner(shape, [&](const btVector3& corner) {
            // Measured from the corner's centre, with the radius taken off for the gap: a corner
            // 0.1 under the plane with radius 0.3 has the gap -0.4. Subtracting the height puts
            // the contact point on the plane.
            const double height = outward.dot(corner - triangle[0]), gap = height - shape.shape.radius;
            if (gap < kContactReach && height > -kDeepestCorner && liesOver(corner, triangle, normal))
                contacts.push_back({corner - outward * height, outward, gap});
        });
    });
}

/// Between a sphere and a convex shape.
Contact sphereContact(const btVector3& center, double radius, const PlacedShape& other) {
    const btVector3 &half = other.shape.halfSize, point = other.frame.invXform(center);
    // Clamping the centre to the core box gives the nearest point of the box, or the centre itself
    // if it is inside.
    btVector3 nearest = point, normal(0, 0, 0);
    nearest.setMax(-half);
    nearest.setMin(half);
    double height = point.distance(nearest);
    if (height > 1e-9) {
        normal = (point - nearest) / height;
    } else {
        // From inside there is no direction to the nearest point, so the way out is through the
        // closest face. In a box of half size (2, 1, 2) the point (0.5, 0.8, 0) has depths (1.5,
        // 0.2, 2): the normal is +y and the height -0.2.
        const btVector3 depths = half - point.absolute();
        const int axis = depths.minAxis();
        normal[axis] = point[axis] < 0 ? -1 : 1;
        height = -depths[axis];
    }
    // From here on the height is above the rounded surface of `other`, and the sphere's own radius
    // is taken off only for the gap.
    height -= other.shape.radius;
    normal = other.frame.getBasis() * normal;
    return {center - normal * height, normal, height - radius};
}

}  // namespace

void findOverlaps(const PlacedShape& shape, const PlacedShape& other, std::vector<Contact>& contacts) {
    const auto addIfOverlapping = [&](const std::optional<Contact>& contact) {
        if (contact && contact->gap < 0) contacts.push_back(*contact);
    };
    if (!other.shape.triangles) return addIfOverlapping(nearestPoints(shape, other));
    forEachTriangleNear(shape, other, 0, [&](const Triangle& corners, const btVector3&) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet gives shapes a margin by default, which would thicken the triangle and report
        // overlaps too early. Its corners are in world space already, so its frame is the
        // identity.
        triangle.setMargin(0);
        addIfOverlapping(nearestPoints(shape, triangle, btTransform::getIdentity()));
    });
}

void findSupports(const PlacedShape& shape, const btVector3& bodyCenter, const PlacedShape& other,
                  std::vector<Contact>& contacts) {
    if (other.shape.triangles) return findSupportsOnMesh(shape, bodyCenter, other, contacts);

    // The list may already hold contacts with other things, so only growth shows that a corner was
    // near.
    const std::size_t before = contacts.size();
    forEachCorner(shape, [&](const btVector3& corner) {
        const Contact contact = sphereContact(corner, shape.shape.radius, other);
        if (contact.gap < kContactReach) contacts.push_back(contact);
    });
    // With no corner near, an edge or a face may still touch.
    if (contacts.size() == before && !shape.shape.halfSize.isZero()) findOverlaps(shape, other, contacts);
}

}  // namespace engine
