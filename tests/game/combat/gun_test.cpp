#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/render/text3d.h"
#include "engine/scene/library.h"
#include "engine/ui/text.h"
#include "engine/window/input.h"
#include "game/aircraft/helicopter/helicopter.h"
#include "game/combat/gun_round.h"
#include "game/combat/weapon_buttons.h"
#include "tests/game/combat/range.h"

using namespace game;

namespace {

class Gun : public testing::Test {
protected:
    /// Holds the trigger for one shot.
    void shoot() {
        Targetdesign& weapons = range.get<Targetdesign>("Weapons");
        while (weapons.gunfiresayac != 0) range.steps(1);
        weapons.Ucakgunfireenable();
        range.steps(1);
        weapons.Ucakgunfiredisable();
        range.steps(5);
    }

    Range range;
};

TEST_F(Gun, DestroysWhatIsInReachAndThenRunsDry) {
    F16& jet = range.flyJet();
    jet.mermi = 10;
    jet.Targetname = "Su27-01";
    range.addJet("Su27-01", {0, 0, 4000});
    range.addJet("Su27-02", {0, 0, 4100});
    shoot();
    EXPECT_EQ(jet.mermi, 1);
    EXPECT_EQ(range.get<ParticleSystem>("F16-01/gun/Afterburner").startSize, 0);
    shoot();
    EXPECT_EQ(range.get<Text>("Fireguntxtobj").text, "GUNF \n0");
    EXPECT_EQ(range.count("F16-01_Ucakmermi"), 1);

    range.seconds(6);
    EXPECT_FALSE(range.exists("Su27-01"));
    EXPECT_TRUE(range.exists("Su27-02"));
    EXPECT_EQ(jet.Targetname, "");
    EXPECT_EQ(jet.carptin, 0);
}

TEST_F(Gun, BurstsOnTheJetWhoseDesignationBoxItMeets) {
    range.flyJet();
    Object& enemy = range.addJet("Su27-01", {0, 0, 4000}).object();
    range.add(R"(objects:
      - name: td_carpmayacaksin
        components: {BoxCollider: {size: [400, 400, 1], trigger: true}}
    )");
    Object& box = range["/td_carpmayacaksin"];
    box.setParent(enemy);
    // Across the line of fire, well before the jet.
    box.setPosition({0, 0, 3800});
    shoot();
    range.seconds(1);
    EXPECT_LT(range["Su27-01/Paat1"].distanceTo(enemy), 0.01);
}

TEST_F(Gun, DestroysATruckButNotItsGroup) {
    range.flyJet();
    range.place("tank", "Truck-1", {0, 0, 500}).setParent(range["blue"]);
    shoot();
    range.seconds(6);
    EXPECT_FALSE(range.exists("Truck-1"));
    EXPECT_TRUE(range.exists("blue"));
}

TEST_F(Gun, LeavesACanyonMarkerForItsLevelOutsideIt) {
    range.flyJet();
    range.place("tank", "hedefpoint3", {0, 0, 500});
    shoot();
    range.seconds(6);
    EXPECT_TRUE(range.exists("hedefpoint3"));
}

TEST_F(Gun, OfAnEnemyCrashesTheFlownJetButSparesAPilotOnFoot) {
    Object& enemy = range.addJet("Su27-01", {0, 0, -500}).object();
    const auto enemyFires = [&] {
        fireRound(*range.engine().library().findTemplate("gunRound"), enemy, *enemy.child("gun"));
        range.steps(5);
    };
    enemyFires();
    EXPECT_TRUE(range.get<Ucakmermi>("Su27-01_Ucakmermi").CarptimBirSeye);
    EXPECT_EQ(range.count("Paat1"), 0);

    F16& jet = range.flyJet();
    enemyFires();
    EXPECT_GT(jet.carptin, 0);
    EXPECT_EQ(range.get<ParticleSystem>("F16-01/gun/Afterburner").startSize, 0);
}

TEST_F(Gun, ScoresOnTheBoardByRing) {
    for (const auto& [miss, score] : {std::pair{0.5f, "12"}, {1.5f, "9"}, {10.2f, "0"}}) {
        Object& board = range.place("hedeftahtasi", "hedeftahtasi", {miss, -12, 80});
        shoot();
        EXPECT_EQ(range.get<Text3D>("hedef/gösterici/target/cube/text").text, score);
        range.scene().destroy(board);
    }
}

TEST_F(Gun, OfTheHelicopterFiresOnlyInTheAirAndWithAWholeBurstLeft) {
    range.add(R"(objects:
      - name: Ah64D-01
        tag: Heli
        components: {Ah64D: {enabled: false}}
        children:
          - name: gunm
            children:
              - name: gun
                children: [{name: guncamera, children: [{name: w, children: [{name: uc}]}]}])");
    Ah64D& helicopter = range.get<Ah64D>("Ah64D-01");
    range["FPSvucut"].setParent(helicopter.object());

    const struct {
        float altitude;
        int before, after, shots;
    } cases[] = {{0, 2000, 2000, 0}, {30, 8, 0, 0}, {30, 9, 0, 1}, {30, 2000, 1991, 1}};
    for (const auto& [altitude, before, after, shots] : cases) {
        helicopter.Altitude = altitude;
        helicopter.mermi = before;
        shoot();
        EXPECT_EQ(helicopter.mermi, after);
        EXPECT_EQ(range.get<Text>("Fireguntxtobj").text, "GUNF \n" + std::to_string(after));
        EXPECT_EQ(range.count("Ah64D-01_Ucakmermi"), shots) << before << " rounds at " << altitude;
        range.seconds(3);
    }
}

TEST_F(Gun, StopsWhenTheSpaceBarIsLetGo) {
    F16& jet = range.flyJet();
    for (int heldSteps = 7; heldSteps < 14; ++heldSteps) {
        const int before = jet.mermi;
        range.engine().input().keyDown(Key::Space);
        range.steps(heldSteps);
        range.engine().input().keyUp(Key::Space);
        range.steps(2);
        EXPECT_LT(jet.mermi, before);
        EXPECT_FALSE(range.get<Targetdesign>("Weapons").gunfireenable);
    }
}

TEST(Turret, TakesANearerTruckBeforeThePilot) {
    Range range;
    F16& jet = range.flyJet();
    range.add(R"(objects:
      - {use: groundTurret, name: Turret, position: [0, -100, 500]}
      - name: Truck-3
        position: [200, -100, 500]
        components: {Truck: {yüklemetime: 60}, RigidBody: {kinematic: true}, BoxCollider: {size: 4}}
        children: [{name: Leftobj}, {name: T3}])");
    range.seconds(3);
    EXPECT_TRUE(range.exists("Truck-3/patla"));
    EXPECT_EQ(jet.carptin, 0);
    range.seconds(4);
    EXPECT_FALSE(range.exists("Truck-3"));
    EXPECT_EQ(jet.carptin, 1);
}

TEST(Turret, CannotHarmThePilotOnFoot) {
    Range range;
    range.add("objects: [{use: groundTurret, name: Turret, position: [0, -10, 90]}]");
    range.seconds(1);
    EXPECT_TRUE(range.exists("dust(Clone)"));
    range.seconds(7);
    EXPECT_EQ(range["FPSvucut"].localScale(), Vec3(1));
    EXPECT_EQ(range.count("patla"), 0);
}

TEST(AntiAircraftGun, FiresOnlyAtAnAircraftThatItSees) {
    Range range;
    F16& jet = range.flyJet();
    range.place("antiAircraftGun", "ucaksavar1", {0, -100, 12000});
    range.add(R"(objects:
      - {name: Hill, layer: 18, position: [0, 0, 6000], components: {BoxCollider: {size: 400}}}
      - {name: td_carpmayacaksin, position: [0, 0, 200], components: {BoxCollider: {size: 50}}})");
    range.seconds(2);
    EXPECT_EQ(jet.carptin, 0);
    EXPECT_FALSE(range.exists("dust(Clone)"));

    range.scene().destroy(range["Hill"]);
    range.seconds(3);
    EXPECT_FALSE(shown(range["/td_carpmayacaksin"]));
    EXPECT_EQ(jet.carptin, 1);
}

}  // namespace
