#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/name_index.h"
#include "engine/scene/scene.h"

namespace engine {

/// Shared by Scene and Object only. An object is owned by its parent, or else by one of the first three
/// lists.
struct Scene::State {
    std::vector<Object*> topLevel;
    /// Templates, and trees that are still being built.
    std::vector<Object*> detached;
    std::vector<Object*> deleted;

    NameIndex byName;
    NameIndex byTag;
    int objectCount = 0;
    std::vector<Object*> moved;

    /// By the rank of their type.
    std::vector<std::vector<Component*>> live;
    /// For each pass, the ranks of the types that have its handler.
    std::array<std::vector<std::size_t>, 3> ranksOfPass;
    /// The components whose handler is being run; a copy, because handlers change `live`.
    std::vector<Component*> running;
    std::vector<Component*> toStart;

    int handlerErrors = 0;
    std::set<std::string> errorsLogged;

    std::vector<Object*>& rootsFor(const Object& object) { return object.inScene() ? topLevel : detached; }
};

}  // namespace engine
