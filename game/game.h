#pragma once

namespace engine {
class Registry;
}

namespace game {

/// Adds every component class of the game, in the order in which their handlers run.
void addComponents(engine::Registry& registry);

}  // namespace game
