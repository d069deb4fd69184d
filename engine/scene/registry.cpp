/*
 * Keeps component types in their order of adding and finds them by a linear search for the name or
 * through a map from the class key.
 */
#include "engine/scene/registry.h"

#include <algorithm>

namespace engine {

const ComponentType* Registry::named(std::string_view name) const {
    const auto type = std::ranges::find(types_, name, &ComponentType::name);
    return type == types_.end() ? nullptr : &*type;
}

const ComponentType& Registry::withKey(const void* key) const {
    const auto type = byKey_.find(key);
    if (type == byKey_.end()) throw std::logic_error("a component class is used that was never registered");
    return *type->second;
}

void Registry::add(ComponentType type) {
    if (named(type.name)) throw std::logic_error(type.name + " is registered twice");
    // A deque does not move its elements when it grows at the end, so byKey_ can hold their
    // addresses.
    const ComponentType& added = types_.emplace_back(std::move(type));
    byKey_[added.key] = &added;
}

}  // namespace engine
