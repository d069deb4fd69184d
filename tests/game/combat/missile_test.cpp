#include "game/combat/missile.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_source.h"
#include "engine/scene/library.h"
#include "game/combat/decoy.h"
#include "game/combat/explosion.h"
#include "game/combat/weapon_buttons.h"
#include "game/missions/mission_controller.h"
#include "tests/game/combat/range.h"

using namespace game;

namespace {

class Missile : public testing::Test {
protected:
    /// Locks the target and presses the fire button.
    Ref<Object> fireAt(const std::string& target, const std::string& station = "p1/AIM") {
        jet.Targetdesingname = target;
        jet.misilename = "F16-01/pilon/" + station;
        const Ref<Object> missile = range[jet.misilename];
        range.get<Targetdesign>("Weapons").Targetlockvd();
        range.get<Targetdesign>("Weapons").Misilefire();
        return missile;
    }

    void followToItsEnd(
        const Ref<Object>& missile, const std::function<void()>& eachStep = [] {}) {
        for (int step = 0; step < 1000 && missile; ++step) {
            eachStep();
            range.steps(1);
        }
        ASSERT_FALSE(missile);
    }

    const std::string& killReport() { return range.get<Oyuncontrol>("Oyuncont").killing; }

    Range range;
    F16& jet = range.flyJet();
};

TEST_F(Missile, WarnsAndDestroysTheLockedJetAndReportsIt) {
    F16& enemy = range.addJet("Su27-01", {2000, 500, 6000});
    const Ref<Object> missile = fireAt("Su27-01");
    range.steps(40);
    EXPECT_EQ(missile->name(), "AIM_F16-01");
    EXPECT_EQ(missile->parent()->name(), "WORLD_DUZELT");
    EXPECT_EQ(jet.misilename, "");
    EXPECT_TRUE(enemy.atesses);
    EXPECT_EQ(enemy.misilekilit, missile);

    followToItsEnd(missile, [&] { enemy.object().move(6, 0, 0); });
    EXPECT_EQ(killReport(), "Su27-01");
    EXPECT_EQ(enemy.carptin, kStep);
    EXPECT_FALSE(enemy.atesses);
    EXPECT_FALSE(shown(range["Su27-01/td_carpmayacaksin"]));
    range.seconds(5.1);
    EXPECT_FALSE(range.exists("Su27-01"));
    EXPECT_FALSE(range.exists("trail(Clone)"));
}

TEST_F(Missile, FliesTheSamePathHoweverTheOriginShifts) {
    Object& world = range["WORLD_DUZELT"];
    const Object& tank = range.place("tank", "tank", {1000, -100, 7000});
    const Ref<Object> missile = fireAt("tank", "p9/AGM");
    float worstAim = 0;
    followToItsEnd(missile, [&] {
        if (missile->parentOrNull() != &world) return;
        world.moveInWorld({-15, 0, 0});
        if (missile->distanceTo(tank) < 600)
            worstAim =
                std::max(worstAim, angleBetween(missile->forward(), tank.position() - missile->position()));
    });
    EXPECT_LT(worstAim, 5);
    EXPECT_EQ(killReport(), "tank");
}

TEST_F(Missile, JumpsAheadOfAFastJet) {
    range.addJet("Su27-01", {0, 0, 6000});
    jet.speed = 601;
    const Ref<Object> missile = fireAt("Su27-01");
    range.steps(1);
    EXPECT_NEAR(missile->position().z, 35.05, 1e-3);
}

TEST_F(Missile, FallsForItsTargetsDecoyOnly) {
    for (const bool ownDecoy : {true, false}) {
        F16& enemy = range.addJet("Su27-01", {0, 0, 3000});
        F16& wingman = range.addJet("Su27-02", {40, 0, 3000});
        const Ref<Object> missile = fireAt("Su27-01", ownDecoy ? "p1/AIM" : "p9/AGM");
        while (missile->distanceTo(enemy.object()) > 600) range.steps(1);
        releaseDecoy((ownDecoy ? enemy : wingman).object(), *range.engine().library().findTemplate("decoy"));
        followToItsEnd(missile);
        range.steps(5);

        EXPECT_EQ(enemy.carptin == 0, ownDecoy);
        EXPECT_FALSE(enemy.misilekilit);
        // The decoy that took it bursts, with its blast and its flash.
        const Ref<Object> burst = range.scene().find("WORLD_DUZELT/ChafFlare-Su27-01/Paat1");
        ASSERT_EQ(static_cast<bool>(burst), ownDecoy);
        if (ownDecoy) {
            const SoundSource& blast = burst->get<SoundSource>();
            EXPECT_TRUE(blast.isPlaying());
            EXPECT_EQ(blast.clip(), burst->get<Paatsc>().fireses);
            EXPECT_TRUE(range.exists("explos1"));
        }
        range.seconds(2.3);
        EXPECT_TRUE(range.scene().findTagged("ChafFlare").empty());
        range.scene().destroy(enemy.object());
        range.scene().destroy(wingman.object());
    }
}

TEST_F(Missile, PassesThroughSceneryAndLeavesItWhole) {
    range.addJet("Su27-01", {0, 0, 3000});
    range.add(
        "objects: [{name: Hill, layer: 18, position: [0, 0, 1500], components: {BoxCollider: {size: 400}}}]");
    followToItsEnd(fireAt("Su27-01"));
    range.seconds(6);
    EXPECT_EQ(killReport(), "Su27-01");
    EXPECT_EQ(range["Hill"].localScale(), Vec3(1));
}

TEST_F(Missile, IsLostWithItsTarget) {
    const Ref<Object> blind = fireAt("Nobody", "p9/AGM");
    range.steps(1);
    EXPECT_FALSE(blind);
    EXPECT_EQ(jet.Targetname, "");

    Object& enemy = range.addJet("Su27-01", {0, 0, 9000}).object();
    const Ref<Object> missile = fireAt("Su27-01");
    range.steps(20);
    range.scene().destroy(enemy);
    range.steps(1);
    EXPECT_FALSE(missile);
    EXPECT_EQ(killReport(), "");
}

TEST(Decoy, RidesAboveAndThenBelowItsJet) {
    Range range;
    Object& jet = range.addJet("F16-02", {0, 0, 0}).object();
    releaseDecoy(jet, *range.engine().library().findTemplate("decoy"));
    const Ref<Object> decoy = range["WORLD_DUZELT/ChafFlare-F16-02"];
    jet.move(0, 0, -500);
    range.steps(40);
    EXPECT_LT(glm::distance(decoy->position(), Vec3(0, 12, -500)), 0.01);
    range.steps(60);
    EXPECT_LT(glm::distance(decoy->position(), Vec3(0, -10, -500)), 0.01);
    range.steps(12);
    EXPECT_FALSE(decoy);
}

}  // namespace
