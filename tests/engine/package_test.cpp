/*
 * Checks that a zip archive with a package.yaml yields templates, and that a broken archive is
 * refused while the Package is being constructed. Templates may use macros of the world that loads
 * them, and they live only as long as their Package, while copies made in the scene live on. Each
 * refusal is a ContentError that starts with the name given to the constructor.
 */
#include "engine/store/package.h"

#include <gmock/gmock.h>

#include "engine/core/value.h"
#include "engine/render/bitmap.h"
#include "engine/store/archive.h"
#include "tests/support/test_world.h"

using namespace engine;

TEST(Package, GivesTemplatesBuiltWithTheGamesMacrosAndTakesThemAlong) {
    TestWorld world("{macros: {winged: {children: [{name: wing}]}}, objects: []}");
    const std::string archive = zip({{"package.yaml", "templates: [{name: Glider, use: winged}]"}});
    auto package = std::make_unique<Package>(world.engine(), archive, "glider");

    // The macro winged is defined in the world's own content, not in the archive.
    const Ref<Object> glider = package->findTemplate("Glider");
    world.scene().copy(*glider);
    package.reset();
    // The reference turns false once the package is gone, but the copy in the scene keeps its
    // wing.
    EXPECT_FALSE(glider);
    EXPECT_TRUE(world.scene().find("Glider(Clone)/wing"));
}

TEST(Package, AFaultyOneIsRefusedByName) {
    const std::string sound = zip({{"package.yaml", "templates: []"}});
    std::string flipped = sound;
    // Changes one bit, so "templates" becomes "uemplates" while the length stays the same. The
    // search needs the text to stand uncompressed in the archive.
    flipped[flipped.find("templates")] ^= 1;
    const std::string png = Bitmap{1, 1, {1, 2, 3, 4}}.toPng();
    // Builds a package whose one template has a material with the given setting. The given file
    // goes in under the name "own", so the setting can refer to it.
    const auto painted = [](const std::string& material, const std::string& file) {
        return zip({{"package.yaml",
                     "templates: [{name: A, components: {MeshRenderer: {material: {" + material + "}}}}]"},
                    {"own", file}});
    };
    const std::pair<std::string, const char*> cases[] = {
        {"", "not a complete zip"},
        {sound.substr(0, sound.size() - 9), "not a complete zip"},
        {flipped, "is damaged"},
        {zip({{"bomb", std::string(kLargestArchive + 1, '\0')}}), "unpacks to too much"},
        {zip({{"readme", "hello"}}), "package.yaml"},
        {zip({{"package.yaml", "templates: [{name: A, model: ../../../etc/passwd}]"}}), "no such file"},
        // These would otherwise end the game when the aircraft is first drawn.
        {painted("texture: own", png.substr(0, png.find("IDAT") + 6)), "damaged PNG"},
        {painted("shader: own", "void main() {}"), "no shader own"},
        {painted("shader: shaders/absent.glsl", ""), "no shader"},
    };
    TestWorld world;
    for (const auto& [archive, message] : cases) {
        EXPECT_THAT([&] { Package(world.engine(), archive, "f16"); },
                    testing::ThrowsMessage<ContentError>(
                        AllOf(testing::StartsWith("f16: "), testing::HasSubstr(message))));
    }
}
