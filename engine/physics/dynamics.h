#pragma once

// Private to engine/physics.

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>
#include <vector>

#include "engine/physics/contacts.h"
#include "engine/physics/world.h"

namespace engine {

/// Two colliders that have met; the first one's object is to be told.
struct Meeting {
    Ref<Collider> own, other;
};

/// Moves the active bodies. Only those that touch something go through the solver.
class Dynamics {
public:
    explicit Dynamics(PhysicsWorld& world);

    /// Adds the collisions that began in this step to `began`.
    void step(std::vector<Meeting>& began);

private:
    /// A body while it is being moved.
    struct Mover {
        Assembly* assembly;
        /// The centre of mass in the assembly's frame.
        btVector3 center;
        btVector3 velocity, spin;
        /// Its stand-in for the solver, once it has a contact.
        btRigidBody* solved = nullptr;
        bool searched = false;
    };

    void enlist(Assembly& assembly);
    void findContacts(Mover& mover, std::vector<Meeting>& began);
    const Part* meet(Mover& mover, const Part& other);
    btRigidBody& partnerFor(Assembly& other, const Mover& mover);
    btRigidBody& standIn(Mover& mover);
    void addContacts(btRigidBody& body, btRigidBody& other, double friction);
    void solve();
    void advance(Mover& mover);
    void stopAtScenery(Mover& mover, btVector3& travel) const;

    PhysicsWorld& world_;
    /// A deque, since a contact may wake another body while a mover is in hand.
    std::deque<Mover> movers_;

    btSequentialImpulseConstraintSolver solver_;
    btContactSolverInfo settings_;
    btRigidBody scenery_{0, nullptr, nullptr};
    /// Pools, of which the first are in use: as many as the two lists below hold.
    std::deque<btRigidBody> standIns_;
    std::deque<btPersistentManifold> manifolds_;
    std::vector<btCollisionObject*> solvedBodies_;
    std::vector<btPersistentManifold*> solvedManifolds_;

    // Kept between steps for their memory only.
    std::vector<Part*> near_;
    std::vector<Contact> contacts_;
    std::vector<std::uint64_t> touched_;
};

}  // namespace engine
