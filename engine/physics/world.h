#pragma once

// Private to engine/physics.

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/shape.h"

namespace engine {

class RigidBody;
struct Assembly;

/// A live collider.
struct Part {
    Collider* collider = nullptr;
    /// nullptr while the collider is not there for its zero scale.
    Assembly* assembly = nullptr;
    Shape shape;
    /// In the assembly's frame.
    btTransform placement;
    Aabb bounds;
    /// Whether it stops bodies and characters.
    bool solid = false;
    /// Whether it is a trigger that some component listens to.
    bool sensor = false;

    PlacedShape placed() const;
};

/// Colliders that move as one: those of a body, or those of one object without a body. Moving it costs the
/// same however many parts it has.
struct Assembly {
    Ref<Object> object;
    std::uint64_t objectId = 0;
    RigidBody* body = nullptr;
    std::vector<Part*> parts;
    btTransform frame = btTransform::getIdentity();

    /// Around all parts, and around the solid ones, in its own frame.
    Aabb localBounds;
    std::optional<Aabb> solidBounds;
    /// A point in its own frame that must never pass through scenery.
    btVector3 core{0, 0, 0};

    /// For how many steps the body has lain still. One that lies long enough leaves the active list.
    int stillSteps = 0;
    bool active = false;
    /// Its place among the bodies being moved in this step, or -1.
    int moverIndex = -1;
    /// The ids of the colliders that it touched when it was last moved.
    std::vector<std::uint64_t> touching;

    // How it hung in the scene when its parts were read. While that holds, they keep their places in it.
    const Object* parent = nullptr;
    Vec3 scale{1};
    bool belowBody = false;
    bool outsideFrame = false;

    btDbvt* tree = nullptr;
    btDbvtNode* leaf = nullptr;
    bool changed = false;
};

inline PlacedShape Part::placed() const {
    return {shape, assembly->frame * placement};
}

/// Mirrors the scene's colliders and bodies in the simulation's frame, and finds them by place. It learns of
/// changes from the scene, and never looks at an object that has not changed.
class PhysicsWorld {
public:
    enum class Among { All, Solids, FixedSolids };

    struct Hit {
        double distance;
        Part* part = nullptr;
    };

    explicit PhysicsWorld(Scene& scene) : scene_(scene) {}

    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);
    /// nullptr simulates in world space.
    void setFrameObject(Object* object);
    std::shared_ptr<TriangleTree> trianglesOf(const std::shared_ptr<Mesh>& mesh);

    /// Takes in what has changed in the scene. Everything below needs this first.
    void update();

    btVector3 toSimulation(DVec3 worldPoint) const { return toBullet(worldPoint - origin_); }
    DVec3 toWorld(const btVector3& point) const { return fromBullet(point) + origin_; }

    /// The first part nearer than `limit`; without one, `part` is nullptr.
    Hit castRay(const Ray& ray, double limit, Among among) const;
    /// Replaces `found` by the parts whose bounds reach into the box, leaving out those of `except`.
    void findParts(const Aabb& box, const Assembly* except, std::vector<Part*>& found) const;

    const std::vector<Part*>& sensors() const { return sensors_; }
    const std::vector<Assembly*>& activeBodies() const { return active_; }
    void activate(const RigidBody& body);
    void activate(Assembly& assembly);
    void deactivate(Assembly& assembly);
    /// Puts a body and its object where physics has moved it.
    void moveBody(Assembly& assembly, const btVector3& position, const std::optional<btQuaternion>& rotation);

private:
    bool takeRigidMove(const Object& object);
    void readTree(Object& object);
    void read(Part& part);
    void detach(Part& part);
    Assembly* findAssembly(const Object& object);
    Assembly& assemblyOf(Object& object);
    void markChanged(Assembly& assembly);
    void rebuild(Assembly& assembly);
    void place(Assembly& assembly);
    void takeOutOfTree(Assembly& assembly);
    void disturbNeighbours(const Assembly& assembly);
    void balanceFixedTree();

    Scene& scene_;
    Ref<Object> frameObject_;
    /// Where the frame object is in the world.
    DVec3 origin_{0};

    /// Both by the id of their object.
    std::unordered_multimap<std::uint64_t, Part> parts_;
    std::unordered_map<std::uint64_t, Assembly> assemblies_;
    std::unordered_map<const Mesh*, std::weak_ptr<TriangleTree>> triangleTrees_;

    btDbvt fixedTree_, bodyTree_;
    int leavesWhenBalanced_ = 0;

    std::vector<Part*> sensors_;
    std::vector<Assembly*> active_;
    /// Assemblies that can move without being reported: below a body, or outside the frame object.
    std::vector<Assembly*> carried_;

    std::vector<Ref<Object>> unread_;
    std::vector<Object*> moved_;
    std::vector<Assembly*> changed_;
};

}  // namespace engine
