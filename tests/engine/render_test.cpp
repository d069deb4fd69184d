// Real frames, drawn off screen.

#include <gtest/gtest.h>

#include "tests/support/picture.h"

namespace {

using namespace engine;

// Shares a world with one camera, to which each test adds what it wants drawn before it samples a
// Picture. Picture positions run from 0 to 1, rightwards and downwards. With a view of 90 degrees,
// an object at x and depth z appears at (x / z + 1) / 2 across, so x = -0.025 at z = 0.05 is found
// at 0.25.
class Drawing : public testing::Test {
protected:
    /// A camera at the origin with a right angle of view, and a macro for plain coloured cards that face it.
    TestWorld world{R"(
macros:
  card:
    components: {MeshRenderer: {mesh: quad, material: {color: "${color}", lit: false}}}
objects:
  - {name: Eye, components: {Camera: {fieldOfView: 90, nearClip: 0.02, farClip: 229952, clear: color, layers: [0]}}}
)"};
    Graphics& graphics = world.engine().graphics();
};

// Within one depth range from 0.02 to 229952, the nearer card has to win in both pairs. The close
// pair is only 0.0001 apart, the far pair 1000. The far cards appear at (100000 / 228000 + 1) / 2,
// about 0.72.
TEST_F(Drawing, OneViewTellsApartNeedlesCloseByAndIslandsFarAway) {
    world.add(R"(
objects:
  - each:
      - {x: -0.025, z: 0.05, size: 0.02, color: "#ff0000"}
      - {x: -0.025, z: 0.0501, size: 0.02, color: "#0000ff"}
      - {x: 100000, z: 228000, size: 80000, color: "#00ff00"}
      - {x: 100000, z: 229000, size: 80000, color: "#0000ff"}
    use: card
    name: Card
    position: ["${x}", 0, "${z}"]
    scale: ${size}
)");
    // The depth order has to hold at each quality level.
    for (int quality = 0; quality <= Graphics::kHighestQuality; ++quality) {
        graphics.setQuality(quality);
        const Picture picture(world);
        EXPECT_EQ(picture.hueAt(0.25f, 0.5f), "red") << quality;
        EXPECT_EQ(picture.hueAt(0.72f, 0.5f), "green") << quality;
    }
}

TEST_F(Drawing, WhatIsHiddenBehindOrOnAnotherLayerIsNotDrawn) {
    world.add(R"(
objects:
  - {use: card, with: {color: "#ff0000"}, name: Behind, position: [0, 0, -2]}
  - {use: card, with: {color: "#ff0000"}, name: Flat, position: [0, 0, 2], scale: [1, 1, 0]}
  - {use: card, with: {color: "#ff0000"}, name: Inactive, position: [0, 0, 2], active: false}
  - {use: card, with: {color: "#ff0000"}, name: Elsewhere, position: [0, 0, 2], layer: 20}
)");
    EXPECT_EQ(Picture(world).hueAt(0.5f, 0.5f), "none");
    // The picture alone could not tell whether the cards were skipped or drawn unseen. A count of
    // 0 shows that none was submitted, including the one with no depth in its scale.
    EXPECT_EQ(graphics.stats().triangles, 0);
}

// The radar camera sees layer 20 and Eye sees layer 0, so the blip can reach the picture only
// through the screen's texture. The screen is 2 wide at depth 1 and thus fills Eye's view.
TEST_F(Drawing, ACameraDrawsIntoAScreenOnlyWhileThatIsSeen) {
    world.add(R"(
objects:
  - {name: Radar, components: {Camera: {target: "render:radar", fieldOfView: 90, clear: color, layers: [20]}}}
  - {use: card, with: {color: "#00ff00"}, name: Blip, layer: 20, position: [0.5, 0.5, 1], scale: 0.8}
  - name: Screen
    position: [0, 0, 1]
    scale: 2
    components: {MeshRenderer: {mesh: quad, material: {texture: "render:radar", lit: false}}}
)");
    const Picture picture(world);
    // The blip is up and to the right of the radar camera, which is 0.25 from the top. A texture
    // upside down would show it at 0.75.
    EXPECT_EQ(picture.hueAt(0.75f, 0.25f), "green");
    EXPECT_EQ(picture.hueAt(0.75f, 0.75f), "none") << "the picture is upright";
    EXPECT_EQ(graphics.stats().views, 2);

    world["Eye"].turn(0, 180, 0);
    world.steps(1);
    graphics.drawFrame();
    // With the screen behind Eye, the radar's view must no longer be drawn.
    EXPECT_EQ(graphics.stats().views, 1);
}

// The sun shines straight down. The sample at (0.25, 0.75) meets the ground at x = -10, z = 20,
// right under the roof, and the one at (0.75, 0.75) meets it at x = 10, in the open.
TEST_F(Drawing, TheSunCastsShadowsWithinTheShadowDistance) {
    world.add(R"(
objects:
  - {name: Sun, rotation: [90, 0, 0], components: {Light: {kind: sun}}}
  - {name: Ground, position: [0, -10, 20], scale: 100, components: {MeshRenderer: {mesh: plane}}}
  - {name: Roof, position: [-10, 5, 20], scale: [10, 1, 10], components: {MeshRenderer: {mesh: cube}}}
)");
    const auto shadeUnderRoof = [&] {
        const Picture picture(world);
        return picture.at(0.75f, 0.75f).g - picture.at(0.25f, 0.75f).g;
    };
    EXPECT_GT(shadeUnderRoof(), 0.15f);
    // Both samples lie at depth 20, beyond the new limit, so their brightness has to be the same.
    graphics.shadowDistance = 5;
    EXPECT_NEAR(shadeUnderRoof(), 0, 0.02f);
}

// The near card at depth 50 is in front of the fog's start at 100 and keeps its colour. The far
// one at 800 is deep in the fog and takes on the fog's blue.
TEST_F(Drawing, FogVeilsByDistance) {
    world.add(R"(
objects:
  - {name: Weather, components: {Atmosphere: {sky: materials/sky_day.yaml, fog: {enabled: true, start: 100, end: 1000, color: "#0000ff"}}}}
  - {use: card, with: {color: "#ff0000"}, name: Near, position: [-25, 0, 50], scale: 20}
  - {use: card, with: {color: "#ff0000"}, name: Far, position: [400, 0, 800], scale: 300}
)");
    world.get<Camera>("Eye").clear = Clear::Sky;
    const Picture picture(world);
    EXPECT_EQ(picture.hueAt(0.25f, 0.5f), "red");
    EXPECT_EQ(picture.hueAt(0.75f, 0.5f), "blue");
}

TEST_F(Drawing, LettersAndParticlesAppear) {
    // The block character fills its area, so the sample lands on ink and not in a gap of a letter.
    world.add(R"(
objects:
  - {name: Sign, position: [-1, 0, 2], components: {Text3D: {text: █, size: 1.5, color: "#00ff00"}}}
  - {name: Smoke, position: [1, 0, 2], components: {ParticleSystem: {startSize: 1, colorOverLife: ["#ff0000"], rate: 100}}}
)");
    // Particles need time to be emitted: half a second at a rate of 100 gives about 50.
    world.seconds(0.5);
    const Picture picture(world);
    EXPECT_EQ(picture.hueAt(0.25f, 0.5f), "green");
    EXPECT_EQ(picture.hueAt(0.75f, 0.5f), "red");
}

}  // namespace
