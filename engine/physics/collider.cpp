/*
 * Enters colliders into the physics world while they are active and turns their fields into a
 * Shape at a given scale. A Shape is a core box, `halfSize`, with `radius` added all round, so a
 * sphere has no core and a capsule's core is a line; a mesh adds its triangles.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/triangle_tree.h"
#include "engine/physics/world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"

namespace engine {

void Collider::describe(Fields& fields) {
    fields.add("trigger", trigger);
    fields.add("center", center);
    fields.add("friction", friction);
}

void Collider::activated() {
    engine().physics().world().add(*this);
}

void Collider::deactivated() {
    engine().physics().world().remove(*this);
}

void BoxCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.add("size", size);
}

Shape BoxCollider::shape(Vec3 scale) const {
    // A mirrored scale still gives positive sizes: size (2, 1, 4) at scale (-1, 2, 1) has the half
    // size (1, 1, 2).
    return {.halfSize = toBullet(DVec3(glm::abs(size * scale))) / 2};
}

void SphereCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.add("radius", radius);
}

Shape SphereCollider::shape(Vec3 scale) const {
    scale = glm::abs(scale);
    // It stays a sphere under uneven scale by taking the largest axis: 0.5 at (1, 3, 2) becomes
    // 1.5.
    return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.add("radius", radius);
    fields.add("height", height);
}

Shape CapsuleCollider::shape(Vec3 scale) const {
    scale = glm::abs(scale);
    const double scaledRadius = radius * std::max(scale.x, scale.z);
    // The core line is what the round ends leave of the height: radius 0.5 and height 2 give 1 -
    // 0.5 = 0.5 to each side. At scale (3, 1, 1) the radius is 1.5, nothing is left, and it
    // becomes a sphere taller than the height.
    return {.halfSize = {0, std::max(0.0, height * scale.y / 2 - scaledRadius), 0}, .radius = scaledRadius};
}

void MeshCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.add("mesh", mesh);
}

void MeshCollider::activated() {
    const MeshRenderer* renderer = object().tryGet<MeshRenderer>();
    // The borrowed mesh stays in the field, so a later activation does not look at the renderer
    // again.
    if (!mesh && renderer) mesh = renderer->mesh;
    const auto isSurface = [](const Mesh::Part& part) {
        return part.primitive == Mesh::Primitive::Triangles;
    };
    // Thrown before Collider::activated(), so a collider without a surface does not enter the
    // world.
    if (!mesh || std::ranges::none_of(mesh->parts, isSurface))
        throw ContentError("the MeshCollider of \"" + object().name() + "\" has no triangles");
    Collider::activated();
}

Shape MeshCollider::shape(Vec3 scale) const {
    auto triangles = engine().physics().world().trianglesOf(mesh);
    const btVector3 meshScale = toBullet(DVec3(scale));
    const Aabb& bounds = triangles->bounds();
    // The shape is centred on its bounds, and `meshCenter` records the shift. Bounds from 0 to 4
    // at scale -1 give a half size of 2 and a centre of -2; the sign stays in `meshScale`, which
    // mirrors the triangles.
    return {.halfSize = bounds.Extents() * meshScale.absolute(),
            .triangles = triangles,
            .meshScale = meshScale,
            .meshCenter = bounds.Center() * meshScale};
}

}  // namespace engine
