// The content server's aircraft packages, the update file that announces them, and the test model.

#include <fmt/format.h>

#include <cstdint>

#include "bake/toolkit/output.h"
#include "engine/store/archive.h"

namespace bake {
namespace {

const std::string kPackageFolder = "served/Pellmora/trevanko01/f16assetbundles/";
constexpr const char* kPackages[] = {"ah64d", "su27", "f16"};
/// The loader shows the last line of the update file.
constexpr char kMessage[] = "Three aircraft, 24 missions and a sky of your own. Have a good flight!";

/// FNV-1a. It only has to notice change.
std::uint64_t fingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

engine::ArchiveFiles filesOf(const std::string& folder) {
    engine::ArchiveFiles files;
    for (const std::string& path : listFiles(folder)) files[path] = readBytes(folder + path);
    return files;
}

/// Changes with the nation list and the flags, which makes every game fetch them again.
int updateNumber(const Output& output) {
    std::string nations;
    for (const auto& [path, bytes] : filesOf(output.dataFolder() + "/served/Pellmora/trevanko01/nations/"))
        if (path != "lang.txt") nations += bytes;
    return 1 + static_cast<int>(fingerprint(nations) % 999'999);
}

}  // namespace

void runRecipe(Output& output) {
    std::string update = fmt::format("{}<\n[nations.txt]\n", updateNumber(output));
    for (const std::string name : kPackages) {
        const engine::ArchiveFiles files = filesOf(output.dataFolder() + "/aircraft/" + name + "/");
        const std::string archive = engine::zip(files);
        output.write(kPackageFolder + name, archive);
        update += fmt::format(">{},{:016x}<\n", name, fingerprint(archive));
    }
    output.write("served/upd.txt", update + "\n" + kMessage);
    output.write("served/test/Groundobj/Tank.FBX",
                 readBytes(output.dataFolder() + "/models/combat/tank.glb"));
}

}  // namespace bake
