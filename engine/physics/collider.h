#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Mesh;
struct Shape;

/// A shape that rays hit and bodies touch. It belongs to the nearest RigidBody on or above its object, and
/// without one it is fixed. Sizes are in the object's frame and follow its scale; while that is zero on any
/// axis the collider is not there. The fields are read when it becomes live and when its object moves.
class Collider : public Component {
public:
    /// A trigger stops nothing. The components of its object get triggerStay() for whatever is inside.
    bool trigger = false;
    Vec3 center{0};
    /// Of two colliders in contact, the lower value counts.
    float friction = 0.6f;

    void describe(Fields& fields) override;
    void activated() override;
    void deactivated() override;

    /// The shape at that scale, around its own centre.
    virtual Shape shape(Vec3 scale) const = 0;
};

/// May be flat, or as large as a sea bed.
class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    void describe(Fields& fields) override;
    Shape shape(Vec3 scale) const override;
};

/// The cheapest shape, and the one that rolls most smoothly: use it for wheels.
class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    void describe(Fields& fields) override;
    Shape shape(Vec3 scale) const override;
};

/// Stands along its object's y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    /// From end to end.
    float height = 2;

    void describe(Fields& fields) override;
    Shape shape(Vec3 scale) const override;
};

/// Both sides of a mesh's triangles, for scenery. A body is not held up by a mesh collider of its own.
class MeshCollider final : public Collider {
public:
    /// If none is given, the mesh that its object draws.
    std::shared_ptr<Mesh> mesh;

    void describe(Fields& fields) override;
    void activated() override;
    Shape shape(Vec3 scale) const override;
};

}  // namespace engine
