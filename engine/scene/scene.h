#pragma once

#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class Clock;
class Registry;

/// Owns every object, finds them by name, and calls their components' handlers.
class Scene {
public:
    Scene(Engine& engine, const Registry& registry, const Clock& clock);
    ~Scene();

    /// The active object of that name or path. "a/b/c" starts at any object named a, "/a/b" at a top-level
    /// one. Among equals the oldest is found.
    Ref<Object> find(std::string_view path) const;
    /// The active objects with that tag, oldest first.
    std::vector<Ref<Object>> findTagged(std::string_view tag) const;

    /// A new, empty object in the scene.
    Object& create(std::string name, Object* parent = nullptr);
    /// Copies a template or object into the scene, named after it plus "(Clone)". The copy has the original's
    /// local transform under `parent`; references within the original lead into the copy.
    Object& copy(const Object& original, Object* parent = nullptr);
    /// Deletes the object and everything below it at once. None does nothing.
    void destroy(const Ref<Object>& object);
    /// Lets the object, with everything below it, survive scene loads.
    void keepAcrossLoads(Object& object);

    /// The live components of exactly the class T, oldest first.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> result;
        for (Component* component : liveOfType(&kTypeKey<T>)) result.push_back(static_cast<T*>(component));
        return result;
    }
    /// Calls `visit` for every object of the scene, active or not, parents first. It must not change the
    /// tree.
    template <class Visit>
    void forEachObject(Visit&& visit) const {
        for (Object* top : topLevel()) visitTree(*top, visit);
    }
    const std::vector<Object*>& topLevel() const;
    int objectCount() const;
    /// How many handler calls a MissingError has ended.
    int handlerErrors() const;

    /// Makes one call into game code on behalf of `component`. A MissingError ends only that call. Start
    /// handlers that are due run before and after it.
    template <class Call>
    void call(const Component& component, std::string_view handler, Call&& body) {
        runStarts();
        guard(component, handler, body);
        runStarts();
    }

    // For the engine's own systems

    enum class Pass { PhysicsStep, Frame, LateFrame };
    void run(Pass pass);
    void runStarts();
    /// Frees the memory of deleted objects. No handler may be running.
    void freeDeleted();
    /// Deletes everything that is not kept across loads, or everything.
    void clear(bool evenKept = false);
    /// A new top-level object outside the scene: the start of a template, or of a tree for adopt().
    Object& createDetached(std::string name);
    /// Brings detached trees into the scene together.
    void adopt(std::span<Object* const> trees);
    /// Replaces `moved` by the watched objects (see Object::addWatchers) changed since the last call.
    void takeMoved(std::vector<Object*>& moved);
    /// Call before drawing, so that Object::drawnPose() is worked out anew.
    void beginDrawing() { ++drawStamp_; }

    Engine& engine() const { return engine_; }
    const Registry& registry() const { return registry_; }

private:
    friend class Component;
    friend class Object;
    struct State;

    template <class Visit>
    static void visitTree(Object& object, Visit& visit) {
        visit(object);
        for (Object* child : object.children()) visitTree(*child, visit);
    }

    template <class Call>
    void guard(const Component& component, std::string_view handler, Call&& body) {
        const CallDepth depth(*this);
        try {
            body();
        } catch (const MissingError& error) {
            report(component, handler, error);
        }
    }

    /// Counts the handler calls under way; start handlers wait until there is none.
    struct CallDepth {
        explicit CallDepth(Scene& scene) : depth(++scene.callDepth_) {}
        ~CallDepth() { --depth; }
        int& depth;
    };

    const std::vector<Component*>& liveOfType(const void* key) const;
    void report(const Component& component, std::string_view handler, const MissingError& error);
    Object& make(std::string name, Object* parent);
    void enter(Object& object);
    void index(Object& object);
    void unindex(Object& object);
    void refreshLiveness(Component& component);
    std::uint64_t nextId() { return ++lastId_; }

    Engine& engine_;
    const Registry& registry_;
    const Clock& clock_;
    std::unique_ptr<State> state_;
    std::uint64_t lastId_ = 0;
    std::uint64_t drawStamp_ = 1;
    int callDepth_ = 0;
};

}  // namespace engine
