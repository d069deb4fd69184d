// The pilot on foot, in the shipped scene and by touches alone.

#include <gmock/gmock.h>

#include "engine/physics/physics.h"
#include "engine/render/animation.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/pilot/gaze.h"
#include "game/pilot/pilot.h"
#include "tests/player/player.h"

namespace {

using namespace game;

// Each test begins with a new account in free flight, one second in, with the pilot standing
// outside any vehicle.
class OnFoot : public testing::Test {
protected:
    OnFoot() { player.signUp("Ada").startFreeFlight("freerunone").wait(1); }
    ~OnFoot() override { EXPECT_EQ(player.handlerErrors(), 0); }

    const Object& body() { return player.pilot().object(); }

    /// Units a second along the ground, once he is up to speed.
    float pace() {
        // The first second is for gaining speed and is not measured. The second one is, so the
        // distance covered in it is already the speed.
        player.stick({0, 1});
        player.wait(1);
        const Vec3 start = body().position();
        player.wait(1);
        player.stick({});
        // Masking out y keeps a slope or a slow sinking from counting as pace.
        return glm::length((body().position() - start) * Vec3(1, 0, 1));
    }

    void turnRound() {
        // The target is fixed before he turns. Worked out anew in each frame it would turn with
        // him and never be reached.
        const Vec3 behind = body().position() - body().forward() * 100.0f;
        player.waitUntil("the turn", 10, [&] { return player.turnHeadToward(behind) < 1; });
        player.look({});
    }

    Player player;
};

TEST_F(OnFoot, WalksTurnsAndLooksWithTwoFingersAtOnce) {
    turnRound();
    const Vec3 start = body().position(), facing = body().forward();
    player.stick({0, 1});
    player.look({0.4f, 0.6f});
    player.wait(1);

    EXPECT_GT(glm::dot(body().position() - start, facing), 2);
    // With y up, the cross product of the old and the new forward points up for a turn to the
    // right. Its length is the sine of the angle, so 0.4 asks for about 24 degrees.
    EXPECT_GT(glm::cross(facing, body().forward()).y, 0.4f) << "he turns right";
    EXPECT_GT(player["FPSkafa"].forward().y, 0.15f) << "he looks up";
    EXPECT_TRUE(player.pilot().ani->isPlaying("Run_Forwards"));
    EXPECT_NEAR(body().position().y, start.y, 0.02f);
}

TEST_F(OnFoot, TheDriversKeysAreTheWindowsFingers) {
    Driver& driver = player.driver();
    const Vec3 start = body().position(), facing = body().forward();
    // Presses a key for a while and lets go. The driver answers "{}" to a command it accepts, and
    // the last 0.2 seconds let the release take effect before anything is measured.
    const auto hold = [&](const char* key, double seconds) {
        EXPECT_EQ(answer(driver, std::string("key ") + key + " down"), "{}");
        player.wait(seconds);
        EXPECT_EQ(answer(driver, std::string("key ") + key + " up"), "{}");
        player.wait(0.2);
    };
    hold("w", 1);
    EXPECT_GT(glm::dot(body().position() - start, facing), 1) << "he walks";
    hold("up", 0.5);
    EXPECT_GT(player["FPSkafa"].forward().y, 0.1f) << "he looks up";
    hold("escape", 0.1);
    EXPECT_TRUE(shown(player["0-panel"])) << "the menu";
    EXPECT_THAT(answer(driver, "key enter down"), testing::HasSubstr("error"));
    // Key names are case-sensitive: "w" was accepted above, "W" is refused.
    EXPECT_THAT(answer(driver, "key W down"), testing::HasSubstr("error"));
}

TEST_F(OnFoot, AWallStopsHim) {
    Physics& physics = player.driver().engine().physics();
    std::optional<RayHit> wall;
    // Casts 72 rays around him, five degrees apart, and keeps the nearest solid hit on layer 18.
    // Triggers are passed over because they would not stop him.
    for (int heading = 0; heading < 360; heading += 5) {
        const auto hit =
            physics.raycast(body().position(), euler(0, static_cast<float>(heading), 0) * kForward);
        const bool scenery = hit && hit->object().layer() == 18 && !hit->collider->trigger;
        if (scenery && (!wall || hit->distance < wall->distance)) wall = hit;
    }
    ASSERT_TRUE(wall);
    // Taken before he walks, while he is still away from the wall. Along this direction his
    // distance from the hit point is negative in front of the wall and positive behind it, so the
    // check at the end fails if he gets through.
    const Vec3 through = normalized(wall->point - body().position());
    player.walkTo(wall->point, 1.5f);
    player.stick({0, 1});
    player.wait(3);
    EXPECT_LT(glm::dot(body().position() - wall->point, through), 0.5f);
}

TEST_F(OnFoot, StrafingAfterAWalkDoesNotReverseTheControls) {
    turnRound();
    player.stick({0, 1});
    // The tap comes while the stick is still held forward, so the look lock is set in the middle
    // of a walk.
    player.wait(1).tapBoundTo("Lookkilitnokilit.looknokilitvd");
    ASSERT_TRUE(player.pilot().lookkitil);
    player.stick({});
    player.wait(0.5);
    // A negative walkspeed left over from slowing down would turn the next push of the stick
    // round.
    EXPECT_GE(player.pilot().walkspeed, 0);

    const Vec3 start = body().position();
    player.stick({0.7f, 0.7f});
    player.wait(0.5);
    EXPECT_GT(glm::dot(body().position() - start, body().forward()), 1);
    EXPECT_GT(glm::dot(body().position() - start, body().right()), 1);
}

TEST_F(OnFoot, TheShortestTapPicksAnOption) {
    player.walkTo(player["F16-10/EnterSwitch"].position(), 2).lookAtSwitch("F16-10/EnterSwitch");
    EXPECT_EQ(player.text("canacts1"), "Enter");
    EXPECT_FALSE(player.canTouch("canacts2button"));

    Driver& driver = player.driver();
    // The test lets no time pass between down and up, so the choice has to be caught from the
    // press itself and not from a finger found resting on the button later.
    driver.down(99, driver.engine().ui().rectOf(player["canacts1button"])->centre());
    driver.up(99);
    player.wait(0.2);
    EXPECT_EQ(player.pilot().parent, "F16-10");
    EXPECT_FALSE(shown(player["FPSvucut/ArmyPilot"]));
}

TEST_F(OnFoot, ComesDownUnderHisParachuteAndSwimsAtAThirdOfHisSpeed) {
    turnRound();
    // His pace on land is measured first, as the yardstick for swimming: about 3.4, so roughly
    // 1.13 in the water.
    const float onLand = pace();
    EXPECT_NEAR(onLand, 3.4f, 0.2f);

    // This level starts over the sea.
    player.startLevel(4).wait(0.5).choose("ExitSwitch", "Exit").wait(2);
    EXPECT_GE(player.pilot().paraşüt, 1);
    const float height = body().position().y;
    const Vec3 facing = body().forward();
    player.wait(1);
    // He sinks between 3 and 9 units in the second, far slower than a free fall would soon become.
    EXPECT_NEAR(height - body().position().y, 6, 3);
    EXPECT_GT(glm::degrees(std::acos(glm::dot(facing, body().forward()))), 2) << "he turns under the canopy";

    // Touching ground is not enough by itself; the altitude must be below 10 as well. The second
    // after it lets him settle before his pace is taken.
    player.waitUntil("the sea bed", 200, [&] { return player.pilot().isgnd && player.pilot().altitude < 10; })
        .wait(1);
    EXPECT_EQ(player.pilot().paraşüt, 0);
    EXPECT_NEAR(pace(), onLand / 3, 0.1f);
}

TEST_F(OnFoot, HeIsBackOnFootInFullWhenHisVehicleIsDeleted) {
    // The second free flight starts while he sits in the jet, so he must be released from a
    // vehicle that goes away under him.
    player.enter("F16-10").startFreeFlight("freeruntwo").wait(0.2);
    EXPECT_EQ(player.pilot().parent, "");
    EXPECT_TRUE(shown(player["FPSvucut/ArmyPilot"]));
    // The world scale includes that of any parent, so 1 shows that he kept none of the jet's.
    EXPECT_NEAR(body().worldScale().y, 1, 1e-3f);
}

TEST_F(OnFoot, TheFrameCounterShowsTheLastSecondInAColourThatRatesIt) {
    // It counts by scene time, which runs slowly until the start countdown is over.
    player.wait(6);
    for (const auto& [fps, color] :
         {std::pair{12, colors::kRed}, {17, colors::kYellow}, {60, colors::kBlue}, {22, colors::kGreen}}) {
        // Three seconds of frames, 36 of them at 12 fps, push the previous rate out of the
        // counter's one-second window.
        for (int frame = 0; frame < 3 * fps; ++frame) player.driver().engine().runFrame(1.0 / fps);
        EXPECT_NEAR(player.pilot().fps, fps, 1);
        // The cast drops the fraction, so a measured 59.9 has to read "59 fps".
        EXPECT_EQ(player.text("FPStimer"), std::to_string(static_cast<int>(player.pilot().fps)) + " fps");
        EXPECT_EQ(player.get<Text>("FPStimer").color, color) << fps;
    }
}

}  // namespace
