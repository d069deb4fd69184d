#include "game/online/package_store.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/engine.h"
#include "engine/store/store.h"
#include "game/online/data_folder.h"

namespace game {

void Bundleformdisk::start() {
    scene().keepAcrossLoads(object());
    // The loader scene brings a new store each time it opens.
    for (Bundleformdisk* store : scene().all<Bundleformdisk>())
        if (store != this) scene().destroy(store->object());
}

void Bundleformdisk::load(std::unique_ptr<Package>& package, const std::string& filename) {
    package.reset();
    const std::string path = dataPath(engine(), filename);
    try {
        const std::optional<std::string> archive = readFile(path);
        if (!archive) throw ContentError(path + ": cannot be read");
        package = std::make_unique<Package>(engine(), *archive, path);
    } catch (const ContentError& error) {
        log::error(error.what());
        // Without its tag the next start fetches the package again.
        engine().store().setString(filename, "");
    }
}

}  // namespace game
