/*
 * Turns the text settings into engine options and opens the first scene. If the content or score
 * URL is empty, a service of its own starts first, because its address goes into the settings that
 * content reads. Service and engine share one data folder. A bad size or skip PIN throws while the
 * options are built, before the engine exists.
 */
#include "app/application.h"

#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "game/game.h"

namespace app {
namespace {

// Parts that are no number become 0 and fail the same range check as a side that is too small.
void readSize(const std::string& text, engine::EngineOptions& options) {
    constexpr int kSmallest = 100, kLargest = 8192;
    const std::size_t cross = text.find('x');
    options.width = engine::parseInt(text.substr(0, cross)).value_or(0);
    // Without an "x" the height has to be set to 0 here: npos + 1 wraps to 0, so "720" would be
    // read twice and pass as 720x720.
    options.height = cross == std::string::npos ? 0 : engine::parseInt(text.substr(cross + 1)).value_or(0);
    if (std::min(options.width, options.height) < kSmallest ||
        std::max(options.width, options.height) > kLargest) {
        throw std::runtime_error("size must be like 1280x720, each side from 100 to 8192, not \"" + text +
                                 '"');
    }
}

/// With any other, "Skip" would lead no further than the form's error message.
const std::string& checkedSkipPin(const std::string& pin) {
    // A leading zero fails too: "0999" has four characters but lies below 1000.
    if (pin.size() != 4 || engine::parseInt(pin).value_or(0) < 1000)
        throw std::runtime_error("skip-pin must be a number from 1000 to 9999");
    return pin;
}

std::string dataFolder(const Settings& settings) {
    return settings.dataFolder.empty() ? userFolder("XDG_DATA_HOME", ".local/share") : settings.dataFolder;
}

// Returns null only if both URLs are set. contentSettings() counts on that, as it uses the service
// without a check wherever one of them is empty.
std::unique_ptr<server::Service> startOwnService(const Settings& settings) {
    if (!settings.contentUrl.empty() && !settings.scoreUrl.empty()) return nullptr;
    return std::make_unique<server::Service>(server::ServiceOptions{
        .servedFolder = engine::bakedDataFolder() + "/served", .dataFolder = dataFolder(settings)});
}

std::string asFolder(const std::string& url) {
    return url.empty() || url.ends_with('/') ? url : url + '/';
}

/// The settings under the names by which content knows them.
std::map<std::string, std::string> contentSettings(const Settings& settings, const server::Service* own) {
    const std::string contentUrl = settings.contentUrl.empty() ? own->url() : asFolder(settings.contentUrl);
    return {{"contentUrl", contentUrl},
            {"updateUrl", settings.updateUrl.empty() ? contentUrl + "upd.txt" : settings.updateUrl},
            {"scoreUrl", settings.scoreUrl.empty() ? own->url() : settings.scoreUrl},
            {"testUrl", asFolder(settings.testUrl)},
            {"bannerAdUnit", settings.bannerAdUnit},
            {"fullScreenAdUnit", settings.fullScreenAdUnit},
            {"skipPin", checkedSkipPin(settings.skipPin)}};
}

engine::EngineOptions engineOptions(const Settings& settings, const server::Service* ownService, Pace pace,
                                    std::uint64_t seed) {
    engine::EngineOptions options{.contentFolder = engine::bakedDataFolder(),
                                  .dataFolder = dataFolder(settings),
                                  .scenes = {"scenes/loader.yaml", "scenes/game.yaml"},
                                  .settings = contentSettings(settings, ownService),
                                  .addComponents = game::addComponents,
                                  .seed = seed,
                                  .soundDevice = pace == Pace::RealTime,
                                  .waitForNetwork = pace == Pace::Simulated};
    readSize(settings.size, options);
    return options;
}

}  // namespace

// Relies on the order of the members in the class: service_ is built before engine_, whose options
// ask it for its URL.
Application::Application(const Settings& settings, Pace pace, std::uint64_t seed)
    : service_(startOwnService(settings)), engine_(engineOptions(settings, service_.get(), pace, seed)) {
    // 0 is the loader scene, the first in the list that engineOptions() passes.
    engine_.openScene(0);
}

}  // namespace app
