#pragma once

#include <cstdint>
#include <memory>

#include "app/settings.h"
#include "engine/engine.h"
#include "server/service.h"

namespace app {

/// Who runs the frames.
enum class Pace {
    /// A player at a window, with sound.
    RealTime,
    /// A program, on a simulated clock: frames wait for the network, so that a run repeats exactly.
    Simulated,
};

/// The engine and the game, wired together and standing at the first scene.
class Application {
public:
    /// Throws if a setting, the data folder or the content is faulty.
    Application(const Settings& settings, Pace pace, std::uint64_t seed);

    engine::Engine& engine() { return engine_; }

private:
    /// Empty if the settings name other servers for everything. It has to outlive the engine.
    std::unique_ptr<server::Service> service_;
    engine::Engine engine_;
};

}  // namespace app
