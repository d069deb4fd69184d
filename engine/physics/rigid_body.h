#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// The world axes along and about which physics may not move a body. Combine them with `|`.
enum class Freeze {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Horizontal = PositionX | PositionZ,
    Position = Horizontal | PositionY,
    Rotation = RotationX | RotationY | RotationZ,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return static_cast<Freeze>(static_cast<int>(a) | static_cast<int>(b));
}

/// Lets physics move its object, with the colliders on and below it. Setting the object's transform
/// teleports the body and keeps its velocity.
class RigidBody final : public Component {
public:
    float mass = 1;
    /// Each step the velocity is multiplied by 1 - drag * step, but not by less than 0.
    float drag = 0;
    float angularDrag = 0.05f;
    /// Radians per second.
    float maxAngularSpeed = 7;
    bool useGravity = true;
    /// A kinematic body is moved by code alone, and others bounce off it as off scenery.
    bool kinematic = false;
    Freeze constraints = Freeze::None;
    /// From the object's origin along its axes, unscaled. Without a value: the middle of the solid colliders.
    std::optional<Vec3> centerOfMass;

    void describe(Fields& fields) override;
    void activated() override;
    void deactivated() override;

    Vec3 velocity() const { return velocity_; }
    void setVelocity(Vec3 velocity);
    /// Radians per second about the world's axes.
    Vec3 angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(Vec3 angularVelocity);

    /// For the coming step, in world space and whatever the mass.
    void addAcceleration(Vec3 acceleration);
    void addForce(Vec3 force) { addAcceleration(force / mass); }

    /// Holds the body where it is, even in mid-air, until wake() or a push from code. It keeps its velocity.
    void sleep();
    void wake();
    bool asleep() const { return asleep_; }

private:
    friend class Dynamics;

    Vec3 velocity_{0};
    Vec3 angularVelocity_{0};
    Vec3 acceleration_{0};
    bool asleep_ = false;
};

}  // namespace engine
