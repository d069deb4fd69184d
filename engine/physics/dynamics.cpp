#include "engine/physics/dynamics.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

/// A supported body that stays slower than this, in units and radians per second, for so many steps is left
/// alone until something disturbs it.
constexpr double kStillSpeed = 0.02;
constexpr int kStepsToRest = 25;
/// Colliders this near are touching.
constexpr double kTouchingGap = 0.02;
/// Scenery met faster than this is not felt by the body's outer parts, as if they gave way: wheels cannot
/// catch a dive. The core is stopped all the same.
constexpr double kCrushSpeed = 50;
/// How far before scenery a body's core is stopped.
constexpr double kCoreClearance = 0.05;

/// For each of three axes from `first` on: 0 if it is frozen, else 1.
btVector3 freeAxes(Freeze constraints, Freeze first) {
    const auto isFree = [&](int axis) {
        return !(static_cast<int>(constraints) & static_cast<int>(first) << axis);
    };
    return btVector3(isFree(0), isFree(1), isFree(2));
}

bool immovable(const RigidBody& body) {
    return body.kinematic || body.asleep() || body.constraints == Freeze::All;
}

float damping(float drag) {
    return std::max(0.0f, 1 - drag * kStep);
}

/// As if the mass filled the bounds of the solid colliders.
btVector3 inertia(const Assembly& assembly) {
    btVector3 size = assembly.solidBounds ? assembly.solidBounds->Lengths() : btVector3(1, 1, 1);
    const double thinnest = 0.1 * size.length();
    size.setMax({thinnest, thinnest, thinnest});
    const btVector3 square = size * size * (assembly.body->mass / 12);
    return {square.y() + square.z(), square.x() + square.z(), square.x() + square.y()};
}

bool still(const btVector3& velocity, const btVector3& spin) {
    return velocity.length2() + spin.length2() < kStillSpeed * kStillSpeed;
}

}  // namespace

Dynamics::Dynamics(PhysicsWorld& world) : world_(world) {
    settings_.m_timeStep = kStep;
    settings_.m_solverMode = SOLVER_USE_2_FRICTION_DIRECTIONS;
    settings_.m_numIterations = 20;
    settings_.m_leastSquaresResidualThreshold = 1e-8;
    // Overlap is undone by moving, never by speed: a body that code has pushed into the ground must not jump.
    settings_.m_splitImpulsePenetrationThreshold = 0;
    settings_.m_erp2 = 0.5;
    settings_.m_splitImpulseTurnErp = 1;
}

void Dynamics::step(std::vector<Meeting>& began) {
    for (Assembly* assembly : world_.activeBodies()) enlist(*assembly);
    for (std::size_t i = 0; i < movers_.size(); ++i) findContacts(movers_[i], began);
    solve();
    for (Mover& mover : movers_) advance(mover);
    movers_.clear();
}

/// Makes the body a mover, with the velocity that gravity, pushes and drag give it for this step.
void Dynamics::enlist(Assembly& assembly) {
    RigidBody& body = *assembly.body;
    Vec3 acceleration = std::exchange(body.acceleration_, Vec3(0));
    if (immovable(body)) {
        if (!body.asleep()) body.velocity_ = body.angularVelocity_ = Vec3(0);
        return;
    }
    if (body.useGravity) acceleration.y -= kGravity;
    const Vec3 velocity = (body.velocity_ + acceleration * kStep) * damping(body.drag);
    const Vec3 spin = body.angularVelocity_ * damping(body.angularDrag);
    const btVector3 middle = assembly.solidBounds ? assembly.solidBounds->Center() : btVector3(0, 0, 0);

    assembly.moverIndex = static_cast<int>(movers_.size());
    movers_.push_back({.assembly = &assembly,
                       .center = body.centerOfMass ? toBullet(DVec3(*body.centerOfMass)) : middle,
                       .velocity = toBullet(DVec3(velocity)) * freeAxes(body.constraints, Freeze::PositionX),
                       .spin = toBullet(DVec3(spin)) * freeAxes(body.constraints, Freeze::RotationX)});
}

void Dynamics::findContacts(Mover& mover, std::vector<Meeting>& began) {
    Assembly& assembly = *mover.assembly;
    mover.searched = true;
    if (!assembly.solidBounds) return;
    world_.findParts(grown(transformed(*assembly.solidBounds, assembly.frame), kContactReach), &assembly,
                     near_);

    touched_.clear();
    for (const Part* other : near_) {
        const int otherIndex = other->assembly->moverIndex;
        if (!other->solid || (otherIndex >= 0 && movers_[otherIndex].searched)) continue;
        const Part* own = meet(mover, *other);
        if (!own) continue;
        touched_.push_back(other->collider->id());
        if (std::ranges::count(assembly.touching, touched_.back()) > 0) continue;
        began.push_back({own->collider, other->collider});
        began.push_back({other->collider, own->collider});
    }
    assembly.touching.swap(touched_);
}

/// Hands the solver the contacts between the mover and one part of something else. Returns the mover's first
/// part that touches it, or nullptr.
const Part* Dynamics::meet(Mover& mover, const Part& other) {
    const Assembly& assembly = *mover.assembly;
    const PlacedShape obstacle = other.placed();
    const Aabb reach = grown(obstacle.bounds(), kContactReach);
    const auto tooHard = [&](const Contact& contact) {
        return -mover.velocity.dot(contact.normal) > kCrushSpeed;
    };

    const Part* touching = nullptr;
    for (const Part* part : assembly.parts) {
        if (!part->solid || part->shape.triangles) continue;
        const PlacedShape shape = part->placed();
        if (!Intersect(shape.bounds(), reach)) continue;
        contacts_.clear();
        findSupports(shape, assembly.frame * assembly.core, obstacle, contacts_);
        if (!other.assembly->body) std::erase_if(contacts_, tooHard);
        if (contacts_.empty()) continue;

        btRigidBody& partner = partnerFor(*other.assembly, mover);
        addContacts(standIn(mover), partner, std::min(part->collider->friction, other.collider->friction));
        if (!touching && std::ranges::min(contacts_, {}, &Contact::gap).gap <= kTouchingGap) touching = part;
    }
    return touching;
}

/// What the solver sees of the other side. A resting body gives way only to one that is really moving.
btRigidBody& Dynamics::partnerFor(Assembly& other, const Mover& mover) {
    if (other.body && !other.active && !immovable(*other.body) && mover.assembly->stillSteps == 0) {
        world_.activate(other);
        other.stillSteps = 1;
        enlist(other);
    }
    return other.moverIndex < 0 ? scenery_ : standIn(movers_[other.moverIndex]);
}

btRigidBody& Dynamics::standIn(Mover& mover) {
    if (mover.solved) return *mover.solved;
    if (solvedBodies_.size() == standIns_.size()) standIns_.emplace_back(1, nullptr, nullptr).setFlags(0);
    btRigidBody& solved = standIns_[solvedBodies_.size()];
    solvedBodies_.push_back(mover.solved = &solved);

    const Assembly& assembly = *mover.assembly;
    solved.setMassProps(assembly.body->mass, inertia(assembly));
    solved.setLinearFactor(freeAxes(assembly.body->constraints, Freeze::PositionX));
    solved.setAngularFactor(freeAxes(assembly.body->constraints, Freeze::RotationX));
    solved.setCenterOfMassTransform(btTransform(assembly.frame.getBasis(), assembly.frame * mover.center));
    solved.setLinearVelocity(mover.velocity);
    solved.setAngularVelocity(mover.spin);
    return solved;
}

void Dynamics::addContacts(btRigidBody& body, btRigidBody& other, double friction) {
    for (const Contact& contact : contacts_) {
        const btPersistentManifold* last = solvedManifolds_.empty() ? nullptr : solvedManifolds_.back();
        if (!last || last->getBody0() != &body || last->getBody1() != &other ||
            last->getNumContacts() == MANIFOLD_CACHE_SIZE) {
            if (solvedManifolds_.size() == manifolds_.size())
                manifolds_.emplace_back(nullptr, nullptr, 0, kContactReach, kContactReach);
            btPersistentManifold& manifold = manifolds_[solvedManifolds_.size()];
            manifold.setNumContacts(0);
            manifold.setBodies(&body, &other);
            solvedManifolds_.push_back(&manifold);
        }
        const btVector3 onBody = contact.point + contact.normal * contact.gap;
        btManifoldPoint point(onBody, contact.point, contact.normal, contact.gap);
        point.m_positionWorldOnA = onBody;
        point.m_positionWorldOnB = contact.point;
        point.m_combinedFriction = friction;
        solvedManifolds_.back()->addManifoldPoint(point);
    }
}

void Dynamics::solve() {
    if (solvedBodies_.empty()) return;
    solver_.solveGroup(solvedBodies_.data(), static_cast<int>(solvedBodies_.size()), solvedManifolds_.data(),
                       static_cast<int>(solvedManifolds_.size()), nullptr, 0, settings_, nullptr, nullptr);
    solvedBodies_.clear();
    solvedManifolds_.clear();
}

void Dynamics::advance(Mover& mover) {
    Assembly& assembly = *mover.assembly;
    RigidBody& body = *assembly.body;
    assembly.moverIndex = -1;

    btTransform massFrame(assembly.frame.getBasis(), assembly.frame * mover.center);
    if (mover.solved) {
        massFrame = mover.solved->getWorldTransform();
        mover.velocity = mover.solved->getLinearVelocity();
        mover.spin = mover.solved->getAngularVelocity();
    }
    btVector3 travel = mover.velocity * kStep;
    stopAtScenery(mover, travel);

    std::optional<btQuaternion> rotation;
    if (mover.solved) rotation = massFrame.getRotation();
    if (const double speed = mover.spin.length(); speed > 1e-6) {
        const double allowed = std::min<double>(speed, body.maxAngularSpeed);
        rotation = (btQuaternion(mover.spin, allowed * kStep) * massFrame.getRotation()).normalized();
        massFrame.setRotation(*rotation);
        mover.spin *= allowed / speed;
    } else {
        mover.spin.setZero();
    }
    world_.moveBody(assembly, massFrame * -mover.center + travel, rotation);
    body.velocity_ = fromBullet(mover.velocity);
    body.angularVelocity_ = fromBullet(mover.spin);

    const bool heldUp = mover.solved && freeAxes(body.constraints, Freeze::PositionX).y() != 0;
    assembly.stillSteps = heldUp && still(mover.velocity, mover.spin) ? assembly.stillSteps + 1 : 0;
    if (assembly.stillSteps >= kStepsToRest) {
        body.velocity_ = body.angularVelocity_ = Vec3(0);
        world_.deactivate(assembly);
    }
}

/// Terrain has no thickness, and a jet crosses twice its own length in a step.
void Dynamics::stopAtScenery(Mover& mover, btVector3& travel) const {
    const Assembly& assembly = *mover.assembly;
    const double length = travel.length();
    if (assembly.parts.empty() || length < 1e-6) return;
    const Ray path(assembly.frame * assembly.core, travel / length);
    const auto hit = world_.castRay(path, length + kCoreClearance, PhysicsWorld::Among::FixedSolids);
    if (!hit.part) return;
    travel = path.direction * std::max(0.0, hit.distance - kCoreClearance);
    mover.velocity.setZero();
}

}  // namespace engine
