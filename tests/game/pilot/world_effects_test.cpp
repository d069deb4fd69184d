/*
 * Runs small scenes frame by frame and checks which objects can still be found, and how far one
 * has turned. It separates effects that go by elapsed time from those that go by frames by
 * repeating the run at two frame rates.
 */
#include "game/pilot/world_effects.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

using namespace game;

TEST(WorldEffects, ATileIsDetailedUpToThirtyThousandUnitsAway) {
    TestWorld world(R"(
objects:
  - {name: FPSvucut}
  - {name: Tile, components: {terrainlodsc: {}}, children: [{name: TerrainHQ}, {name: TerrainLQ}]}
)");
    // The pilot starts far off, comes near and leaves again, so the tile has to switch both ways.
    // Exactly 30000 still counts as near.
    for (const auto& [distance, detailed] : {std::pair{30001.0f, false}, {30000, true}, {90000, false}}) {
        world["FPSvucut"].setPosition({0, 0, distance});
        world.steps(1);
        EXPECT_EQ(bool(world.scene().find("TerrainHQ")), detailed) << distance;
        EXPECT_EQ(bool(world.scene().find("TerrainLQ")), !detailed) << distance;
    }
}

TEST(WorldEffects, SmokeLastsFiveSecondsWhileDustAndAntennaCountFrames) {
    for (const int fps : {30, 60}) {
        SCOPED_TRACE(fps);
        TestWorld world(R"(
objects:
  - {name: Smoke, components: {smokekill: {}}}
  - {name: Dust, components: {tozkaldir: {lifetime: 3}}}
  - {name: Antenna, components: {GndRadardonensc: {}}}
)");
        int smokeFrames = 0, dustFrames = 0;
        // At 60 fps, 325 frames are about 5.4 seconds, just enough to outlast the smoke.
        for (int frame = 0; frame < 325; ++frame) {
            world.engine().runFrame(1.0 / fps);
            smokeFrames += bool(world.scene().find("Smoke"));
            dustFrames += bool(world.scene().find("Dust"));
        }
        EXPECT_NEAR(smokeFrames, 5 * fps, 2);
        EXPECT_NEAR(dustFrames, 150, 1);
        // 325 frames at 1.2 degrees make 390, which reads as 30 after a full turn.
        EXPECT_NEAR(world["Antenna"].eulerAngles().y, 325 * 1.2 - 360, 0.01);
    }
}

}  // namespace
