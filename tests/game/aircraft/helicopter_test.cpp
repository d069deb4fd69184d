/*
 * Plays the helicopter as a user would, with taps, sliders, the stick and walking, and reads the
 * outcome from the helicopter's fields and the texts on screen. Every test begins with the pilot
 * seated and the engine off, so one that flies has to start the engine and take off first. Waits
 * for a condition carry a limit in seconds, which often doubles as the check on how long something
 * may take. After each test the scene must have recorded no handler errors.
 */
#include <gmock/gmock.h>

#include "engine/audio/sound_source.h"
#include "engine/physics/collider.h"
#include "engine/render/text3d.h"
#include "engine/ui/slider.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"
#include "tests/player/helicopter_pilot.h"

namespace game {
namespace {

using testing::HasSubstr;

constexpr char kName[] = "Ah64d-10";

/// In free flight, with the pilot seated in the cold helicopter.
class Helicopter : public testing::Test {
protected:
    static Player& seated(Player& player) {
        return player.signUp("Ada").startFreeFlight("Freeruntree").enter(kName);
    }
    void TearDown() override { EXPECT_EQ(player.handlerErrors(), 0); }

    const std::string& monitor() { return player.get<Text3D>("Ah64d-10/monitor").text; }
    bool screenOn(const std::string& screen) { return shown(player["Ah64d-10/konsol/" + screen]); }
    // Works whichever way the clock runs, by fixing the side at the start. Waiting for -68 from
    // -75 gives side 1 and ends at -68 or above; waiting for -12 from 0 gives side -1 and ends at
    // -12 or below.
    void waitForClock(float value) {
        const float side = signOf(value - helicopter.gaznegatif);
        player.waitUntil("the start-up clock", 90,
                         [&] { return side * (helicopter.gaznegatif - value) >= 0; });
    }

    // The order of these members matters: seating the pilot needs the player, and the helicopter
    // is reached through the pilot.
    Player player{{.fps = 30}};
    HelicopterPilot pilot{seated(player)};
    const Ah64D& helicopter = pilot.helicopter();
};

TEST_F(Helicopter, IsFlownWithBothHoldsLandedLeftAndEnteredAgain) {
    pilot.startEngine().takeOff(60);
    player.wait(5);
    pilot.letGo();
    EXPECT_EQ(player.text("kafaaltitude"), "Alt:" + std::to_string(static_cast<int>(helicopter.Altitude)));

    // With this collective it would climb 5 a second.
    player.tap("UcakozgurH");
    // About 12 seconds pass before the height is compared, enough to climb some 60 at that
    // collective, so a difference below 4 shows that the hold is working.
    const float heldHeight = helicopter.ozgurAltitude;
    player.slide(names::kThrottle, 1200);
    player.stick({0, -0.3f});
    player.wait(0.2);
    player.stick({});
    player.slide("Ah64dspeedthorle", 15);
    player.wait(4).tap("UcakozgurV");
    const float heldSpeed = helicopter.spd2;
    EXPECT_GT(heldSpeed, 15);
    player.slide("Ah64dspeedthorle", 60);
    player.wait(8);
    EXPECT_NEAR(helicopter.ozgurAltitude, heldHeight, 4);
    EXPECT_NEAR(helicopter.spd2, heldSpeed, 15) << "without the hold it reaches 96";

    // In the air both requests are refused: the engine keeps running and the pilot stays in his
    // seat.
    player.choose("EngineSwitch", commands::kEngineOff);
    EXPECT_EQ(player.text(names::kCockpitMessage), "Landing first. I did Airborned");
    player.choose("ExitSwitch", commands::kExit);
    EXPECT_EQ(player.pilot().parent, kName);
    EXPECT_EQ(helicopter.ign, TurbineState::Running);

    // Both holds are released before landing, since the height hold works against a descent.
    player.tap("UcaksabitH").tap("UcaksabitV");
    pilot.land();
    player.choose("ExitSwitch", commands::kExit).wait(5).closeAd();
    EXPECT_EQ(player.pilot().vehicle(), nullptr);
    // Nobody switched the engine off: leaving the helicopter on the ground does that.
    EXPECT_EQ(helicopter.ign, TurbineState::Stopping);

    // Once while the engine still runs down, and once after the helicopter has been switched off.
    player.enter(kName).choose("ExitSwitch", commands::kExit);
    player.waitUntil("it to be switched off", 70, [&] { return !helicopter.enabled(); });
    player.closeAd().enter(kName);
    pilot.startEngine().takeOff(10);
}

TEST_F(Helicopter, IsEnteredFromTheLeftToo) {
    const Object& body = helicopter.object();
    player.choose("ExitSwitch", commands::kExit).wait(5).closeAd();
    // Points in the helicopter's own space. They lead across at 10 units along its axis and then
    // up to the other door, so that he walks round the body and not into it.
    for (const Vec3& point : {Vec3(-5, 0, -10), Vec3(5, 0, -10), Vec3(3.5f, 0, -2.9f)})
        player.walkTo(body.toWorld(point), 0.5f);
    player.choose("Ah64d-10/LeftEnterSwitch", commands::kEnter).wait(0.5);
    EXPECT_EQ(player.pilot().parent, kName);
    EXPECT_FALSE(shown(player["Ah64d-10/LeftEnterSwitch"]) || shown(player["Ah64d-10/LeftEntertext"]));
}

TEST_F(Helicopter, ShowsItsStartAndPlaysItBackwardToStop) {
    player.choose("EngineSwitch", commands::kEngineOn);
    const double began = player.time();
    EXPECT_EQ(monitor(), "Computer 1 Starting...\n■");
    EXPECT_EQ(player.text("kafaspeed"), "EStart");
    EXPECT_FALSE(player.get<Slider>(names::kThrottle).interactable);
    waitForClock(-68);
    EXPECT_TRUE(screenOn("Ltv"));
    EXPECT_FALSE(screenOn("Rtv"));
    waitForClock(-40);
    EXPECT_THAT(monitor(), HasSubstr("Two Status : Starting"));
    player.waitUntil("the engine", 60, [&] { return helicopter.eStart == TurbineState::Running; });
    // The whole start takes 75 seconds, measured from the moment the switch was used.
    EXPECT_NEAR(player.time() - began, 75, 0.5);
    EXPECT_THAT(monitor(), testing::ContainsRegex("Fuel Status : 29[0-9.]+\nAmmo Status : 2000"));
    EXPECT_TRUE(player.get<Slider>(names::kThrottle).interactable);

    player.tapOption(commands::kEngineOff);
    waitForClock(-12);
    EXPECT_THAT(monitor(), HasSubstr("Two Status : Stoping"));
    EXPECT_NEAR(helicopter.AudioSource->playPosition(), 65, 0.5);

    // A restart goes on from where the stop's clock stands.
    player.tapOption(commands::kEngineOn);
    // The stop had reached -12, so about 12 seconds are left to run; a start from the beginning
    // would not fit into 13.
    player.waitUntil("the restart", 13, [&] { return helicopter.eStart == TurbineState::Running; });
    player.tapOption(commands::kEngineOff).wait(63);
    EXPECT_EQ(helicopter.ign, TurbineState::Off);
    EXPECT_EQ(monitor(), "");
    EXPECT_FALSE(screenOn("Ltv") || screenOn("Rtv") || helicopter.AudioSource->isPlaying());
}

TEST_F(Helicopter, FinishesAStartThatTheMenuHeldUpUntilItsSoundHadEnded) {
    // 10 seconds of the start have run when the menu opens, and 80 more outlast its 75-second
    // length. After Resume the engine must be running within a second, not after the 65 that were
    // left.
    player.choose("EngineSwitch", commands::kEngineOn).wait(10).openMainMenu().wait(80);
    EXPECT_EQ(helicopter.ign, TurbineState::Starting);
    player.tap("Resume button").wait(1);
    EXPECT_EQ(helicopter.ign, TurbineState::Running);
    pilot.takeOff(10);
}

TEST_F(Helicopter, ARotorStrikeCrashesItAndPutsThePilotOut) {
    pilot.startEngine().takeOff(20);
    Object& pole = player.find(names::kWorldRoot)->addChild("pole");
    pole.setPosition(helicopter.object().toWorld({-15, 0, 0}));
    // Tall enough to be in the rotor's way whatever height the drift brings the helicopter to.
    pole.setLocalScale(0.5f, 100, 0.5f);
    pole.add<BoxCollider>();
    player.slide("LRtrim", 2);
    player.waitUntil("the strike", 10, [&] { return helicopter.carptin == 1; });
    pilot.letGo();
    EXPECT_GT(std::abs(helicopter.carpmanoktasi.x - pole.position().x), 3) << "the fuselage never touched";

    player.wait(0.2);
    EXPECT_EQ(player.pilot().vehicle(), nullptr);
    EXPECT_EQ(player.missions().Gamelevel, levels::kAborted);
    // The wreck is deleted here, so it is looked up by name; the reference helicopter must not be
    // read from now on.
    player.waitUntil("the wreck to burn out", 7, [&] { return !player.find(kName); });
    player.waitUntil("the pilot to come down", 30, [&] { return player.pilot().isgnd; });
}

TEST_F(Helicopter, AnEmptyTankStopsTheEngineForGood) {
    pilot.startEngine();
    player.slide(names::kThrottle, 780);
    player.waitUntil("the tank to run dry", 1600, [&] { return helicopter.fuel == 0; });
    // The engine gets 64 seconds to run down first, so that the switch is tried on one that stands
    // still.
    player.wait(64).choose("EngineSwitch", commands::kEngineOn).wait(2);
    EXPECT_EQ(helicopter.ign, TurbineState::Off);
    EXPECT_EQ(helicopter.fuel, 0);
    EXPECT_EQ(helicopter.carptin, 0);
}

TEST_F(Helicopter, SettlesLevelAtEveryHeading) {
    Object& body = *player.find(kName);
    for (float heading = 0; heading < 360; heading += 45) {
        // Tilts it by about 2.2 degrees in all, well over the half degree allowed below, so it
        // passes only if it rights itself within the 15 seconds.
        body.setRotation(euler(1, heading, 2));
        player.wait(15);
        EXPECT_LT(angleBetween(body.up(), kUp), 0.5f) << heading;
        EXPECT_LT(angleBetween(body.forward(), euler(0, heading, 0) * kForward), 2) << heading;
        // Ends the test at once, because a crashed helicopter would make the remaining headings
        // meaningless.
        ASSERT_EQ(helicopter.carptin, 0) << heading;
    }
}

}  // namespace
}  // namespace game
