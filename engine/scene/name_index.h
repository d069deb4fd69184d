#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Puts `entity` into a list that is kept oldest first.
template <class T>
void insertByAge(std::vector<T*>& list, T& entity) {
    list.insert(std::ranges::upper_bound(list, entity.id(), {}, &Entity::id), &entity);
}

/// Takes `entity` out of such a list.
template <class T>
void eraseByAge(std::vector<T*>& list, T& entity) {
    list.erase(std::ranges::lower_bound(list, entity.id(), {}, &Entity::id));
}

/// Objects by a name or tag, oldest first.
class NameIndex {
public:
    void add(const std::string& key, Object& object) { insertByAge(entries_[key], object); }

    void remove(const std::string& key, Object& object) {
        const auto entry = entries_.find(key);
        eraseByAge(entry->second, object);
        if (entry->second.empty()) entries_.erase(entry);
    }

    std::span<Object* const> find(std::string_view key) const {
        const auto entry = entries_.find(key);
        return entry == entries_.end() ? std::span<Object* const>() : entry->second;
    }

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    std::unordered_map<std::string, std::vector<Object*>, Hash, std::equal_to<>> entries_;
};

}  // namespace engine
