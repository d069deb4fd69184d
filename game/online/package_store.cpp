/*
 * Reads the aircraft packages from the data folder and keeps them in an object that outlives scene
 * changes. The store shares its tags with the loader: a load that fails clears the tag, which the
 * loader compares to decide on a download.
 */
#include "game/online/package_store.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/store/store.h"
#include "game/online/data_folder.h"

/// Shown as its name.
template <>
struct engine::Codec<std::shared_ptr<engine::Package>> {
    static void read(std::shared_ptr<Package>&, const Value& value, const LoadContext&) {
        value.fail("content cannot load a package");
    }
    static Value write(const std::shared_ptr<Package>& package) {
        return package ? Value(package->name()) : Value();
    }
};

namespace game {

void Bundleformdisk::describe(Fields& fields) {
    fields.add("myobjf16", myobjf16);
    fields.add("myobjsu27", myobjsu27);
    fields.add("myobjah64d", myobjah64d);
}

// The newest store wins; the older ones go, along with their hold on the packages.
void Bundleformdisk::start() {
    scene().keepAcrossLoads(object());
    // The loader scene brings a new store each time it opens.
    for (Bundleformdisk* store : scene().all<Bundleformdisk>())
        if (store != this) scene().destroy(store->object());
}

// The pointer is emptied first, so a failed load does not leave the earlier package in place.
// `filename` is also the key of the package's tag.
void Bundleformdisk::load(std::shared_ptr<Package>& package, const std::string& filename) {
    package.reset();
    const std::string path = dataPath(engine(), filename);
    try {
        const std::optional<std::string> archive = readFile(path);
        // Thrown so that an unreadable file is handled like a bad archive.
        if (!archive) throw ContentError(path + ": cannot be read");
        package = std::make_shared<Package>(engine(), *archive, filename);
    } catch (const ContentError& error) {
        log::error(error.what());
        // Without its tag the next start fetches the package again.
        engine().store().setString(filename, "");
    }
}

}  // namespace game
