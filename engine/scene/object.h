#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class NameIndex;

/// Where an object is in the world. The position is double so that things far out under a shifted world
/// root stay exact.
struct Pose {
    DVec3 position{0};
    /// Kept apart from the axes so that a zero scale does not lose it.
    Quat rotation{1, 0, 0, 0};
    /// The object's own x, y and z in world space, scale included.
    Mat3 axes{1};
};

/// A named node of the scene tree or of a template, with a transform and components.
class Object final : public Entity {
public:
    ~Object() override;

    Scene& scene() const { return *scene_; }
    /// False for the objects of a template.
    bool inScene() const { return inScene_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    /// 0 to 31.
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    /// The object's own switch.
    bool active() const { return active_; }
    void setActive(bool active);

    // The tree

    Ref<Object> parent() const { return parent_; }
    /// Keeps the world pose. nullptr moves it to the top.
    void setParent(Object* parent);
    void setParent(Object& parent) { setParent(&parent); }
    const std::vector<Object*>& children() const { return children_; }
    /// The active object at a path such as "konsol/Ltv" below this one.
    Ref<Object> child(std::string_view path) const;
    /// Like child(), but inactive objects count too.
    Ref<Object> anyChild(std::string_view path) const;
    /// A new, empty child at this object's origin and on its layer.
    Object& addChild(std::string name);
    /// The ancestor that has no parent, or the object itself.
    Object& topmost();
    /// Whether `other` is this object or above it.
    bool isWithin(const Object& other) const;

    // Components

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The first component that is a T, or nullptr.
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_) {
            if constexpr (std::is_final_v<T>) {
                if (component->typeKey_ == &kTypeKey<T>) return static_cast<T*>(component.get());
            } else if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }
    /// The first component that is a T. Throws MissingError if there is none.
    template <class T>
    T& get() const {
        if (T* component = tryGet<T>()) return *component;
        throwNoComponent(&kTypeKey<T>);
    }
    template <class T>
    T& add() {
        return static_cast<T&>(addByKey(&kTypeKey<T>));
    }
    Component& add(const ComponentType& type);

    // The transform, relative to the parent

    Vec3 localPosition() const { return Vec3(local_.position); }
    void setLocalPosition(Vec3 position);
    Quat localRotation() const { return local_.rotation; }
    void setLocalRotation(Quat rotation);
    Vec3 localScale() const { return scale_; }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float x, float y, float z) { setLocalScale(Vec3(x, y, z)); }
    void setLocalScale(float uniform) { setLocalScale(Vec3(uniform)); }

    // The transform, in the world

    const Pose& pose() const;
    Vec3 position() const { return Vec3(pose().position); }
    void setPosition(Vec3 position) { setPrecisePosition(DVec3(position)); }
    void setPrecisePosition(DVec3 position);
    Quat rotation() const { return pose().rotation; }
    void setRotation(Quat rotation);
    Vec3 eulerAngles() const { return toEuler(rotation()); }
    /// The scale along its own axes; approximate under a parent that is stretched askew to them.
    Vec3 worldScale() const;
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    float distanceTo(const Object& other) const;
    /// A point given in this object's frame, scale included, as a world point.
    Vec3 toWorld(Vec3 localPoint) const;
    /// The inverse of toWorld(); 0 along an axis whose scale is zero.
    Vec3 toLocal(Vec3 worldPoint) const;

    /// Takes the world position and rotation of `other`.
    void placeAt(const Object& other);
    /// Moves along its own axes, in world units whatever its scale.
    void move(float x, float y, float z) { moveInWorld(rotation() * Vec3(x, y, z)); }
    void moveInWorld(Vec3 offset) { setPrecisePosition(pose().position + DVec3(offset)); }
    /// Turns by Euler angles in its own frame.
    void turn(float x, float y, float z) { setLocalRotation(local_.rotation * euler(x, y, z)); }
    /// Turns about a world-space axis through its own position.
    void turnInWorld(Vec3 axis, float degrees) { setRotation(aroundAxis(axis, degrees) * rotation()); }
    /// Points +z at a world point. Does nothing if the object is at that point.
    void lookAt(Vec3 point, Vec3 upHint = kUp);

    // For the engine's own systems

    /// The pose to draw in this frame: what the last physics step changed is blended in by the clock's
    /// step fraction; changes made outside a step, and scales, show at once.
    const Pose& drawnPose() const;
    /// Shows the changes of the current step at once, as for a jump to another place.
    void skipBlending();
    /// Adds to the number of watchers here. A watched object, and each one above it, is reported by
    /// Scene::takeMoved() after its own transform or its parent was changed.
    void addWatchers(int count);
    /// Whether this object or one below it is watched.
    bool watched() const { return watchers_ > 0; }
    /// parent() without the cost of a reference; nullptr at the top.
    Object* parentOrNull() const { return parent_; }

private:
    friend class Scene;

    struct Placement {
        DVec3 position{0};
        Quat rotation{1, 0, 0, 0};
    };

    Object(Scene& scene, std::string name, std::uint64_t id);

    Component& addByKey(const void* key);
    [[noreturn]] void throwNoComponent(const void* key) const;
    Object* descend(std::string_view path, bool activeOnly) const;
    void link(Object* parent);
    void unlink();
    void refreshActivity();
    void beforeChange();
    void reportMoved();

    Scene* scene_;
    Object* parent_ = nullptr;
    Placement local_;
    Vec3 scale_{1};

    // The world pose is worked out when asked for, and only if this object or one above it has changed.
    mutable Pose pose_;
    mutable bool poseStale_ = true;
    mutable std::uint64_t poseVersion_ = 0;
    mutable std::uint64_t parentVersion_ = 0;

    /// The placement before physics step number `changedInStep_` changed it.
    Placement beforeStep_;
    std::uint64_t changedInStep_ = 0;
    mutable Pose drawn_;
    mutable std::uint64_t drawnStamp_ = 0;

    std::string name_;
    std::string tag_;
    int layer_ = 0;
    int watchers_ = 0;
    bool active_ = true;
    /// Whether it and everything above it is active.
    bool activeInTree_ = true;
    bool inScene_ = false;
    bool keptAcrossLoads_ = false;
    bool reportedMoved_ = false;

    std::vector<Object*> children_;
    std::unique_ptr<NameIndex> childrenByName_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
