/*
 * Maps file names to paths in the player's data folder and reads the downloads kept there. An
 * absent file is an ordinary case and comes back as false, an empty string or a null texture.
 * Flags go from file through a size-limited PNG decode to a small square texture.
 */
#include "game/online/data_folder.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/store/store.h"
#include "game/online/content_formats.h"

namespace game {

using namespace engine;

std::string dataPath(const Engine& engine, std::string_view file) {
    return fmt::format("{}/{}", engine.options().dataFolder, file);
}

bool hasDataFile(const Engine& engine, std::string_view file) {
    // With an error code the check does not throw on a file system error; the file then counts as
    // absent.
    std::error_code ignored;
    return std::filesystem::exists(dataPath(engine, file), ignored);
}

std::string readDataFile(const Engine& engine, std::string_view file) {
    return readFile(dataPath(engine, file)).value_or("");
}

// One key stands for the whole set of texts, and a value under two bytes counts as none.
bool hasLanguageTexts(Engine& engine) {
    return engine.store().getString("poweron").size() >= 2;
}

std::string flagFile(std::string_view nation) {
    return fmt::format("{}.png", nation);
}

std::shared_ptr<Texture> flagTexture(const Bitmap& picture) {
    constexpr int kSide = 64;
    return Texture::fromBitmap(picture.resized(kSide, kSide));
}

std::shared_ptr<Texture> loadFlag(const Engine& engine, std::string_view nation) {
    // The code becomes part of a path, so it must be two letters before any file is opened.
    if (!isNationCode(nation)) return nullptr;
    const auto picture = Bitmap::fromPng(readDataFile(engine, flagFile(nation)), kLargestFlag);
    return picture ? flagTexture(*picture) : nullptr;
}

}  // namespace game
