#pragma once

namespace engine {

class Registry;

/// Adds the engine's own component classes.
void addEngineComponents(Registry& registry);

}  // namespace engine
