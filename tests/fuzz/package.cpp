// Asset packages. Checksums stop nearly every changed archive, so the input is also packed as each kind of
// file.

#include "engine/store/package.h"

#include "engine/core/value.h"
#include "engine/store/archive.h"
#include "tests/fuzz/fuzz.h"
#include "tests/support/test_world.h"

using namespace engine;

namespace {

// Chooses the wrapping by the first bytes. Input that starts with "RIFF" becomes a.wav beside a
// manifest whose sound source names it, so that loading the package reaches the sound reader;
// input of no known kind becomes the manifest itself.
std::string archiveOf(std::string_view input) {
    const auto holding = [&](const std::string& file, const std::string& use) {
        return zip({{"package.yaml", "templates: [{name: A, " + use + "}]"}, {file, std::string(input)}});
    };
    if (input.starts_with("PK")) return std::string(input);
    if (input.starts_with("glTF")) return holding("a.glb", "model: a.glb");
    if (input.starts_with("RIFF")) return holding("a.wav", "components: {SoundSource: {clip: a.wav}}");
    if (input.starts_with("\x89PNG")) return holding("a.png", "components: {Image: {texture: a.png}}");
    return zip({{"package.yaml", std::string(input)}});
}

}  // namespace

void fuzz(std::string_view input) {
    // Built once and shared by all inputs of the process.
    static TestWorld world;
    try {
        const Package package(world.engine(), archiveOf(input), "package");
    } catch (const ContentError&) {
    }
    // Runs after the package has left its scope, so that deleted objects do not pile up from input
    // to input.
    world.scene().freeDeleted();
}
