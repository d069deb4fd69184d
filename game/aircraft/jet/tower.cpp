#include "game/aircraft/jet/tower.h"

#include "engine/scene/fields.h"

/// A slot shows as the name of its jet, and as "" while it is free.
template <>
struct engine::Codec<game::Tower::Slot> : Codec<Ref<Object>> {
    static Value write(const Ref<Object>& jet) { return jet ? jet->name() : std::string(); }
};

namespace game {

void Tower::describe(Fields& fields) {
    fields.add("a", a);
}

std::optional<int> Tower::claim(int first, int last, Object& jet) {
    const int direction = last >= first ? 1 : -1;
    for (int slot = first; slot != last + direction; slot += direction) {
        if (a[slot]) continue;
        a[slot] = jet;
        return slot;
    }
    return std::nullopt;
}

void Tower::release(int first, int last, const Object& jet) {
    for (int slot = first; slot <= last; ++slot) {
        if (a[slot] == &jet) a[slot] = nullptr;
    }
}

}  // namespace game
