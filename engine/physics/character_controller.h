#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that walks: it follows slopes, steps up kerbs, slides along walls and falls. Bodies
/// pass through it. Switching it off only takes the capsule away from rays and triggers: move() still carries
/// the object, and the falling speed is kept. Its object gets collisionBegan() when it runs into a wall.
class CharacterController final : public CapsuleCollider {
public:
    /// The highest kerb it walks over.
    float stepHeight = 0.35f;
    /// Units per second.
    float maxFallSpeed = 8;

    void describe(Fields& fields) override;

    /// Moves the object for one step from wherever it is now, under gravity. The velocity's y is ignored.
    void move(Vec3 velocity);
    /// Whether the last move ended on the ground.
    bool grounded() const { return grounded_; }

private:
    DVec3 walk(DVec3 middle, DVec3 offset);
    Collider* leaveWalls(DVec3& middle) const;
    DVec3 fall(DVec3 middle);

    float fallSpeed_ = 0;
    bool grounded_ = false;
    /// What it leaned on in the last move.
    Ref<Collider> wall_;
};

}  // namespace engine
