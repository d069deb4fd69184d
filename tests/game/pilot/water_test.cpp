/*
 * Draws the shipped sea in a small scene and judges it by the hues in the picture, the number of
 * views drawn and the shader keywords. The red wall can show up in the water only by reflection
 * and the green slab only by seeing through it, so each colour stands for one extra view. Further
 * tests count the scene's objects around the first drawing and follow the wave offset over time.
 */
#include "game/pilot/water.h"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "tests/support/picture.h"

namespace {

using namespace game;

/// The shipped sea, seen from just above it, with a red wall standing in it and a green slab below it.
class Sea : public testing::Test {
protected:
    // The wall and the slab are unlit, so the sky's light cannot shift the hues the tests look
    // for.
    TestWorld world{R"(
objects:
  - include: scenes/game/sky.yaml
  - include: scenes/game/sea.yaml
  - {name: FPSkafa, position: [0, -2, 0], components: {Camera: {fieldOfView: 90, farClip: 229952}}}
  - name: Wall
    position: [0, 6.5, 20]
    scale: [60, 20, 1]
    components: {MeshRenderer: {mesh: cube, material: {color: "#ff0000", lit: false}}}
  - name: Slab
    position: [0, -4.5, 2]
    scale: [8, 0.2, 4]
    components: {MeshRenderer: {mesh: cube, material: {color: "#00ff00", lit: false}}}
)"};
    Water2& water = world.get<Water2>("Water4Adv");
    Material& material = *world.get<MeshRenderer>("Water4Adv").material;
    Graphics& graphics = world.engine().graphics();
};

// The lesser of the wanted mode and the material's tag decides, and an empty tag allows neither
// effect. Views add up: one for the camera, one for the mirror image and one for what lies below.
TEST_F(Sea, MirrorsAndShowsWhatIsBelowAsFarAsModeAndMaterialAllow) {
    const struct {
        WaterMode wanted;
        const char *tag, *keyword;
        int views;
    } cases[] = {{WaterMode::Refractive, "Refractive", "WATER_REFRACTIVE", 3},
                 {WaterMode::Refractive, "Reflective", "WATER_REFLECTIVE", 2},
                 {WaterMode::Reflective, "Refractive", "WATER_REFLECTIVE", 2},
                 {WaterMode::Refractive, "", "WATER_SIMPLE", 1}};
    for (const auto& [wanted, tag, keyword, views] : cases) {
        SCOPED_TRACE(keyword);
        water.waterMode = wanted;
        material.tags["WATERMODE"] = tag;
        world.steps(1);
        const Picture picture(world);
        // The same world serves all cases, so comparing the whole set also shows that the previous
        // case's keyword was taken away.
        EXPECT_EQ(graphics.keywords, std::set<std::string>{keyword});
        EXPECT_EQ(graphics.stats().views, views);
        EXPECT_EQ(picture.hueAt(0.5f, 0.56f) == "red", views >= 2) << "the wall's mirror image";
        EXPECT_EQ(picture.hueAt(0.5f, 0.95f) == "green", views == 3) << "the slab";
    }
}

TEST_F(Sea, SwitchingItOffFreesItsCameras) {
    const int objects = world.scene().objectCount();
    const Picture drawnOnce(world);
    // The two cameras are made on the first drawing and not at load, so the count before it is the
    // right one to return to.
    EXPECT_EQ(world.scene().objectCount(), objects + 2);
    water.setEnabled(false);
    EXPECT_EQ(world.scene().objectCount(), objects);
}

TEST_F(Sea, TheWavesScrollAndWrapAround) {
    material.floats["_WaveScale"] = 0.5f;
    material.vectors["WaveSpeed"] = {1, 6, -20, 0};
    world.seconds(5);
    // For x, speed 1 times scale 0.5 times 5 seconds, over 20, is 0.125. For y the same sum gives
    // 0.75, which wraps to -0.25, a whole turn less.
    const Vec4 expected(0.125f, -0.25f, 0, 0);
    EXPECT_LT(glm::distance(material.vector("_WaveOffset"), expected), 1e-4f);
}

}  // namespace
