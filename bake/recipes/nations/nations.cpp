// The content server's nation list, flags and language file.

#include <fmt/format.h>

#include <cctype>
#include <map>
#include <nlohmann/json.hpp>

#include "bake/toolkit/image.h"
#include "bake/toolkit/output.h"

namespace bake {
namespace {

const std::string kFolder = "served/Pellmora/trevanko01/nations/";

/// The game keeps flags square and stretches them where it shows them.
constexpr int kFlagSide = 64;
/// The flag within the system's picture of it, which has a margin, round corners and a shadow.
constexpr Rect kCloth{33, 33, 254, 172};

/// The first is for every nation that has no language of its own here.
constexpr const char* kLanguages[] = {"english", "turkish", "german", "french", "spanish"};

/// Names by code, so that ZW comes last.
std::map<std::string, std::string> readNations() {
    const auto standard = nlohmann::json::parse(readBytes(NATION_LIST));
    std::map<std::string, std::string> nations;
    for (const auto& nation : standard.at("3166-1"))
        nations[nation.at("alpha_2")] = nation.value("common_name", nation.at("name"));
    return nations;
}

Image flagOf(std::string code) {
    for (char& letter : code) letter = static_cast<char>(std::tolower(letter));
    const Image picture = decodePng(readBytes(FLAG_FOLDER "/" + code + ".png"));
    const Rect cloth = kCloth.toUv(picture.size());
    return Image::generate(4 * kFlagSide, 4 * kFlagSide,
                           [&](Vec2 uv) { return picture.sample(cloth.at(uv)); })
        .resized(kFlagSide, kFlagSide);
}

}  // namespace

void runRecipe(Output& output) {
    std::vector<std::string> objects;
    for (const auto& [code, name] : readNations()) {
        objects.push_back(fmt::format(R"({{"name": "{}", "code": "{}"}})", name, code));
        output.save(kFolder + code + ".png", flagOf(code));
    }
    output.write(kFolder + "nations.txt", fmt::format("{}", fmt::join(objects, ",\n")));

    std::string languages;
    for (const char* language : kLanguages)
        languages += readBytes(fmt::format("{}/content/languages/{}.txt", output.sourceFolder(), language));
    output.write(kFolder + "lang.txt", languages);
}

}  // namespace bake
