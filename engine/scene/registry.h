#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {

struct ComponentType {
    std::string name;
    const void* key;
    /// Place in the order in which handlers run.
    std::size_t rank;
    std::unique_ptr<Component> (*make)();
    bool hasPhysicsStep, hasFrame, hasLateFrame, hasTriggerStay;
};

/// The component classes that content may name. Handlers run type by type in the order of adding, and
/// within a type from the oldest component to the youngest.
class Registry {
public:
    template <class T>
    void add(std::string name) {
        using Inherited = void (Component::*)();
        add({.name = std::move(name),
             .key = &kTypeKey<T>,
             .rank = types_.size(),
             .make = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
             .hasPhysicsStep = !std::is_same_v<decltype(&T::physicsStep), Inherited>,
             .hasFrame = !std::is_same_v<decltype(&T::frame), Inherited>,
             .hasLateFrame = !std::is_same_v<decltype(&T::lateFrame), Inherited>,
             .hasTriggerStay = !std::is_same_v<decltype(&T::triggerStay), void (Component::*)(Collider&)>});
    }

    /// nullptr if there is no such type.
    const ComponentType* named(std::string_view name) const;
    /// Throws std::logic_error if the class was never added.
    const ComponentType& withKey(const void* key) const;
    const std::deque<ComponentType>& types() const { return types_; }

private:
    void add(ComponentType type);

    std::deque<ComponentType> types_;
    std::unordered_map<const void*, const ComponentType*> byKey_;
};

}  // namespace engine
