// Jets flown by hand.

#include <gmock/gmock.h>

#include "engine/physics/rigid_body.h"
#include "game/aircraft/jet/labels.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "tests/game/aircraft/jet/sortie.h"

using namespace game;
using testing::StartsWith;

namespace {

/// By touches alone, in either jet at a frame rate.
class FreeFlight : public testing::TestWithParam<std::tuple<bool, int>> {
protected:
    // The frame rate is fixed when the sortie is built, before the jet is chosen. The tests of
    // this fixture therefore begin on the apron with the engine already started.
    FreeFlight() : sortie(std::get<1>(GetParam())) {
        sortie.startFreeFlight(std::get<0>(GetParam()));
        pilot().startUp();
    }

    JetPilot& pilot() { return sortie.pilot(); }

    void taxiOutAndTakeOff() {
        // The last point lies on x = 0, the line from which the landing may stray by less than 30.
        // The leg to it, from z = 150 to z = 220, turns the nose along the runway before the
        // take-off.
        for (const Vec3& place : {Vec3(260, 2, 250), Vec3(150, 2, 150), Vec3(15, 2, 150), Vec3(0, 2, 220)})
            pilot().taxiTo(place);
        pilot().takeOff(300);
    }

    void floatDownOnParachute() {
        // `paraşüt` has to reach 1 before the descent is timed. Without this wait its value of 0
        // beforehand could pass for a canopy already put away.
        player.waitUntil("the parachute", 2, [&] { return player.pilot().paraşüt >= 1; });
        player.waitUntil("the ground", 200,
                         [&] { return player.pilot().isgnd && player.pilot().paraşüt == 0; });
    }

    Sortie sortie;
    Player& player = sortie.player;
};

TEST_P(FreeFlight, FromTheApronRoundTheCircuitAndOutAgain) {
    taxiOutAndTakeOff();
    player.choose("GearSwitch", commands::kGearUp).wait(2.5);
    EXPECT_EQ(pilot().jet().gearstate, kGearUp);
    EXPECT_EQ(pilot().jet().Tekerkapakstate, 0);

    player.choose("FlapSwitch", commands::kFlapsDown).wait(1.5);
    EXPECT_NEAR(pilot().jet().flapstate, kFlapsDown, 0.05);
    player.choose("FlapSwitch", commands::kFlapsUp).lookAhead();

    pilot().flyTo({1500, 300, 2500}, 300);
    pilot().joinApproach();
    player.choose("GearSwitch", commands::kGearDown).lookAhead();
    pilot().land();
    pilot().stop();
    EXPECT_LT(std::abs(pilot().place().x), 30) << "off the runway";

    pilot().stopEngine();
    pilot().powerOff();
    // The place is noted before the pilot climbs out, so that the ten seconds that follow show
    // whether the parked jet creeps.
    const Vec3 parkedAt = pilot().place();
    player.choose("ExitSwitch", commands::kExit).wait(10);
    EXPECT_EQ(player.pilot().parent, "");
    EXPECT_TRUE(player.pilot().isgnd);
    EXPECT_EQ(pilot().jet().Activate, JetControl::Parked);
    EXPECT_LT(glm::distance(pilot().place(), parkedAt), 0.01);
}

TEST_P(FreeFlight, ThePadRefuelsAJetThatRollsOntoIt) {
    for (const Vec3& place : {Vec3(235, 2, 330), Vec3(210, 2, 420)}) pilot().taxiTo(place);
    pilot().taxiTo({200, 2, 700}, 28);
    pilot().letGo();
    player.wait(4);
    // The message carries a running figure after "Fuel : ", so only its start is compared. The
    // service is over when "Done ..." replaces it.
    EXPECT_THAT(sortie.message(), StartsWith("Fuel : "));
    player.waitUntil("the service", 4, [&] { return sortie.message() == "Done ..."; });
    EXPECT_GT(pilot().jet().fuel, 800);
    EXPECT_FALSE(pilot().jet().frendurum);
}

TEST_P(FreeFlight, ACrashThrowsThePilotOutAndEndsTheJet) {
    taxiOutAndTakeOff();
    // The reference turns false once the wreck is destroyed, which is what the later wait looks
    // for. A plain C++ reference would dangle by then.
    const Ref<Object> jet = sortie.jet().object();
    // The nose is aimed half as far down as ahead, about 27 degrees below the horizon.
    pilot().pointNose([] { return Vec3(0, -0.5f, 1); });
    player.waitUntil("the crash", 30, [&] { return !player.pilot().vehicle(); });
    pilot().letGo();
    EXPECT_EQ(player.missions().Gamelevel, levels::kAborted);
    player.waitUntil("the wreck to go", 10, [&] { return !jet; });
    player.waitUntil("free flight", 10, [&] { return player.missions().Gamelevel == levels::kFreeFlight; });
    player.waitUntil("the ground", 30, [&] { return player.pilot().isgnd; });
}

TEST_P(FreeFlight, LeftInFlightTheJetFliesOnAndThePilotFloatsDown) {
    taxiOutAndTakeOff();
    player.wait(3).choose("ExitSwitch", commands::kExit);
    pilot().letGo();
    EXPECT_EQ(pilot().jet().Activate, JetControl::Unmanned);
    floatDownOnParachute();
}

// Two jets at three frame rates make six runs, with names such as Su27_160. Googletest takes only
// letters, digits and underscores in these names.
INSTANTIATE_TEST_SUITE_P(Jets, FreeFlight, testing::Combine(testing::Bool(), testing::Values(30, 60, 160)),
                         [](const auto& row) {
                             return (std::get<0>(row.param) ? "Su27_" : "F16_") +
                                    std::to_string(std::get<1>(row.param));
                         });

// Forward thrust divided by engine output, so that flights whose output differs can still be
// compared.
float thrustPerOutput(int fps, double afterSeconds) {
    Sortie sortie(fps);
    sortie.startLevel(2);
    sortie.player.wait(afterSeconds);
    return sortie.jet().ilericarpan / sortie.jet().gaz;
}

// The frame rate may change the thrust only within bounds. At 15 frames a second a plain
// frame-time factor would give 62 / 15, about 4.1 times the thrust, but 1.5 times is what must
// come out; at 160 the thrust must equal that at 62.
TEST(JetThrust, IsThatOfThirtyToSixtyFramesASecondAtAnyRate) {
    const float atSixty = thrustPerOutput(62, 1);
    EXPECT_NEAR(thrustPerOutput(160, 1) / atSixty, 1, 0.01);
    EXPECT_NEAR(thrustPerOutput(15, 1) / atSixty, 1.5, 0.02);

    Sortie sortie;
    sortie.startLevel(2);
    // A rate of 0 is the state before any measurement, and would be ruinous as a divisor. The
    // physics step is called directly, so that no frame measures a new rate first.
    sortie.player.find(names::kPilot)->get<Fpscontrolsc>().fps = 0;
    sortie.jet().physicsStep();
    EXPECT_NEAR(sortie.jet().ilericarpan / sortie.jet().gaz / atSixty, 1, 0.01)
        << "before the rate is measured";
}

/// How far a tap of W as short as a newcomer's moves the jet's filtered stick, at most.
float stickOfATap(int fps) {
    Sortie sortie(fps);
    sortie.startLevel(1);
    Driver& driver = sortie.player.driver();
    float most = 0;
    driver.key("w", true);
    for (int frame = 0; frame < 2 * fps; ++frame) {
        // The key is down for about 0.3 s at any rate: 18 frames at 60 a second, 48 at 160. At 12
        // a second the division rounds down to 3 frames, or 0.25 s. The loop runs for two seconds,
        // so a peak that comes after the release is caught as well.
        if (frame == fps * 3 / 10) driver.key("w", false);
        driver.frames(1);
        most = std::max(most, -sortie.jet().joy1y);
    }
    return most;
}

TEST(JetStick, ATapOfAKeyMovesItAlikeAtAnyFrameRate) {
    const float atSixty = stickOfATap(60);
    // Shows first that the tap moves the stick at all, as the ratios below would mean little if
    // taken of next to nothing.
    EXPECT_GT(atSixty, 10);
    for (const int fps : {12, 30, 160}) EXPECT_NEAR(stickOfATap(fps) / atSixty, 1, 0.15) << fps << " fps";
}

TEST(JetCockpit, IsAsSteadyFiftyKilometresOutAsOverTheRunway) {
    Sortie sortie(60);
    sortie.startLevel(2);
    // The point lies about 50,200 from the origin on the ground plane. Single-precision numbers
    // near 35,000 are about 0.004 apart, 40 times the shake allowed to the needle, so positions
    // rounded at that distance would fail.
    sortie.moveTo({35000, 2000, 36000});
    sortie.player.wait(3);

    // What the eye sees: a needle in the cockpit, and the world going by.
    const Object& eye = sortie.player[names::kHead];
    // The difference is taken in double precision and from the poses as drawn, since a rounding
    // here would look like a shaking cockpit.
    const auto seen = [&](const Object& object) {
        return object.drawnPose().position - eye.drawnPose().position;
    };
    const Object& needle = sortie.jet().part("konsol/rpmibre");
    const Object& world = sortie.player[names::kWorldRoot];
    std::vector<DVec3> needles, worlds;
    for (int frame = 0; frame < 120; ++frame) {
        sortie.player.driver().frames(1);
        sortie.player.driver().engine().scene().beginDrawing();
        needles.push_back(seen(needle));
        worlds.push_back(seen(world));
    }
    for (std::size_t frame = 2; frame < needles.size(); ++frame) {
        EXPECT_LT(glm::distance(needles[frame], needles[0]), 1e-4) << frame;
        // This second difference cancels steady motion at whatever speed and leaves only jerks.
        // Positions 0, 5, 10 give 0, while 0, 5, 12 give 2. It needs two earlier frames, hence the
        // start at 2.
        EXPECT_LT(glm::length(worlds[frame] - 2.0 * worlds[frame - 1] + worlds[frame - 2]), 0.05) << frame;
    }
}

// Height and speed are compared with the values the holds themselves stored, 40 seconds after the
// taps and with no stick in between.
TEST(JetHolds, KeepHeightAndSpeedHandsOff) {
    Sortie sortie;
    sortie.startLevel(4);
    sortie.moveTo({20000, 1000, 20000});
    sortie.player.wait(5).tap("UcakozgurH").tap("UcakozgurV").wait(40);
    EXPECT_NEAR(sortie.jet().Altitude, sortie.jet().sabityükseklik, 100);
    EXPECT_NEAR(sortie.jet().speed, sortie.jet().sabithiz, 60);
}

}  // namespace
