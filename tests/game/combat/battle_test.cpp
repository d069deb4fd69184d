// Fights in the shipped scenes, flown by touches.

#include <gmock/gmock.h>

#include <set>

#include "game/combat/turret.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "tests/player/jet_pilot.h"

using namespace game;

namespace {

class Battle : public testing::Test {
protected:
    ~Battle() override { EXPECT_EQ(player.handlerErrors(), 0); }

    JetPilot& start(int level) {
        player.signUp("Ada").startLevel(level);
        pilot.emplace(player).waitForGo();
        return *pilot;
    }

    /// Overtakes the enemy of level 3, who then has the player before his nose.
    void drawAMissile() {
        start(3).throttle(1500);
        pilot->hold(270, 1300);
        pilot->flyUntil("the enemy to fire", 120,
                        [&] { return static_cast<bool>(pilot->jet().misilekilit); });
    }

    Scene& scene() { return player.driver().engine().scene(); }

    Player player;
    std::optional<JetPilot> pilot;
};

TEST_F(Battle, AnEnemyMissileBringsThePlayerDown) {
    drawAMissile();
    player.waitUntil("the ejection", 10, [&] { return !player.pilot().vehicle(); });
    EXPECT_EQ(player.missions().killing, "F16-01");
    EXPECT_EQ(player.missions().Gamelevel, levels::kAborted);
    EXPECT_GT(player.pilot().paraşüt, 0);
}

TEST_F(Battle, ADecoyInTimeSavesHim) {
    drawAMissile();
    const Ref<Object> missile = pilot->jet().misilekilit;
    const auto near = [&] { return missile->distanceTo(pilot->jet().object()) < 1500; };
    pilot->flyUntil("the missile to come near", 10, near);
    player.tap("Chafflare");
    EXPECT_EQ(player.text("Chafflaretxtobj"), "C/F \n29");
    pilot->flyUntil("the missile to burst", 2, [&] { return !missile; });
    EXPECT_EQ(player.missions().killing, "");
    EXPECT_EQ(pilot->jet().carptin, 0);
}

TEST_F(Battle, TheGunDuelIsNotWonWithoutAiming) {
    player.signUp("Ada");
    for (const auto& [level, enemy] : {std::pair{7, "Su27-01"}, {17, "F16-01"}}) {
        player.startLevel(level);
        JetPilot(player).waitForGo();
        // He reads the task first; for its first two seconds the enemy is still in the line of fire.
        player.wait(1).choose("RadarSwitch", "Aim_ModeR").hold("Fire button");
        player.wait(15).release("Fire button");
        EXPECT_TRUE(player.find(enemy)) << level;
        EXPECT_FALSE(player.missions().oyunbitti) << level;
    }
}

TEST_F(Battle, AnAntiAircraftGunHitsAJetThatClimbsAboveTheCanyon) {
    start(6).pointNose([] { return Vec3(0, 1, -1); });
    player.waitUntil("a hit", 30, [&] { return pilot->jet().carptin > 0; });
    EXPECT_GT(pilot->place().y, 500);
    EXPECT_TRUE(std::ranges::any_of(scene().all<TaretMermi>(), &TaretMermi::CarptimBirSeye));
}

TEST_F(Battle, AMagazineFiredIntoTheSceneryDeletesNothingAndLeavesNothing) {
    start(2).throttle(0);
    const int objects = scene().objectCount();

    const Vec3 hangar(326, 5, 450), grass(-200, 0, 300), runway(0, 0, 1200), sea(0, -3, 4500);
    std::set<std::string> struck;
    player.hold("Fire button");
    for (const Vec3& mark : {hangar, grass, runway, sea}) {
        pilot->pointNose([&] { return mark - pilot->place(); });
        player.wait(2.5);
        scene().forEachObject([&](const Object& object) {
            if (object.name() == "hole(Clone)") struck.insert(object.parent()->name());
        });
    }
    pilot->hold(0, 100);
    pilot->flyUntil("the last round", 30, [&] { return pilot->jet().mermi == 0; });
    player.release("Fire button");
    EXPECT_THAT(struck, testing::IsSupersetOf({"Mywateryuksek", "Home airfield", "buildings"}));

    pilot->throttle(400);
    pilot->hold(0, 600);
    player.wait(60);
    EXPECT_EQ(scene().objectCount(), objects);
}

}  // namespace
