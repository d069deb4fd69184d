// A jet that is shot down falls burning, and goes only at the surface.

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "game/combat/effects.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "tests/game/aircraft/jet/sortie.h"

using namespace game;

namespace {

struct Hit {
    std::string name;
    std::string jet;
    /// In the frame of the world root: over the runway, or over the sea beyond its end.
    Vec3 at;
};

void PrintTo(const Hit& hit, std::ostream* out) {
    *out << hit.name;
}

class ShotDown : public testing::TestWithParam<Hit> {
protected:
    /// Above whatever lies below, from a point clear of the jet's own parts.
    float heightOf(const Object& jet) {
        constexpr float kClear = 10;
        const Vec3 below = jet.position() - kClear * kUp;
        const auto hit = sortie.player.driver().engine().physics().raycast(below, -kUp);
        return kClear + (hit ? hit->distance : 0);
    }

    Sortie sortie;
};

TEST_P(ShotDown, AJetHitHighFallsBurningAndGoesAtTheSurface) {
    sortie.startLevel(3);
    F16& jet = sortie.jet(GetParam().jet);
    const Ref<Object> wreck = jet.object();
    const Vec3 world = sortie.player["WORLD_DUZELT"].position();
    wreck->setPosition(world + GetParam().at);
    sortie.player.tick();
    // As a missile hits.
    jet.carptin += kStep;
    explodeAt(*sortie.player.pilot().paat, &*wreck, wreck->position());

    float height = 0;
    double seconds = 0;
    for (; wreck && seconds < 60; seconds += 0.1) {
        height = heightOf(*wreck);
        sortie.player.tick();
    }
    EXPECT_FALSE(wreck);
    EXPECT_GT(seconds, 10);
    EXPECT_LT(height, 50);
}

INSTANTIATE_TEST_SUITE_P(Jets, ShotDown,
                         testing::Values(Hit{"EnemyOverLand", "Su27-01", {0, 1000, 800}},
                                         Hit{"EnemyOverTheSea", "Su27-01", {0, 1000, 6000}},
                                         Hit{"PlayerOverLand", "F16-01", {0, 1000, 800}}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
