#include "engine/physics/character_controller.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/contacts.h"
#include "engine/physics/physics.h"
#include "engine/physics/world.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

/// A contact whose normal has less than this in the horizontal is floor or ceiling, and does not push.
constexpr double kLeastWallSlant = 0.3;
/// Enough pushes to settle in a corner.
constexpr int kMostPushes = 4;

}  // namespace

void CharacterController::describe(Fields& fields) {
    CapsuleCollider::describe(fields);
    fields.add("stepHeight", stepHeight);
    fields.add("maxFallSpeed", maxFallSpeed);
}

void CharacterController::move(Vec3 velocity) {
    engine().physics().world().update();
    const DVec3 middle = object().pose().position + DVec3(center);
    const DVec3 offset(velocity.x * kStep, 0, velocity.z * kStep);
    object().setPrecisePosition(fall(walk(middle, offset)) - DVec3(center));
}

DVec3 CharacterController::walk(DVec3 middle, DVec3 offset) {
    // Strides shorter than the radius cannot skip a wall.
    const int strides = 1 + static_cast<int>(glm::length(offset) / (radius / 2));
    Collider* wall = nullptr;
    for (int stride = 0; stride < strides; ++stride) {
        middle += offset / static_cast<double>(strides);
        if (Collider* touched = leaveWalls(middle)) wall = touched;
    }
    if (wall && wall_ != wall) engine().physics().reportCollision(*this, *wall);
    wall_ = wall;
    return middle;
}

/// Pushes the capsule sideways out of whatever it is in, and returns the last such thing. The legs, up to
/// the step height, do not count.
Collider* CharacterController::leaveWalls(DVec3& middle) const {
    const PhysicsWorld& world = engine().physics().world();
    const Shape trunk{.halfSize = {0, std::max(0.0, (height - stepHeight) / 2.0 - radius), 0},
                      .radius = radius};
    std::vector<Part*> near;
    std::vector<Contact> overlaps;
    Collider* wall = nullptr;
    for (int push = 0; push < kMostPushes; ++push) {
        const btVector3 position = world.toSimulation(middle + DVec3(0, stepHeight / 2, 0));
        const PlacedShape placed{trunk, btTransform(btMatrix3x3::getIdentity(), position)};
        world.findParts(placed.bounds(), nullptr, near);

        btVector3 longest(0, 0, 0);
        for (const Part* part : near) {
            overlaps.clear();
            if (part->solid) findOverlaps(placed, part->placed(), overlaps);
            for (const Contact& overlap : overlaps) {
                const btVector3 sideways = overlap.normal * btVector3(1, 0, 1);
                if (sideways.length() < kLeastWallSlant) continue;
                const btVector3 wayOut = sideways * (-overlap.gap / sideways.length2());
                if (wayOut.length2() <= longest.length2()) continue;
                longest = wayOut;
                wall = part->collider;
            }
        }
        if (longest.fuzzyZero()) break;
        middle += fromBullet(longest);
    }
    return wall;
}

/// Puts the feet on the ground if it is within this step's fall, or within a kerb's height while walking.
DVec3 CharacterController::fall(DVec3 middle) {
    fallSpeed_ = std::min(fallSpeed_ + kGravity * kStep, maxFallSpeed);
    const double drop = fallSpeed_ * kStep;

    const PhysicsWorld& world = engine().physics().world();
    const Ray down(world.toSimulation(middle + DVec3(0, height / 2, 0)), {0, -1, 0});
    const auto ground =
        world.castRay(down, height + (grounded_ ? stepHeight : drop), PhysicsWorld::Among::Solids);
    grounded_ = ground.part != nullptr;
    if (grounded_) fallSpeed_ = 0;
    middle.y -= grounded_ ? ground.distance - height : drop;
    return middle;
}

}  // namespace engine
