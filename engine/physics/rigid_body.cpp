/*
 * Holds a body's motion between steps and enters it in the physics world while the component is
 * active. The setters store their value first and then wake the body, unless the value is zero.
 */
#include "engine/physics/rigid_body.h"

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/physics/world.h"
#include "engine/scene/fields.h"

namespace engine {

void RigidBody::describe(Fields& fields) {
    fields.add("mass", mass);
    fields.add("drag", drag);
    fields.add("angularDrag", angularDrag);
    fields.add("maxAngularSpeed", maxAngularSpeed);
    fields.add("useGravity", useGravity);
    fields.add("kinematic", kinematic);
    fields.add("constraints", constraints);
    fields.add("centerOfMass", centerOfMass);
    fields.add("velocity", velocity_);
}

void RigidBody::activated() {
    engine().physics().world().add(*this);
}

void RigidBody::deactivated() {
    engine().physics().world().remove(*this);
}

void RigidBody::setVelocity(Vec3 velocity) {
    velocity_ = velocity;
    // Zero wakes nothing, so code can stop a resting body again and again without disturbing it.
    if (velocity != Vec3(0)) wake();
}

void RigidBody::setAngularVelocity(Vec3 angularVelocity) {
    angularVelocity_ = angularVelocity;
    if (angularVelocity != Vec3(0)) wake();
}

void RigidBody::addAcceleration(Vec3 acceleration) {
    // Pushes add up until Dynamics takes the sum and resets it.
    acceleration_ += acceleration;
    if (acceleration != Vec3(0)) wake();
}

void RigidBody::sleep() {
    asleep_ = true;
}

void RigidBody::wake() {
    // Both parts are needed: Dynamics passes over a body marked asleep, and steps only those the
    // world has active.
    asleep_ = false;
    engine().physics().world().activate(*this);
}

}  // namespace engine
