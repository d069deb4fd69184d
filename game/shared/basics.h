#pragma once

// What every game component's header needs.

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"

namespace game {

using namespace engine;

/// Widgets, icons and markers are hidden by a local x scale of 0.
inline bool shown(const Object& object) {
    return object.localScale().x != 0;
}

}  // namespace game
