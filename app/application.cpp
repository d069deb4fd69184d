#include "app/application.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "game/game.h"

namespace app {
namespace {

void readSize(const std::string& text, engine::EngineOptions& options) {
    constexpr int kSmallest = 100, kLargest = 8192;
    const std::size_t cross = text.find('x');
    options.width = engine::parseInt(text.substr(0, cross)).value_or(0);
    options.height = cross == std::string::npos ? 0 : engine::parseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(options.width, options.height) < kSmallest ||
        std::max(options.width, options.height) > kLargest) {
        throw std::runtime_error("size must be like 1280x720, each side from 100 to 8192, not \"" + text +
                                 '"');
    }
}

engine::EngineOptions engineOptions(const Settings& settings, Pace pace, std::uint64_t seed) {
    engine::EngineOptions options{.contentFolder = engine::bakedDataFolder(),
                                  .dataFolder = settings.dataFolder.empty()
                                                    ? userFolder("XDG_DATA_HOME", ".local/share")
                                                    : settings.dataFolder,
                                  .scenes = {"scenes/loader.yaml", "scenes/game.yaml"},
                                  .addComponents = game::addComponents,
                                  .seed = seed,
                                  .soundDevice = pace == Pace::RealTime,
                                  .waitForNetwork = pace == Pace::Simulated};
    readSize(settings.size, options);
    return options;
}

}  // namespace

Application::Application(const Settings& settings, Pace pace, std::uint64_t seed)
    : engine_(engineOptions(settings, pace, seed)) {
    engine_.openScene(0);
}

}  // namespace app
