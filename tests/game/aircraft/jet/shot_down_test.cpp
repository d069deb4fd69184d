// A jet that is shot down falls burning at its full size, and goes only at the surface.

#include <gtest/gtest.h>

#include <limits>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "game/combat/effects.h"
#include "game/combat/gun_round.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "tests/game/aircraft/jet/sortie.h"

using namespace game;

namespace {

enum class Weapon { Missile, Gun };

struct Hit {
    std::string name;
    std::string jet;
    /// In the frame of the world root: over the runway, or over the sea beyond its end.
    Vec3 at;
    Weapon weapon;
};

void PrintTo(const Hit& hit, std::ostream* out) {
    *out << hit.name;
}

class ShotDown : public testing::TestWithParam<Hit> {
protected:
    /// Above the ground or the sea, whatever of the jet's own lies below it.
    float heightOf(const Object& jet) {
        Vec3 from = jet.position() + 100.0f * kUp;
        for (int part = 0; part < 10; ++part) {
            const auto hit = sortie.player.driver().engine().physics().raycast(from, -kUp);
            if (!hit) break;
            if (!hit->object().isWithin(jet)) return jet.position().y - hit->point.y;
            from = hit->point - 0.01f * kUp;
        }
        return std::numeric_limits<float>::infinity();
    }

    /// As a missile hits.
    void hitByMissile(F16& jet) {
        jet.carptin += kStep;
        explodeAt(*sortie.player.pilot().paat, &jet.object(), jet.object().position());
    }

    /// The other jet fires a round at it from close behind, and the round flies.
    void hitByGun(F16& jet) {
        F16& shooter = sortie.jet(jet.name() == "Su27-01" ? "F16-01" : "Su27-01");
        shooter.object().setPosition(jet.object().position() + 300.0f * jet.object().forward());
        Object& round = fireRound(*shooter.mermiprefab, shooter.object(), shooter.part("gun"));
        round.lookAt(jet.object().position());
        sortie.player.driver().frames(3);
    }

    Sortie sortie;
};

TEST_P(ShotDown, AJetHitHighFallsBurningAtFullSizeAndGoesAtTheSurface) {
    sortie.startLevel(3);
    // With the enemy's designation box shown, which reaches far beyond its body.
    sortie.player.choose("RadarSwitch", "Aim_ModeR").lookAhead();
    F16& jet = sortie.jet(GetParam().jet);
    const Ref<Object> wreck = jet.object();
    const Vec3 world = sortie.player["WORLD_DUZELT"].position();
    wreck->setPosition(world + GetParam().at);
    sortie.player.tick();
    const Vec3 size = wreck->localScale();
    if (GetParam().weapon == Weapon::Gun) {
        hitByGun(jet);
        EXPECT_GT(jet.carptin, 0);
        EXPECT_EQ(sortie.player.missions().killing, jet.name());
    } else {
        hitByMissile(jet);
    }

    float height = 0;
    double seconds = 0;
    bool down = false;
    for (; wreck && seconds < 60; seconds += 0.1) {
        height = heightOf(*wreck);
        down = down || height < 50;
        if (!down) {
            const Ref<Object> fire = wreck->child(names::kHitExplosion);
            ASSERT_TRUE(fire) << "not burning " << height << " up";
            ASSERT_LT(fire->distanceTo(*wreck), 10) << "burning beside it";
            ASSERT_EQ(wreck->localScale(), size) << "shrunk " << height << " up";
        }
        sortie.player.tick();
    }
    EXPECT_FALSE(wreck);
    EXPECT_GT(seconds, 10);
    EXPECT_LT(height, 50);
}

INSTANTIATE_TEST_SUITE_P(
    Jets, ShotDown,
    testing::Values(Hit{"EnemyOverLand", "Su27-01", {0, 1000, 800}, Weapon::Missile},
                    Hit{"EnemyOverTheSea", "Su27-01", {0, 1000, 6000}, Weapon::Missile},
                    Hit{"PlayerOverLand", "F16-01", {0, 1000, 800}, Weapon::Missile},
                    Hit{"EnemyByGunOverLand", "Su27-01", {0, 1000, 800}, Weapon::Gun},
                    Hit{"EnemyByGunOverTheSea", "Su27-01", {0, 1000, 6000}, Weapon::Gun}),
    [](const auto& info) { return info.param.name; });

}  // namespace
