#pragma once

#include <string_view>

#include "engine/scene/ref.h"

namespace engine {

class Camera;
class Collider;
class Engine;
class Fields;
class Object;
class Scene;
struct ComponentType;

/// The address of this variable identifies the class T.
template <class T>
inline constexpr char kTypeKey = 0;

/// A piece of behaviour or data on an object. A subclass is default-constructible, lists its fields in
/// describe(), overrides the handlers it needs (publicly) and is added to the Registry under its name.
///
/// A component is *live* while it is enabled and its object is active in the scene. Only live components get
/// the per-step and per-frame handlers; those on templates get none at all.
class Component : public Entity {
public:
    Object& object() const { return *object_; }
    Engine& engine() const;
    Scene& scene() const;
    const ComponentType& type() const { return *type_; }

    /// Short for scene().find(path).
    Ref<Object> find(std::string_view path) const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool live() const { return live_; }

    /// Lists the fields and operations once, for loading, copying and inspection. A field that is not listed
    /// has its initial value in every copy.
    virtual void describe(Fields&) {}

    /// On entering the scene, live or not, with its fields set; the rest of its tree is in the scene too.
    virtual void created() {}
    /// Once, when first live: before its other handlers, after the code that made it has returned.
    virtual void start() {}
    /// Each time it becomes live.
    virtual void activated() {}
    /// Each time it stops being live, deletion included.
    virtual void deactivated() {}

    virtual void physicsStep() {}
    virtual void frame() {}
    /// After every component's frame().
    virtual void lateFrame() {}

    /// Each step, for each collider inside a trigger of this component's object.
    virtual void triggerStay(Collider& /*other*/) {}
    /// When a solid collider of this component's object starts to touch another.
    virtual void collisionBegan(Collider& /*other*/) {}
    /// Before this component's object is drawn for a camera.
    virtual void beforeDraw(Camera&) {}

private:
    friend class Object;
    friend class Scene;

    Object* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    const void* typeKey_ = nullptr;
    bool enabled_ = true;
    bool live_ = false;
    bool started_ = false;
};

}  // namespace engine
