#pragma once

#include <memory>
#include <optional>

#include "engine/physics/collider.h"

namespace engine {

class PhysicsWorld;

/// Downward, in units per second squared.
inline constexpr float kGravity = 9.81f;

struct RayHit {
    float distance = 0;
    Vec3 point{0};
    /// Never nullptr, and in memory until the current pass ends.
    Collider* collider = nullptr;

    Object& object() const { return collider->object(); }
};

/// Marks the object in whose frame everything is simulated, so that moving it moves no collider below it.
/// It may be shifted, but not turned or scaled.
class SimulationFrame final : public Component {
public:
    void activated() override;
    void deactivated() override;
};

/// Rays, bodies and contacts of one scene. Its cost follows what moves, never what stands still.
class Physics {
public:
    explicit Physics(Scene& scene);
    ~Physics();

    /// The first collider along an endless ray, triggers included, as things stand at this moment. A collider
    /// that the ray starts inside is skipped. `direction` may have any length; zero hits nothing.
    std::optional<RayHit> raycast(Vec3 origin, Vec3 direction);

    /// Moves the bodies by one step, then calls the contact handlers.
    void step();

    /// For the physics components.
    PhysicsWorld& world();
    /// Has the object of `own` told after this step that it ran into `other`.
    void reportCollision(Collider& own, Collider& other);

private:
    struct State;

    void findTriggerContacts();

    Scene& scene_;
    std::unique_ptr<State> state_;
};

}  // namespace engine
