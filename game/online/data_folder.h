#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class Texture;
struct Bitmap;
}  // namespace engine

// The downloads that are kept in the player's data folder.
namespace game {

std::string dataPath(const engine::Engine& engine, std::string_view file);
bool hasDataFile(const engine::Engine& engine, std::string_view file);
/// Empty if there is no such file.
std::string readDataFile(const engine::Engine& engine, std::string_view file);

/// Whether the language texts have been taken into the settings store.
bool hasLanguageTexts(engine::Engine& engine);

/// Pixels; a larger picture is no flag.
inline constexpr int kLargestFlag = 1024;

std::string flagFile(std::string_view nation);
std::shared_ptr<engine::Texture> flagTexture(const engine::Bitmap& picture);
/// nullptr if the data folder holds no flag of that nation.
std::shared_ptr<engine::Texture> loadFlag(const engine::Engine& engine, std::string_view nation);

}  // namespace game
